#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/resources.h"

namespace Korvan {

// A kind of resource, which stands for its folder.
// clang-format off
enum class RT {
  IconSpr, CarSpr, Audio, EmoteSpr, InAppSpr, WatchEarnSpr, LevelsSpr, CommonSpr, UIPrefabs, Meshes,
  CarInteriorMesh, CarExteriorMesh, Material, CarMaterial, MultiplayerSpr, BadgeSpr, MinimapSpr, ClanIcons,
  FilterTexture, FriendsUISprite, CharacterSprite,
};
// clang-format on
KORVAN_ENUM(RT, IconSpr, CarSpr, Audio, EmoteSpr, InAppSpr, WatchEarnSpr, LevelsSpr, CommonSpr, UIPrefabs,
            Meshes, CarInteriorMesh, CarExteriorMesh, Material, CarMaterial, MultiplayerSpr, BadgeSpr,
            MinimapSpr, ClanIcons, FilterTexture, FriendsUISprite, CharacterSprite)

// Assets by kind and short name. The names may come from peers: they only ever reach the resource index. An
// unknown name, or an asset that is no T, gives null and no message.
namespace ResourceHandler {

// With its closing slash.
std::string_view Folder(RT type);
// Icon n is the file n + 1. Every other name stays as it is.
std::string CheckIfIcon(RT type, std::string_view name);
std::string ResourceName(RT type, std::string_view name);

template <class T>
Shared<T> Get(RT type, std::string_view name) {
  return Resources::Load<T>(ResourceName(type, name));
}

template <class T>
Promise<Shared<T>> GetAsync(RT type, std::string_view name) {
  return Resources::LoadAsync<T>(ResourceName(type, name));
}

template <class T>
std::vector<Shared<T>> GetAll(RT type) {
  return Resources::LoadAll<T>(Folder(type));
}

// The index knows the names, so nothing is loaded to be counted.
inline int IconCount() { return static_cast<int>(Resources::Names(Folder(RT::IconSpr)).size()); }
inline int EmoteCount() { return static_cast<int>(Resources::Names(Folder(RT::EmoteSpr)).size()); }

}  // namespace ResourceHandler
}  // namespace Korvan
