#pragma once

#include <string>

#include "engine/content/resources.h"
#include "engine/render/texture.h"

// The menus' pictures by key. An unknown key gives none.
namespace Korvan {

namespace MenuInventoryInfo {
inline constexpr char path[] = "Sprites/WeaponMenuSprites/";
inline constexpr char cPath[] = "Sprites/CharacterSprites/";
}  // namespace MenuInventoryInfo

inline Shared<Sprite> WeaponPicture(const std::string& key) {
  return Resources::Load<Sprite>(MenuInventoryInfo::path + key);
}

inline Shared<Sprite> CharacterPicture(const std::string& key) {
  return Resources::Load<Sprite>(MenuInventoryInfo::cPath + key);
}

}  // namespace Korvan
