#pragma once

#include <vector>

#include "engine/core/component.h"
#include "game/shell/serialized_dictionary.h"
#include "services/device/protected.h"

// A loot box grants one random gift: first a tier, then one gift of that tier.
namespace Korvan {

class Button;
class Text;

enum class GiftType { Default, Gold, Cash, Food, MetalPart, Medicine, Lockpick, Adrenaline };
KORVAN_ENUM(GiftType, Default, Gold, Cash, Food, MetalPart, Medicine, Lockpick, Adrenaline)

// The tiers, from common to rare.
enum class LootBoxType { Default, LootBoxType1, LootBoxType2, LootBoxType3, LootBoxType4 };
KORVAN_ENUM(LootBoxType, Default, LootBoxType1, LootBoxType2, LootBoxType3, LootBoxType4)

namespace LootBoxInfo {

struct Gift {
  GiftType giftType = GiftType::Default;
  int giftAmount = 0;

  KORVAN_FIELDS(giftType, giftAmount)
  bool operator==(const Gift&) const = default;
};

// The tier whose threshold a draw in [0, 1] is the first to exceed; a draw of 0 takes the rarest.
LootBoxType GetRandomGift(float number);
// Each entry of the tier equally likely; an entry listed twice counts twice.
Gift GetRandomGiftByLootBoxType(LootBoxType type);
// The tier's gifts in their order; none for Default.
const std::vector<Gift>& GiftsOf(LootBoxType type);
// Adds the amount to the player's stock of its kind; Default adds nothing. Saving is left to the caller.
void Grant(const Gift& gift);

}  // namespace LootBoxInfo

// What shows one kind of gift on the gift panel.
struct LootBoxInfoUIObject {
  Ref<Object> _uiObject;
  Ref<Text> _uiText;

  KORVAN_FIELDS(_uiObject, _uiText)
};

using LootBoxGiftUIReferenceDict = SerializedDictionary<GiftType, LootBoxInfoUIObject>;

// The panel that shows what a loot box gave.
class LootBoxGiftUI : public Component {
 public:
  static void Describe(Type<LootBoxGiftUI>& type);

  void ShowPanel(const LootBoxInfo::Gift& gift);
  void CloseAllPanel();
  void ClosePanel() { panel->SetActive(false); }

 private:
  Ref<Object> panel;
  LootBoxGiftUIReferenceDict reference;
};

// Draws, grants and shows; keeps the last draw for inspection.
class LootBoxGiftSystem : public Component {
 public:
  static void Describe(Type<LootBoxGiftSystem>& type);

  void GiveRandomGift();
  // Grants, saves, uploads and shows.
  void GiveGift(const LootBoxInfo::Gift& gift);
  static LootBoxInfo::Gift GetRandomGift(LootBoxType type) {
    return LootBoxInfo::GetRandomGiftByLootBoxType(type);
  }

  const LootBoxInfo::Gift& LastGift() const { return gift; }

 private:
  float rnd = 0;
  LootBoxType gifttype = LootBoxType::Default;
  LootBoxInfo::Gift gift;
  Ref<LootBoxGiftUI> lootboxGiftUI;
};

// The screen that spends lock picks on loot boxes, opened from the bag.
class LockPickSystem : public Component {
 public:
  static void Describe(Type<LockPickSystem>& type);

  void InventoryToOpenLockPickConfirm();
  void LoadConfirmPanel();
  void ClosePanel();
  void GetRandomGiftByLockPick();
  static void SetLockPickDB(int amount);

 private:
  Ref<Object> lockPickConfirmPanel, iapPanel;
  Ref<Text> totalLockPickAmount;
  Ref<Button> useButton, dontButton;
  Ref<LootBoxGiftSystem> giftSystem;
  // Lock picks that one box takes.
  Protected<int> lockPickAmount = 1;
};

}  // namespace Korvan
