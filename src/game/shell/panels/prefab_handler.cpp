/*
 * Loads panel and popup templates by name, instantiates them and keeps one instance per name for
 * later openings. GetObject and GetPopup look in the cache first and go to Instantiatee on a miss.
 * Removing instances also drops their cache entries and can start a memory release. Panels and
 * popups share one cache, so a name should stand for only one of them.
 */
#include "game/shell/panels/prefab_handler.h"

#include "engine/content/resources.h"
#include "engine/core/fault.h"
#include "game/shell/memory.h"
#include "services/device/device.h"

namespace Korvan {
namespace {

constexpr int kLowMemoryMegabytes = 1024;

// Both are done when they return.
Shared<Template> LoadObjectAsync(const std::string& name) {
  return Resources::Load<Template>("Prefabs/" + name);
}
// "Shop" becomes "Prefabs/Popups/Shop".
Shared<Template> LoadPopupAsync(const std::string& name) { return LoadObjectAsync("Popups/" + name); }

// Spread over frames: the resources go after the current frame has ended, the heap pages at least
// one frame end later.
Routine ReleaseAfterFrame() {
  co_await EndOfFrame();
  co_await ReleaseUnusedResources();
  co_await EndOfFrame();
  CollectGarbage();
  Log::Info("<color=cyan>MEMORY RELEASED..</color>");
}

}  // namespace

void KvPrefabHandler::Describe(Type<KvPrefabHandler>& type) {
  type.Operation("UnloadAllPrefabs", &KvPrefabHandler::UnloadAllPrefabs)
      .Operation("ReleaseMemOnLowMemory", &KvPrefabHandler::ReleaseMemOnLowMemory)
      .Operation("CheckDevice", &KvPrefabHandler::CheckDevice);
}

Promise<Ref<Object>> KvPrefabHandler::GetObject(const std::string& name, const Ref<Object>& parent) {
  Promise<Ref<Object>> promise;
  try {
    // A cached instance stays under its old parent; the parent argument counts only for a new one.
    // The handle of a destroyed instance tests as empty, so a new instance is made.
    if (const Ref<Object> cached = Cached(name)) {
      Log::Info("Getting old gameobject : {}", name);
      promise.Resolve(cached);
    } else if (const Ref<Object> made = Instantiatee(LoadObjectAsync(name), name, parent)) {
      Log::Info("New Gameobject Created: {}", name);
      promise.Resolve(made);
    }
  } catch (const std::exception& error) {
    // The promise is returned unresolved, so what the caller attached to it does not run.
    Log::Info("GET OBJECT FAILED!! EXCEPTION --> {}", error.what());
    Faults::ReportCurrent(this);
  }
  return promise;
}

Promise<Ref<Object>> KvPrefabHandler::GetPopup(const std::string& name, const Ref<Object>& parent) {
  Promise<Ref<Object>> promise;
  if (const Ref<Object> cached = Cached(name)) {
    Log::Info("Getting old popup : {}", name);
    promise.Resolve(cached);
    return promise;
  }
  Log::Info("Checking NNGO");
  // Unlike in GetObject, an exception from loading goes on to the caller.
  if (const Ref<Object> made = Instantiatee(LoadPopupAsync(name), name, parent)) {
    Log::Info("New Popup Created: {}", name);
    promise.Resolve(made);
  }
  return promise;
}

Ref<Object> KvPrefabHandler::Cached(const std::string& name) const {
  const Ref<Object>* instance = goHolder.Find(name);
  return instance ? *instance : nullptr;
}

Ref<Object> KvPrefabHandler::Instantiatee(const Shared<Template>& prefab, const std::string& name,
                                          const Ref<Object>& parent) {
  if (!prefab) {
    Log::Error("Prefab cannot loaded because prefab missing or path is wrong!");
    return {};
  }
  const Ref<Object> instance = Instantiate(prefab, parent);
  instance->name = name;
  // Also replaces an entry whose instance was destroyed elsewhere.
  return goHolder[name] = instance;
}

void KvPrefabHandler::DestroyLoadedObjectInstances(const std::string& name, bool clearCache) {
  const Ref<Object> instance = Cached(name);
  // Nothing to destroy, so no release is started either.
  if (!instance) return Log::Info("Object instance not created or missing: {}", name);
  Destroy(instance);
  goHolder.Erase(name);
  // Pass false when removing several instances, and release once at the end.
  if (clearCache) ReleaseMemOnLowMemory();
  Log::Info("Object removed from memory: {}", name);
}

void KvPrefabHandler::UnloadAllPrefabs() {
  Log::Info("UIPANELS DESTROYING");
  // The exchange empties the cache before the first Destroy, so the loop runs over its own copy
  // and no lookup can find an instance that is about to go.
  for (const auto& [name, instance] : std::exchange(goHolder, {})) Destroy(instance);
  ReleaseMemOnLowMemory();
}

// Does not check how much memory there is, and returns before the release has happened.
void KvPrefabHandler::ReleaseMemOnLowMemory() { Run(ReleaseAfterFrame()); }

void KvPrefabHandler::CheckDevice(const Ref<Object>& object) {
  // A device with exactly 1024 megabytes still counts as low on memory and gets the component.
  if (Device::MemoryMegabytes() > kLowMemoryMegabytes) return;
  Log::Info("Device memsize :{}", Device::MemoryMegabytes());
  object->Add<RemoveOnDisable>();
}

}  // namespace Korvan
