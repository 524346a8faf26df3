/*
 * Shows what a pack costs and gives, then passes the confirmed purchase to IAPCashManager.
 * InAppDialogBox fills itself from its own pack table, where SetDatas remembers the selection and
 * Buy acts on it. IAPBuyPackUIManager instead reads price and amount from the exchange's row for
 * currentPack. Either way the exchange does the charging and granting, so the texts in the
 * dialog's table have to agree with the exchange's numbers.
 */
#include "game/store/gold_shop/pack_dialog.h"

#include "engine/core/log.h"
#include "engine/core/number_format.h"
#include "engine/render/texture.h"
#include "engine/ui/ui.h"
#include "game/shell/assets/resource_handler.h"
#include "game/shell/language/translate.h"
#include "game/store/gold_shop/cash_exchange.h"

namespace Korvan {
namespace {

constexpr float kResourceIconSize = 180;

// The renamed keys: the dialog's "scrap" sells the exchange's "metalpart", and so on.
const PackDetails kPacks[] = {
    {"cash1", "Cash Package", "200", "inappcash1 1", "500", PackType::Cash, 1, "cash1"},
    {"cash2", "Cash Package", "450", "inappcash2 1", "1.125", PackType::Cash, 1, "cash2"},
    {"cash3", "Cash Package", "1.200", "inappcash3 1", "3.000", PackType::Cash, 1, "cash3"},
    {"cash4", "Cash Package", "2.650", "inappcash4 1", "6.750", PackType::Cash, 1, "cash4"},
    {"locakpick", "Lockpick", "50", "lockpick 1", "0", PackType::Resource, 1, "lockpick"},
    {"adrenaline", "Adrenaline", "70", "adrenaline_res", "0", PackType::Resource, 1, "adrenaline"},
    {"medicine", "Medicine", "50", "medicine_res", "0", PackType::Resource, 1, "medicine"},
    {"food", "Food", "45", "food_res", "0", PackType::Resource, 1, "food"},
    {"scrap", "Scrap Metal x 5", "50", "scrap", "0", PackType::Resource, 5, "metalpart"},
    {"break", "Lockpick x 5", "175", "lockpick 1", "0", PackType::Offer, 5, "lockpick20"},
    {"grip", "Scrap Metal x 20", "140", "scrap", "0", PackType::Offer, 20, "metalpart20"},
};
// Paired with kPacks by position, so an entry added or moved in one list needs the same change in
// the other. The key may differ from the pack's id: "lockpick5" opens the pack with id "break",
// and "scrap20" the one with id "grip".
constexpr const char* kPackKeys[] = {"cash1",    "cash2", "cash3", "cash4",     "lockpick", "adrenaline",
                                     "medicine", "food",  "scrap", "lockpick5", "scrap20"};

// German grouping puts a point between thousands, so 1125 becomes "1.125", the form the pack table
// uses.
std::string Grouped(int amount) { return FormatNumber(amount, "#,0", kGerman); }

}  // namespace

void InAppDialogBox::Describe(Type<InAppDialogBox>& type) {
  using Self = InAppDialogBox;
  KORVAN_FIELD_LIST(type, titleText, priceIcon, priceText, itemIcon, rewardText, rewardIcon, bottom, offerObj,
                    countText, goldPrice, CashPrice, goldIcon, cashIcon, packs, resource, cashbottom,
                    goldbottom)
  type.Operation("SetDatas", &Self::SetDatas).Operation("Buy", &Self::Buy);
}

InAppDialogBox::InAppDialogBox() {
  for (std::size_t i = 0; i < std::size(kPacks); ++i) packs[kPackKeys[i]] = kPacks[i];
}

Shared<Sprite> InAppDialogBox::Picture(const std::string& name) const {
  return Resources::Load<Sprite>(resource + name);
}

// Fills the dialog in layers: a common look first, with the reward hidden, and then Style for what
// the pack's type changes. An unknown key is logged and leaves the dialog as it was.
void InAppDialogBox::SetDatas(const std::string& key) {
  const PackDetails* pack = packs.Find(key);
  if (!pack) return Log::Error("{} is no pack of the dialog", key);
  offerObj->SetActive(false);
  titleText->SetText(Tr(pack->name));
  itemIcon->SetSprite(Picture(pack->spriteName));
  bottom->SetColor(cashbottom);
  priceText->SetText(pack->price);
  priceText->SetColor(CashPrice);
  priceIcon->SetSprite(goldIcon);

  // The selection has to be stored before Style runs, because Style branches on selectedtype and
  // CashPack looks its pack up by selectedPack. Buy later uses selectedProcess, the exchange's
  // name for the pack: "scrap" is bought as "metalpart".
  selectedPack = pack->id;
  selectedProcess = pack->process;
  selectedtype = pack->type;
  rewardText->Self().SetActive(false);
  rewardIcon->Self().SetActive(false);
  // The count badge appears only for multiples: "scrap" shows 5, while "food", with a count of 1,
  // shows none.
  if (pack->count > 1) {
    countText->SetText(ToText(pack->count));
    offerObj->SetActive(true);
  }
  Style();
  Self().SetActive(true);
}

void InAppDialogBox::Style() {
  switch (selectedtype) {
    case PackType::Gold: return GoldPack();
    case PackType::Cash: return CashPack();
    case PackType::CarPack: return CarPack();
    case PackType::Resource: return ResourcePack();
    case PackType::Offer: return OfferPack();
  }
}

// Runs after SetDatas has applied the cash colours and replaces them with the gold ones.
void InAppDialogBox::GoldPack() {
  bottom->SetColor(goldbottom);
  priceText->SetColor(goldPrice);
}

void InAppDialogBox::CashPack() {
  // By the selected id, which is its own key for every cash pack.
  if (const PackDetails* pack = packs.Find(selectedPack)) rewardText->SetText(pack->rewardPrice);
  // SetDatas hid the reward picture and text for all types; a cash pack fills them and turns them
  // back on.
  rewardIcon->SetSprite(cashIcon);
  rewardIcon->Self().SetActive(true);
  rewardText->Self().SetActive(true);
}

void InAppDialogBox::CarPack() { bottom->Self().SetActive(false); }

void InAppDialogBox::ResourcePack() {
  Rect& rect = *itemIcon->Self().Get<Rect>();
  rect.SetAnchoredPosition(Vec2(0));
  rect.SetSizeDelta(Vec2(kResourceIconSize));
}

void InAppDialogBox::Buy() {
  if (selectedtype == PackType::CarPack) CarPack();
  if (selectedtype == PackType::Gold) GoldPack();
  // The dialog closes before the purchase starts, whatever its outcome. Without an exchange or a
  // process name, closing is all that happens.
  Self().SetActive(false);
  if (IAPCashManager::instance && !selectedProcess.empty())
    IAPCashManager::instance->CashProcess(selectedProcess);
}

// Shows a picture and price given by the caller instead of a pack from the table. The icon number
// is turned into text to serve as the sprite's name.
void InAppDialogBox::ShowDialogBox(int icon, bool gold, int price) {
  priceIcon->SetSprite(gold ? goldIcon : cashIcon);
  priceText->SetText(Grouped(price));
  itemIcon->SetSprite(ResourceHandler::Get<Sprite>(RT::IconSpr, ToText(icon)));
  // CarPack may have switched the bottom off in an earlier use, so it is turned on again here.
  bottom->Self().SetActive(true);
  bottom->SetColor(cashbottom);
  Self().SetActive(true);
}

void IAPBuyPackUIManager::Describe(Type<IAPBuyPackUIManager>& type) {
  using Self = IAPBuyPackUIManager;
  KORVAN_FIELD_LIST(type, iapConfirmParentPanel, confirmPanel, goldIcon, cashIcon, confirmPackImage,
                    confirmPayPriceText, confirmRewardText, spritePath)
  type.Operation("SelectPack", &Self::SelectPack)
      .Operation("LoadConfirmPanel", &Self::LoadConfirmPanel)
      .Operation("BuyPack", &Self::BuyPack);
}

void IAPBuyPackUIManager::LoadConfirmPanel() {
  const IAPProductProcessReference* row =
      IAPCashManager::instance ? IAPCashManager::instance->Row(currentPack) : nullptr;
  if (!row) return Log::Error("{} is no product of the exchange", currentPack);
  // The picture is found by the exchange's own key, so a sprite under spritePath must carry the
  // same name as the row.
  confirmPackImage->SetSprite(Resources::Load<Sprite>(spritePath + currentPack));
  confirmPayPriceText->SetText(ToText(row->payPrice.Get()));
  confirmRewardText->SetText(ToText(row->productAmount.Get()));
  // Exactly one of the two currency icons is active, following the row's payIsGold.
  goldIcon->SetActive(row->payIsGold);
  cashIcon->SetActive(!row->payIsGold);
  confirmPanel->SetActive(true);
  iapConfirmParentPanel->SetActive(true);
}

void IAPBuyPackUIManager::BuyPack() {
  // Both panels that LoadConfirmPanel opened are closed before the purchase begins. The exchange
  // looks currentPack up again, so the row it finds then sets the price.
  confirmPanel->SetActive(false);
  iapConfirmParentPanel->SetActive(false);
  if (IAPCashManager::instance) IAPCashManager::instance->CashProcessDelayed(currentPack);
}

void BuyImageTaker::Describe(Type<BuyImageTaker>& type) {
  using Self = BuyImageTaker;
  KORVAN_FIELD_LIST(type, mainImage, toImage, mainText, toText)
  type.Operation("MainTo", &Self::MainTo);
}

// Copies the picture and text as they are at the moment of the call; later changes to the source
// are not followed.
void BuyImageTaker::MainTo() {
  toImage->SetSprite(mainImage->GetSprite());
  toText->SetText(mainText->GetText());
  Log::Error("BURDAA");
}

}  // namespace Korvan
