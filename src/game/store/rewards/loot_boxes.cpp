/*
 * Draws loot box gifts, credits them and shows the result, and lets the player spend a lockpick on
 * a draw. GiveRandomGift turns one random number into a tier and the tier into a gift; GiveGift
 * then adds it to the matching saved stock, saves, uploads and opens the gift window. Granting
 * never depends on the window: a gift without a picture is still credited. LockPickSystem takes
 * its lockpick and saves before it asks for the draw.
 */
#include "game/store/rewards/loot_boxes.h"

#include <array>
#include <utility>

#include "engine/core/number_format.h"
#include "engine/core/random.h"
#include "engine/ui/ui.h"
#include "game/backend/data/database.h"
#include "game/backend/data/saved/currencies.h"
#include "game/backend/data/saved/inventory.h"
#include "game/backend/player_manager.h"

namespace Korvan {
namespace LootBoxInfo {
namespace {

using enum GiftType;

// Walked in this order: the first threshold below the draw names the tier.
constexpr std::array<std::pair<LootBoxType, float>, 4> kLootBoxTypeInfo{{
    {LootBoxType::LootBoxType1, 0.5f},
    {LootBoxType::LootBoxType2, 0.15f},
    {LootBoxType::LootBoxType3, 0.02f},
    {LootBoxType::LootBoxType4, 0.f},
}};

// Tiers stand in the order of LootBoxType, from index 0. Gifts within a tier are drawn evenly, so
// repeating one raises its odds: one MetalPart fills two of the second tier's eight places, a
// chance of 2 in 8. The array is static because callers keep references into it.
const std::vector<Gift>& LootBoxGiftInfo(std::size_t tier) {
  static const std::array<std::vector<Gift>, 4> gifts{{
      {{Gold, 3}, {Gold, 5}, {Cash, 30}, {Cash, 40}, {Cash, 50}, {Gold, 6}},
      {{Food, 1},
       {Gold, 10},
       {Cash, 75},
       {MetalPart, 1},
       {Cash, 85},
       {Gold, 11},
       {MetalPart, 2},
       {MetalPart, 1}},
      {{Medicine, 1}, {MetalPart, 3}, {Gold, 12}, {Food, 1}, {Gold, 17}, {Cash, 100}},
      {{Medicine, 2},
       {Cash, 150},
       {MetalPart, 4},
       {Gold, 30},
       {Lockpick, 1},
       {Adrenaline, 1},
       {MetalPart, 4}},
  }};
  return gifts.at(tier);
}

// Null stands for a type without a stock, and Grant then adds nothing.
const Stored<int>* StockOf(GiftType type) {
  switch (type) {
    case Gold: return &Database::Gold;
    case Cash: return &Database::Cash;
    case Food: return &Database::CharacterFood;
    case MetalPart: return &Database::CharacterMetalPart;
    case Medicine: return &Database::CharacterMedicine;
    case Lockpick: return &Database::LockPick;
    case Adrenaline: return &Database::CharacterAdrenaline;
    case Default: break;
  }
  return nullptr;
}

}  // namespace

// For an even draw between 0 and 1 the tiers come up about 50, 35, 13 and 2 percent of the time. A
// draw of 0.3 fails 0.5 but passes 0.15, giving the second tier. The thresholds must stay in
// falling order, or an earlier, lower one would hide those after it.
LootBoxType GetRandomGift(float number) {
  for (const auto& [tier, threshold] : kLootBoxTypeInfo) {
    if (number > threshold) return tier;
  }
  // A draw of exactly 0 is above no threshold and ends here, in the rarest tier.
  return LootBoxType::LootBoxType4;
}

const std::vector<Gift>& GiftsOf(LootBoxType type) {
  static const std::vector<Gift> none;
  if (type == LootBoxType::Default) return none;
  // Needs the enum to number its tiers from 1 without gaps; a value past the table makes at()
  // throw.
  return LootBoxGiftInfo(static_cast<std::size_t>(type) - 1);
}

Gift GetRandomGiftByLootBoxType(LootBoxType type) {
  const std::vector<Gift>& gifts = GiftsOf(type);
  // Keeps the draw below from indexing into an empty list; the caller gets a default gift instead.
  if (gifts.empty()) return {};
  const int index = Random::Range(0, static_cast<int>(gifts.size()));
  const Gift& gift = gifts[static_cast<std::size_t>(index)];
  Log::Info("Verilecek Hediye Türü {} Verilecek Hediye Indexi {} Verilecek Hediye İçeriği {} / {}",
            EnumName(type), index, EnumName(gift.giftType), gift.giftAmount);
  return gift;
}

void Grant(const Gift& gift) {
  if (const Stored<int>* stock = StockOf(gift.giftType)) *stock += gift.giftAmount;
}

}  // namespace LootBoxInfo

void LootBoxGiftUI::Describe(Type<LootBoxGiftUI>& type) {
  using Self = LootBoxGiftUI;
  KORVAN_FIELD_LIST(type, panel, reference)
  type.Operation("CloseAllPanel", &Self::CloseAllPanel).Operation("ClosePanel", &Self::ClosePanel);
}

void LootBoxGiftUI::CloseAllPanel() {
  for (const auto& [type, shows] : reference) {
    if (shows._uiObject) shows._uiObject->SetActive(false);
  }
}

void LootBoxGiftUI::ShowPanel(const LootBoxInfo::Gift& gift) {
  // Each kind of gift has its own object, so the previous one is hidden before another is shown.
  CloseAllPanel();
  const LootBoxInfoUIObject* shows = reference.Find(gift.giftType);
  // Both cases only hide the window; GiveGift has credited and saved the gift by now.
  if (gift.giftType == GiftType::Default || !shows) {
    if (gift.giftType == GiftType::Default) {
      Log::Error("Ödül türü default olarak geldi. Sorun var. Ödül paneli gösterilmeyecek!");
    } else {
      Log::Error("Ödülün ui referansı yok. Panel gösterilmeyecek!");
    }
    return panel->SetActive(false);
  }
  if (shows->_uiText) shows->_uiText->SetText(ToText(gift.giftAmount));
  if (shows->_uiObject) shows->_uiObject->SetActive(true);
  // Over whichever window opened the box.
  panel->SetAsLastSibling();
  panel->SetActive(true);
}

void LootBoxGiftSystem::Describe(Type<LootBoxGiftSystem>& type) {
  using Self = LootBoxGiftSystem;
  KORVAN_FIELD_LIST(type, lootboxGiftUI)
  type.Operation("GiveRandomGift", &Self::GiveRandomGift);
}

void LootBoxGiftSystem::GiveRandomGift() {
  rnd = Random::Value();
  gifttype = LootBoxInfo::GetRandomGift(rnd);
  GiveGift(GetRandomGift(gifttype));
}

void LootBoxGiftSystem::GiveGift(const LootBoxInfo::Gift& given) {
  // The gift is copied into a field, so the steps below do not depend on the caller's object.
  gift = given;
  LootBoxInfo::Grant(gift);
  Database::Save(true);
  Managers::PlayerManager::SaveUserData();
  lootboxGiftUI->ShowPanel(gift);
  Log::Info("Hediye verildi {} hediye miktarı : {}", EnumName(gift.giftType), gift.giftAmount);
}

void LockPickSystem::Describe(Type<LockPickSystem>& type) {
  using Self = LockPickSystem;
  KORVAN_FIELD_LIST(type, lockPickConfirmPanel, iapPanel, totalLockPickAmount, useButton, dontButton,
                    giftSystem, lockPickAmount)
  type.Operation("InventoryToOpenLockPickConfirm", &Self::InventoryToOpenLockPickConfirm)
      .Operation("LoadConfirmPanel", &Self::LoadConfirmPanel)
      .Operation("ClosePanel", &Self::ClosePanel)
      .Operation("GetRandomGiftByLockPick", &Self::GetRandomGiftByLockPick);
}

void LockPickSystem::InventoryToOpenLockPickConfirm() {
  iapPanel->SetActive(true);
  LoadConfirmPanel();
}

void LockPickSystem::LoadConfirmPanel() {
  const int count = Database::LockPick;
  totalLockPickAmount->SetText(ToText(count) + "/");
  useButton->SetInteractable(count > 0);
  lockPickConfirmPanel->SetAsLastSibling();
  lockPickConfirmPanel->SetActive(true);
}

void LockPickSystem::ClosePanel() { lockPickConfirmPanel->SetActive(false); }

void LockPickSystem::GetRandomGiftByLockPick() {
  if (Database::LockPick < lockPickAmount) return Log::Error("Not Enough LockPick!");
  // Spent and saved before the draw, whose prize may itself be a lockpick: with one left, the
  // count goes to 0 and then back to 1.
  Database::LockPick += -1;
  Database::Save(true);
  giftSystem->GiveRandomGift();
  ClosePanel();
}

// Replaces the count instead of adding to it.
void LockPickSystem::SetLockPickDB(int amount) { Database::LockPick = amount; }

}  // namespace Korvan
