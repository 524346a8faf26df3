#include "engine/content/scenes.h"

#include "engine/content/builder.h"
#include "engine/content/expand.h"
#include "engine/content/resources.h"
#include "engine/core/fault.h"

namespace Korvan::Scenes {
namespace {

std::string current;
double loadedAt = 0;

// In the order of their requests. A load's task owns it.
std::vector<std::weak_ptr<SceneLoad>> pending;

const Index::File* FileOf(std::string_view name) { return Index::FindYaml("scenes/" + std::string(name)); }

// A load's progress when its files have been read, and when its objects are built and it waits to replace
// the scene.
constexpr float kRead = 0.2f, kBuilt = 0.9f;

// The new scene is complete before the old one goes, so a broken file leaves the player where they are.
void Replace(const std::string& name, Draft& draft) {
  Life::DestroyScene();
  current = name;
  loadedAt = Time::Now();
  draft.Launch();
  loaded(name);
}

void Finish(SceneLoad& load, Draft& draft) {
  // No longer pending by the time the new scene wakes, which may ask for itself again.
  std::erase_if(pending, [&](const auto& other) { return other.lock().get() == &load; });
  Replace(load.name, draft);
  load.progress = 1;
  load.completed.Resolve();
}

Routine Perform(std::shared_ptr<SceneLoad> load, const Index::File& file) {
  try {
    co_await NextFrame();
    const Json document = Expand(file);
    load->progress = kRead;
    co_await NextFrame();
    const auto draft = std::make_shared<Draft>();
    GradualBuild build(SceneObjects(document), *draft);
    while (build.Advance(buildSlice)) {
      load->progress = kRead + (kBuilt - kRead) * build.Progress();
      co_await NextFrame();
      if (!draft->Intact()) co_return;
    }
    load->progress = kBuilt;
    co_await Until([&] { return load->allowActivation; });
    // Scenes change at the start of a frame, when no component's code is running.
    co_await Resources::NextLoadPhase().Then([load = std::weak_ptr(load), draft] {
      if (const auto wanted = load.lock(); wanted && draft->Intact()) Finish(*wanted, *draft);
    });
  } catch (const std::exception&) {
    Faults::Report("the scene " + load->name, std::current_exception());
    load->completed.Reject(std::current_exception());
  }
}

}  // namespace

std::shared_ptr<SceneLoad> Load(std::string_view name) {
  std::erase_if(pending, [](const auto& load) { return load.expired() || load.lock()->IsDone(); });
  for (const auto& load : pending) {
    if (load.lock()->name == name) return load.lock();
  }
  const Index::File* file = FileOf(name);
  if (!file) {
    Log::Error("There is no scene named \"{}\"", name);
    return nullptr;
  }
  auto load = std::make_shared<SceneLoad>();
  load->name = name;
  pending.push_back(load);
  RunTask(Owner::Forever(), Perform(load, *file));
  return load;
}

void LoadNow(std::string_view name) {
  const Index::File* file = FileOf(name);
  if (!file) throw DataError("there is no scene named \"" + std::string(name) + '"');
  Draft draft;
  BuildObjects(SceneObjects(Expand(*file)), draft);
  Replace(std::string(name), draft);
}

bool Exists(std::string_view name) { return FileOf(name) != nullptr; }
const std::string& Current() { return current; }
double TimeSinceLoad() { return Time::Now() - loadedAt; }

}  // namespace Korvan::Scenes
