#pragma once

#include <array>
#include <string_view>

// The profile icons. An icon is sold for gold if it has a gold price, else for cash; the first two are free.
namespace Korvan::GameConfigs {

inline constexpr std::array<std::string_view, 26> Profile{
    "0",  "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11", "12",
    "13", "14", "15", "16", "17", "18", "19", "20", "21", "22", "23", "24", "25"};

// In cash.
inline constexpr std::array<int, Profile.size()> ProfilePrices{
    0, 0,     10000, 0,     10000, 0,     0,     0, 10000, 10000, 0, 0, 0,
    0, 10000, 0,     10000, 0,     10000, 10000, 0, 10000, 10000, 0, 0, 0};

// In gold.
inline constexpr std::array<int, Profile.size()> ProfilePearlsPrices{
    0, 0, 0, 200, 0, 300, 300, 200, 0, 0, 300, 300, 300, 300, 0, 200, 0, 300, 0, 0, 200, 0, 0, 150, 150, 150};

// Reserved for club subscribers.
inline constexpr std::array<std::string_view, 0> DVClubIcon{};

// The icon's index in the tables above, or -1.
int GetIconID(std::string_view icon);
bool CheckDVClubIcon(std::string_view icon);

}  // namespace Korvan::GameConfigs
