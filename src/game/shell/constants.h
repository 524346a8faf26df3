#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/ordered_map.h"

namespace Korvan::Constants {

// Scenes.
inline constexpr char Menu[] = "MENU";
inline constexpr char LoadingSc[] = "LoadingScreen";
inline constexpr char DeathMatch[] = "DeathMatch_v1.2";
inline constexpr char Vuzad[] = "Vuzad";
inline constexpr char City_Map[] = "City Map";

// The display name of each multiplayer region, by its code.
const OrderedMap<std::string, std::string>& PhotonRegionNames();

// Where a clan can be: "International", then the countries in alphabetical order.
std::span<const std::string_view> CountryNames();

}  // namespace Korvan::Constants
