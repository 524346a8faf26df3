/*
 * Charges prices, shows prices and balances, and leads a player who is short to the store.
 * CurrencyOf ties each currency to its balance, store hook and icon, and the payment, the label
 * and the panel all go through it, so a new currency starts there. A payment that fails asks the
 * character manager for the panel and changes no balance.
 */
#include "game/menus/widgets/money.h"

#include "engine/content/resources.h"
#include "engine/core/number_format.h"
#include "engine/render/texture.h"
#include "engine/ui/ui.h"
#include "game/backend/data/saved/currencies.h"
#include "game/backend/data/saved/inventory.h"
#include "game/menus/characters/character_manager.h"
#include "game/menus/hooks.h"

namespace Korvan {
namespace {

// Holds references to the database and the hooks, so a member taken from a temporary Currency
// stays valid and reads the live balance.
struct Currency {
  const Stored<int>& balance;
  const Hook<void()>& openStore;
  const char* icon;
};

Currency CurrencyOf(NotEnoughInfo kind) {
  switch (kind) {
    case NotEnoughInfo::Gold: return {Database::Gold, MenusHooks::OpenWithGold, "gold6"};
    case NotEnoughInfo::Cash: return {Database::Cash, MenusHooks::OpenWithCash, "inappcash4 1"};
    case NotEnoughInfo::MetalPart:
      return {Database::CharacterMetalPart, MenusHooks::OpenWithResources, "scrap"};
  }
  // Reached by a value outside the enum; the reference members need something to bind to.
  return {Database::Gold, MenusHooks::OpenWithGold, ""};
}

}  // namespace

bool Price::PayOrOfferStore() const {
  const Stored<int>& balance = CurrencyOf(currency).balance;
  // An exact balance is enough: 100 pays a price of 100 and leaves 0, while 99 is refused and
  // stays 99.
  if (balance.Get() < amount) {
    MenuCharacterManager::Instance()->NotEnoughPanel(currency);
    return false;
  }
  balance -= amount;
  return true;
}

void PriceTag::Show(Price price) const {
  // Both icons are set each time, so a tag can be reused for another currency. A price in metal
  // parts shows neither.
  gold->SetActive(price.currency == NotEnoughInfo::Gold);
  cash->SetActive(price.currency == NotEnoughInfo::Cash);
  amount->SetText(ToText(price.amount));
  amount->Self().SetActive(true);
}

void PriceTag::Hide() const {
  gold->SetActive(false);
  cash->SetActive(false);
  amount->Self().SetActive(false);
}

// Listens to all three events whatever its currency. Show reads its own balance again, so a change
// in another one only rewrites the same text.
void BalanceLabel::Wake() {
  Database::GoldChanged.Add(this, &BalanceLabel::Show);
  Database::CashChanged.Add(this, &BalanceLabel::Show);
  Database::ChangedUsableItemEvent.Add(this, &BalanceLabel::Show);
}

void BalanceLabel::Show() { Get<Text>()->SetText(FormatNumber(CurrencyOf(currency).balance.Get(), "N0")); }

void MenuCharacterNotEnoughMoneyPanel::Describe(Type<MenuCharacterNotEnoughMoneyPanel>& type) {
  using Self = MenuCharacterNotEnoughMoneyPanel;
  KORVAN_FIELD_LIST(type, notEnoughImage, notEnoughText, storeButton, notEnoughTextReference, iapPath)
  type.Operation("ClosePanel", &Self::ClosePanel).Operation("GoToStore", &Self::GoToStore);
}

void MenuCharacterNotEnoughMoneyPanel::OpenPanel(NotEnoughInfo type) {
  // The panel is reused. Without this, opening it for gold and then for cash would leave a button
  // that opens both pages.
  storeButton->onClick.RemoveAll();
  storeButton->onClick.Add(this, [type] { CurrencyOf(type).openStore(); });

  if (const auto* pieces = notEnoughTextReference.Find(type)) {
    std::string message;
    // The pieces are joined as they stand, so spaces between them must be in their texts.
    for (const Ref<Text>& piece : *pieces) {
      if (piece) message += piece->GetText();
    }
    notEnoughText->SetText(message);
  }
  notEnoughImage->SetSprite(Resources::Load<Sprite>(iapPath + CurrencyOf(type).icon));
  // Over the store too, when a purchase there runs short.
  Self().SetAsLastSibling();
  Self().SetActive(true);
}

}  // namespace Korvan
