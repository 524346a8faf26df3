/*
 * Turns a prize into a bundle of amounts and pays such a bundle into the saved balances. FromPrize
 * fills at most one amount, and both forms of Give end in the same seven additions.
 */
#include "game/social/hediye.h"

#include "engine/core/log.h"
#include "engine/core/number_format.h"
#include "game/backend/data/saved/currencies.h"
#include "game/backend/data/saved/inventory.h"
#include "game/backend/requests/frame.h"
#include "game/shell/widgets/money_labels.h"

namespace Korvan::Objects {

Hediye Hediye::FromPrize(const Gift& prize) {
  // A value that doesn't parse counts as 0, so a "Money" prize keeps its type but pays nothing.
  const int amount = ParseInt(prize.value).value_or(0);
  if (prize.type == "Money") return {.type = GiftTypee::money, .Money = amount};
  if (prize.type == "Gold") return {.type = GiftTypee::gold, .Gold = amount};
  return {};
}

void Hediye::Give(bool /*useRate*/) const {
  Log::Info("Hediye verildi  Money:{} Gold:{} Scrap: {} Food:{} Adrenaline:{} Medicine:{} Lockoick:{}", Money,
            Gold, Scrap, Food, Adrenaline, Medicine, Lockpick);
  Database::Cash += Money;
  Database::Gold += Gold;
  Database::CharacterMetalPart += Scrap;
  Database::CharacterFood += Food;
  Database::CharacterAdrenaline += Adrenaline;
  Database::CharacterMedicine += Medicine;
  Database::LockPick += Lockpick;
}

void Hediye::Give(bool useRate, bool isAnim) const {
  // Set before the balances change, so that the flag is already in place when they do. Without a
  // counter the payment still goes through.
  if (const auto counters = CashGoldSlider::Instance()) counters->isAnim = isAnim;
  Give(useRate);
}

}  // namespace Korvan::Objects
