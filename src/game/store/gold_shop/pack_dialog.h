#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/shell/serialized_dictionary.h"

// The store's item dialog and confirmation panel for what gold buys.
namespace Korvan {

class Image;
class Rect;
class Sprite;
class Text;

enum class PackType { Gold, Cash, Resource, Offer, CarPack };
KORVAN_ENUM(PackType, Gold, Cash, Resource, Offer, CarPack)

struct PackDetails {
  std::string id, name, price, spriteName, rewardPrice;
  PackType type = PackType::Gold;
  int count = 1;
  // The row of the exchange that the dialog's buy button takes.
  std::string process;

  KORVAN_FIELDS(id, name, price, spriteName, rewardPrice, type, count, process)
};

// Shows a pack; the purchase is the exchange's.
class InAppDialogBox : public Component {
 public:
  static void Describe(Type<InAppDialogBox>& type);

  InAppDialogBox();

  // A key that the table lacks leaves the dialog as it was.
  void SetDatas(const std::string& key);
  // Restyles and closes, and has the exchange buy the shown pack.
  void Buy();
  // Nothing calls it: an icon by number and a price.
  void ShowDialogBox(int icon, bool gold, int price);

  const std::string& SelectedPack() const { return selectedPack; }

 private:
  void CashPack();
  void GoldPack();
  void CarPack();
  void ResourcePack();
  void OfferPack() { ResourcePack(); }
  void Style();
  Shared<Sprite> Picture(const std::string& name) const;

  Ref<Text> titleText, priceText, rewardText, countText;
  Ref<Image> priceIcon, itemIcon, rewardIcon, bottom;
  Ref<Object> offerObj;
  Color goldPrice, CashPrice;
  // The buy button's background, by the currency it pays in.
  Color cashbottom, goldbottom;
  Shared<Sprite> goldIcon, cashIcon;
  SerializedDictionary<std::string, PackDetails> packs;
  std::string resource = "Sprites/InApp/";

  std::string selectedPack, selectedProcess;
  PackType selectedtype = PackType::Gold;
};

// Asks before buying a cash pack. Its numbers are those of the exchange row that is bought.
class IAPBuyPackUIManager : public Component {
 public:
  static void Describe(Type<IAPBuyPackUIManager>& type);

  void SelectPack(const std::string& pack) { currentPack = pack; }
  // A pack that the exchange doesn't sell opens nothing.
  void LoadConfirmPanel();
  void BuyPack();

 private:
  Ref<Object> iapConfirmParentPanel, confirmPanel, goldIcon, cashIcon;
  Ref<Image> confirmPackImage;
  Ref<Text> confirmPayPriceText, confirmRewardText;
  // The picture of each pack, by its name.
  std::string spritePath = "Sprites/InApp/";
  std::string currentPack;
};

// Copies one picture and text to another.
class BuyImageTaker : public Component {
 public:
  static void Describe(Type<BuyImageTaker>& type);

  void MainTo();

 private:
  Ref<Image> mainImage, toImage;
  Ref<Text> mainText, toText;
};

}  // namespace Korvan
