#pragma once

#include "engine/core/describe.h"

namespace Korvan {

// The free character, who also stands in for an empty name.
inline constexpr char kDefaultCharacter[] = "Character_Alex";
// The item that every character carries beside its loadout.
inline constexpr char kFists[] = "Body";

// Crawl is downed.
enum class CharacterState { Idle, Crawl, Die };
KORVAN_ENUM(CharacterState, Idle, Crawl, Die)

// clang-format off
enum class CharacterWeaponCategory {
  Default, Pistol, AssaultRifle, Shotgun, Grenade, Body, MeleeWeapon, SubMGun, MachineGun, Sniper, Rocket,
};
// clang-format on
KORVAN_ENUM(CharacterWeaponCategory, Default, Pistol, AssaultRifle, Shotgun, Grenade, Body, MeleeWeapon,
            SubMGun, MachineGun, Sniper, Rocket)

// Guns, melee weapons and throwables. Its EnumName is the key of a saved loadout.
enum class CharacterItemSlotMainCategory { None, Slot1, Slot2, Slot3, Slot4 };
KORVAN_ENUM(CharacterItemSlotMainCategory, None, Slot1, Slot2, Slot3, Slot4)

enum class WeaponAmmoType { None, HeavyAmmo, LightAmmo };
KORVAN_ENUM(WeaponAmmoType, None, HeavyAmmo, LightAmmo)

}  // namespace Korvan
