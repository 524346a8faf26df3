#pragma once

#include "engine/core/object.h"

// Give a character's object the stats of the current character at its ability level, in a match and on the
// menu's stage alike.
namespace Korvan::CharacterStats {

// Both fill what they set. The second sets the shield, and gives the durability.
void SetCharacterHealth(const Object& character);
float SetCharacterDurability(const Object& character);
// Running, walking and jumping.
void SetCharacterAgility(const Object& character);

}  // namespace Korvan::CharacterStats
