#pragma once

#include <array>

#include "game/character/definitions/kinds.h"

namespace Korvan {

// Whether a character may shop for one of its weapon slots.
enum class SlotAccess { Closed, Open, FromLevel5, FromLevel10 };

// For the three slots. The base weapon's is open from the start; another opens at level 5, and all at 10.
constexpr std::array<SlotAccess, 3> AccessToSlots(CharacterItemSlotMainCategory baseSlot, int level) {
  using enum SlotAccess;
  if (level >= 10) return {Open, Open, Open};
  const SlotAccess second = level >= 5 ? Open : FromLevel5;
  switch (baseSlot) {
    case CharacterItemSlotMainCategory::Slot1: return {Open, second, FromLevel10};
    case CharacterItemSlotMainCategory::Slot2: return {second, Open, FromLevel10};
    case CharacterItemSlotMainCategory::Slot3: return {second, level >= 5 ? Closed : FromLevel10, Open};
    default: return {Closed, Closed, Closed};
  }
}

}  // namespace Korvan
