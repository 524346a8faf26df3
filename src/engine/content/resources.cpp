/*
 * Loads assets on demand and keeps each in its index entry, so that later loads of the name share
 * it. An entry's `loaded` has three states: unset before a load, null for a file that gives no
 * asset, or the asset itself. Releasing sets entries back to unset, either for everything or for
 * what only the index still holds.
 */
#include "engine/content/resources.h"

#include "engine/content/builder.h"
#include "engine/content/expand.h"
#include "engine/content/template.h"
#include "engine/content/theme.h"
#include "engine/core/world.h"

namespace Korvan {
namespace Resources {
namespace {

// By extension with its dot. Adding a second loader for an extension replaces the first.
std::map<std::string, Loader> loaders;

void LoadDataAsset(Index::File& file, const std::string& name, const Json& document) {
  const auto asset = std::dynamic_pointer_cast<Asset>(Shared<Reflected>(Types::Create(document["asset"])));
  if (!asset) document["asset"].Fail(document["asset"].AsString() + " is no asset");
  asset->SetResourceName(name);
  // Known before it is filled, so that two assets can refer to each other.
  file.loaded = asset;
  // A failed fill takes the half-filled asset out of the index again, so the next load starts
  // afresh instead of finding it.
  try {
    Reader reader = ContentReader();
    FillAsset(*asset, document, reader);
  } catch (...) {
    file.loaded.reset();
    throw;
  }
}

// A registered loader goes before the YAML rules. Scenes, themes and files with a required
// parameter give no asset of their own. LoadDataAsset sets `loaded` itself, hence the early
// return.
void LoadFile(Index::File& file, const std::string& name) {
  Shared<Asset> asset;
  if (const auto loader = loaders.find(file.extension); loader != loaders.end()) {
    asset = loader->second(file.path);
  } else if (file.IsYaml() && !name.starts_with("scenes/") && !name.starts_with("themes/") &&
             !HasRequiredParameter(file.Parsed())) {
    Json document = Expand(file);
    if (document.Find("asset")) return LoadDataAsset(file, name, document);
    if (IsObject(document)) asset = std::make_shared<Template>(std::move(document));
  }
  if (asset) asset->SetResourceName(name);
  // Set even when null, so that Load does not try the file again.
  file.loaded = asset;
}

// Passes the entry itself rather than a copy: visitors may reset it, and a copy would raise the
// use count that FreeUnheld looks at.
void ForEachLoaded(const auto& visit) {
  for (auto& [name, files] : Index::All()) {
    for (Index::File& file : files) {
      if (file.loaded && *file.loaded) visit(file.loaded);
    }
  }
}

// Again and again, since what one asset held may be unused once that is gone.
void FreeUnheld() {
  // If A holds B and B comes first by name, the first pass frees A, the second frees B, and the
  // third frees nothing and ends the loop.
  for (bool freed = true; std::exchange(freed, false);) {
    ForEachLoaded([&](std::optional<Shared<Asset>>& asset) {
      // A count of one is the index's own hold.
      if (asset->use_count() > 1) return;
      asset.reset();
      freed = true;
    });
  }
}

void ForgetTemplates() {
  for (const Shared<Asset>& asset : Loaded(detail::IsA<Template>)) static_cast<Template&>(*asset).Forget();
}

}  // namespace

void Mount(const std::string& folder) { Index::Mount(folder); }

void AddLoader(std::string extension, Loader loader) { loaders[std::move(extension)] = std::move(loader); }

// Files that share the name are loaded in turn until one is accepted; those after it stay
// unloaded. An error from a file before it ends the search.
Shared<Asset> Load(std::string_view name, EntityFilter accepts) {
  const auto found = Index::All().find(name);
  if (found == Index::All().end()) return nullptr;
  for (Index::File& file : found->second) {
    if (!file.loaded) LoadFile(file, found->first);
    if (*file.loaded && accepts(**file.loaded)) return *file.loaded;
  }
  return nullptr;
}

std::vector<std::string> Names(std::string_view folder) {
  std::string prefix(folder);
  // With the slash, "ui" does not match "ui2/a". Sorted names with one prefix lie together, so the
  // walk can stop at the first that differs.
  if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
  std::vector<std::string> names;
  const Index::Files& files = Index::All();
  for (auto at = files.lower_bound(prefix); at != files.end() && at->first.starts_with(prefix); ++at) {
    names.push_back(at->first);
  }
  return names;
}

Promise<> NextLoadPhase() {
  const Promise<> promise;
  // The listener needs its own id to remove itself, but the id exists only once Add has returned,
  // so both share this place for it.
  const auto once = std::make_shared<ListenerId>();
  *once = World::At(World::Phase::Load).Add(Owner::Forever(), [promise, once] {
    World::At(World::Phase::Load).Remove(*once);
    promise.Resolve();
  });
  return promise;
}

std::vector<Shared<Asset>> Loaded(EntityFilter accepts) {
  std::vector<Shared<Asset>> assets;
  ForEachLoaded([&](const std::optional<Shared<Asset>>& asset) {
    if (accepts(**asset)) assets.push_back(*asset);
  });
  return assets;
}

// A frame lies between the two steps, at whose end the templates' objects let go of their assets.
Promise<> ReleaseUnused() {
  ForgetTemplates();
  return NextLoadPhase().Then(FreeUnheld);
}

void ReleaseAll() {
  // Whoever holds an asset keeps it; a later load of the name then makes a separate one.
  ForEachLoaded([](std::optional<Shared<Asset>>& asset) { asset.reset(); });
}

Reader ContentReader(Object* here) { return {.authored = true, .here = here, .findAsset = Load}; }

}  // namespace Resources

const Json& Theme::Value(std::string_view name) {
  if (const Json* value = FindConstant(name)) return *value;
  throw DataError("the theme has no \"" + std::string(name) + '"');
}

}  // namespace Korvan
