#pragma once

#include <optional>
#include <string>

#include "services/controller/items/inventory.h"

// From the catalogue to a weapon in a character's hands, for a match and for the menu's stage alike.
namespace Korvan {

class CharacterItemInfo;

enum class Rounds { AsCatalogued, OneMagazine };

// Hands over the item and its ammunition. False, with an error line, for a name that the catalogue lacks.
bool GiveItem(Inventory& inventory, const std::string& itemName, Rounds rounds, bool equip = false);

// Gives an item that has just started its numbers and its spare magazines, and tells how many rounds or
// throws that makes in all.
int ArmItem(CharacterItemInfo& item, bool withAmmunition = true);

// The rounds or throws of a fresh item; 0 for one that needs none.
int FullAmount(const std::string& itemName);

// Breaks off a shot, swing or throw.
void StopUsing(const Object& character);

}  // namespace Korvan
