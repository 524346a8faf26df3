#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/describe.h"
#include "engine/core/promise.h"

namespace Korvan {

// A .txt or .glsl file.
class TextAsset : public Asset {
 public:
  std::string text;
};

// Everything under content/ by its case-sensitive name without the extension: "sounds/click" or, for what
// lies in content/resources/, just "Prefabs/Options". Names also come from saves and peers, so they are
// only ever looked up in the index, never joined to a path.
namespace Resources {

// Adds a folder laid out like content/ to the index.
void Mount(const std::string& folder);

// Makes the asset in a file of this extension (".svg"). It throws when the file is unusable.
using Loader = std::function<Shared<Asset>(const std::string& file)>;
void AddLoader(std::string extension, Loader loader);

Shared<Asset> Load(std::string_view name, EntityFilter accepts);

// Null for an unknown name or another kind of asset. A broken file throws DataError.
template <class T>
Shared<T> Load(std::string_view name) {
  return std::static_pointer_cast<T>(Load(name, detail::IsA<T>));
}

// For names written in code: throws when there is no such T.
template <class T>
Shared<T> Require(std::string_view name) {
  if (Shared<T> asset = Load<T>(name)) return asset;
  throw DataError("there is no " + ShortName(typeid(T)) + " named \"" + std::string(name) + '"');
}

// The names in a folder and below it, sorted; "" gives every name.
std::vector<std::string> Names(std::string_view folder);

template <class T>
std::vector<Shared<T>> LoadAll(std::string_view folder) {
  std::vector<Shared<T>> assets;
  for (const std::string& name : Names(folder)) {
    if (Shared<T> asset = Load<T>(name)) assets.push_back(std::move(asset));
  }
  return assets;
}

// Resolves at the start of the next frame.
Promise<> NextLoadPhase();

template <class T>
Promise<Shared<T>> LoadAsync(std::string name) {
  return NextLoadPhase().Then([name = std::move(name)] { return Load<T>(name); });
}

// The loaded assets that are a T, in the order of their names.
std::vector<Shared<Asset>> Loaded(EntityFilter accepts);
template <class T>
Shared<T> FirstLoaded() {
  const auto assets = Loaded(detail::IsA<T>);
  return assets.empty() ? nullptr : std::static_pointer_cast<T>(assets.front());
}

// Frees the assets that nothing holds, and makes every template forget its objects.
Promise<> ReleaseUnused();
// Drops every loaded asset, so that the next load reads its file again.
void ReleaseAll();

// Reads a value as content does: strictly, and with resource names resolved.
Reader ContentReader(Object* here = nullptr);

}  // namespace Resources
}  // namespace Korvan
