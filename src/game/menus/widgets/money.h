#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/shell/serialized_dictionary.h"

namespace Korvan {

class Button;
class Image;
class Text;

// What the menus charge in.
enum class NotEnoughInfo { Gold, Cash, MetalPart };
KORVAN_ENUM(NotEnoughInfo, Gold, Cash, MetalPart)

struct Price {
  static Price InMoney(int amount, bool gold) {
    return {amount, gold ? NotEnoughInfo::Gold : NotEnoughInfo::Cash};
  }

  // Takes it from the balance without saving; or takes nothing, offers the store and gives false.
  [[nodiscard]] bool PayOrOfferStore() const;

  int amount = 0;
  NotEnoughInfo currency = NotEnoughInfo::Cash;
};

// The parts of a widgets/price.
struct PriceTag {
  Ref<Object> gold, cash;
  Ref<Text> amount;
  KORVAN_FIELDS(gold, cash, amount)

  void Show(Price price) const;
  void Hide() const;
};

// Keeps the text beside it at one of the player's balances.
class BalanceLabel : public Component {
 public:
  KORVAN_FIELDS(currency)

  void Wake() override;
  void OnEnable() override { Show(); }

  NotEnoughInfo currency = NotEnoughInfo::Cash;

 private:
  void Show();
};

// Tells which currency ran short, and leads to the store's page for it.
class MenuCharacterNotEnoughMoneyPanel : public Component {
 public:
  static void Describe(Type<MenuCharacterNotEnoughMoneyPanel>& type);

  void OpenPanel(NotEnoughInfo type);
  void ClosePanel() { Self().SetActive(false); }
  void GoToStore() { ClosePanel(); }

 private:
  Ref<Image> notEnoughImage;
  Ref<Text> notEnoughText;
  Ref<Button> storeButton;
  // The pieces of each message.
  SerializedDictionary<NotEnoughInfo, std::vector<Ref<Text>>> notEnoughTextReference;
  std::string iapPath = "Sprites/InApp/";
};

}  // namespace Korvan
