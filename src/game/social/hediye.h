#pragma once

#include "engine/core/describe.h"

namespace Korvan {

struct Gift;

enum class GiftTypee { money, gold, scrap, food, adrenaline, medicine, loocpick };
KORVAN_ENUM(GiftTypee, money, gold, scrap, food, adrenaline, medicine, loocpick)

namespace Objects {

// A reward, as the server or a table describes it.
struct Hediye {
  // A prize of an unknown type, or whose value is no number, is worth nothing.
  static Hediye FromPrize(const Gift& prize);

  // Adds all seven amounts, each time it is called. Saving and uploading are left to the caller.
  // `useRate` has no effect.
  void Give(bool useRate = false) const;
  // The same, after switching the counting of the top bar's balances on or off.
  void Give(bool useRate, bool isAnim) const;

  // Which amount a screen presents.
  GiftTypee type = GiftTypee::money;
  int Money = 0, Gold = 0, Scrap = 0, Food = 0, Adrenaline = 0, Medicine = 0, Lockpick = 0;

  KORVAN_FIELDS(type, Money, Gold, Scrap, Food, Adrenaline, Medicine, Lockpick)
};

}  // namespace Objects
}  // namespace Korvan
