/*
 * Builds the path under which an asset is looked up, from its kind's folder and its short name.
 * ResourceName joins the two, and the header's Get and GetAsync go through it.
 */
#include "game/shell/assets/resource_handler.h"

#include <cstdint>

#include "engine/core/number_format.h"

namespace Korvan::ResourceHandler {

std::string_view Folder(RT type) {
  switch (type) {
    case RT::IconSpr:
    // These two kinds share a folder, but just IconSpr names are shifted: "4" leads to file 5 as
    // an IconSpr and to file 4 as a CharacterSprite.
    case RT::CharacterSprite: return "Sprites/CharacterSprites/";
    case RT::CarSpr: return "Sprites/CarSprites/";
    case RT::Audio: return "Audios/";
    case RT::EmoteSpr: return "Sprites/EmoteSprites/";
    case RT::InAppSpr: return "Sprites/InApp/";
    case RT::WatchEarnSpr: return "Sprites/WatchEarn/";
    case RT::LevelsSpr: return "Sprites/Levels/";
    case RT::CommonSpr: return "Sprites/Common/";
    case RT::UIPrefabs: return "Prefabs/UIElements/";
    case RT::Meshes: return "Meshes/";
    case RT::CarInteriorMesh: return "Interiors/";
    case RT::CarExteriorMesh: return "Exteriors/";
    case RT::Material: return "Materials/";
    case RT::CarMaterial: return "Cars/";
    case RT::MultiplayerSpr: return "Sprites/Multiplayer/";
    case RT::BadgeSpr: return "Sprites/BadgeSprites/";
    case RT::MinimapSpr: return "Sprites/MinimapSprites/";
    case RT::ClanIcons: return "Sprites/ClanIconSprites/";
    case RT::FilterTexture: return "Filters/";
    case RT::FriendsUISprite: return "FriendsUISprite/";
  }
  // Each enumerator has a case above, so this is reached by a value outside the enumeration.
  throw std::invalid_argument("no such resource type");
}

std::string CheckIfIcon(RT type, std::string_view name) {
  // Parsed for icons alone. An icon name that is not a number is kept as it is.
  const std::optional<int> number = type == RT::IconSpr ? ParseInt(name) : std::nullopt;
  // Unsigned, so that the largest number wraps instead of overflowing.
  return number ? ToText(static_cast<std::int32_t>(static_cast<std::uint32_t>(*number) + 1))
                : std::string(name);
}

std::string ResourceName(RT type, std::string_view name) {
  return std::string(Folder(type)) + CheckIfIcon(type, name);
}

}  // namespace Korvan::ResourceHandler
