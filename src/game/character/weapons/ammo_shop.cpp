// The slot manager's shop, and its entries.
#include "engine/audio/audio.h"
#include "engine/core/number_format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/backend/data/database.h"
#include "game/backend/data/saved/currencies.h"
#include "game/character/definitions/balance.h"
#include "game/character/definitions/items.h"
#include "game/character/hud/weapon_hud.h"
#include "game/character/weapons/shop_entry.h"
#include "game/character/weapons/slot_manager.h"

namespace Korvan {
namespace {

// A flat price for each gun, whatever its magazines hold: three guns cost three times
// onlineMagazinePrice, and none cost 0.
int PriceOf(std::size_t guns) { return static_cast<int>(guns) * ItemInformation::onlineMagazinePrice; }

}  // namespace

void ShopButtonUIInfo::Describe(Type<ShopButtonUIInfo>& type) {
  using Self = ShopButtonUIInfo;
  KORVAN_FIELD_LIST(type, itemNameText, itemPriceText, itemAmountText, itemSprite, itemSprite2)
  type.Operation("BuyItem", &Self::BuyItem);
}

// A second item turns this into the entry that buys for all dry guns: it shows two pictures, hides
// the name and adds up the rounds of both.
void ShopButtonUIInfo::LoadUI(const std::string& item1, const std::string& item2, int price) {
  itemName = item1;
  isAllItem = !item2.empty();
  itemSprite->SetSprite(HudPicture(item1));
  itemSprite2->SetSprite(isAllItem ? HudPicture(item2) : nullptr);
  itemSprite2->Self().SetActive(isAllItem);
  itemNameText->SetText(CharacterItemManager::Of(item1).m_itemGameName);
  itemNameText->Self().SetActive(!isAllItem);
  using ItemInformation::MagazinesOf;
  itemAmountText->SetText(ToText(MagazinesOf(item1).Total() + MagazinesOf(item2).Total()));
  itemPriceText->SetText(ToText(price));
  Self().SetActive(true);
}

void ShopButtonUIInfo::BuyItem() {
  // Passes no price on, since the manager works it out again. For the entry that buys all, the
  // name doesn't matter.
  CharacterWeaponSlotManager::Instance()->BuyConsumableItem(isAllItem, itemName);
}

// Gathered anew from the slot records on each call, so panel, purchase and button go by the
// present state.
std::vector<std::string> CharacterWeaponSlotManager::DryGuns() const {
  std::vector<std::string> names;
  for (const CharacterWeaponSlotInfo& record : itemInfoList) {
    if (record.IsDryGun()) names.push_back(record.weaponName);
  }
  return names;
}

void CharacterWeaponSlotManager::OpenShopPanel() {
  const std::vector<std::string> guns = DryGuns();
  // One entry for each dry gun, then one for all of them if there are at least two, and the rest
  // hidden. Two guns fill entries 0 and 1 and put the joint offer in 2; a single gun fills only
  // entry 0.
  for (std::size_t i = 0; i < shopItemPanelList.size(); ++i) {
    ShopButtonUIInfo& entry = *shopItemPanelList[i];
    if (i < guns.size()) {
      entry.LoadUI(guns[i], "", PriceOf(1));
    } else if (i == guns.size() && guns.size() >= 2) {
      entry.LoadUI(guns[0], guns[1], PriceOf(guns.size()));
    } else {
      entry.Self().SetActive(false);
    }
  }
  shopCash->SetText(ToText(Database::Cash.Get()));
  shopPanel->SetActive(!guns.empty());
  CheckShopButton();
}

void CharacterWeaponSlotManager::BuyConsumableItem(bool isAllBuy, const std::string& item1) {
  // Looked up again, because a gun may have been refilled since the panel opened.
  std::vector<std::string> guns = DryGuns();
  if (isAllBuy) {
    Log::Info("Tüm Itemler için satın alma gerçekleştirilecek.");
  } else {
    Log::Info("{} itemi için satın alma işlemi gerçekleştirilecek", item1);
    // Leaves one gun, or none if it is no longer dry. The price is then 0, and nothing is added,
    // charged or saved.
    std::erase_if(guns, [&](const std::string& gun) { return gun != item1; });
  }

  const int price = PriceOf(guns.size());
  // All or nothing: at a price of 50 for each gun, two guns and a cash of 90 buy no rounds at all.
  const bool affordable = Database::Cash >= price;
  if (!affordable) {
    Log::Write(Log::Level::Info, isAllBuy ? "Yeterli para yok" : "Yeterli para yok!");
  } else if (price > 0) {
    // Not a top-up: two guns may share one reserve, and each is paid for.
    for (const std::string& gun : guns) AddBullet(*Record(gun), ItemInformation::MagazinesOf(gun).Total());
    Database::Cash -= price;
    Database::Save(true);
  }
  Audio::Play(affordable ? "sounds/purchase" : "sounds/error");
  shopPanel->SetActive(false);
  // The button stays if another gun is still dry.
  CheckShopButton();
}

void CharacterWeaponSlotManager::CheckShopButton() { shopButton->SetActive(!DryGuns().empty()); }

}  // namespace Korvan
