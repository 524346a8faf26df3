#pragma once

#include <string>

#include "engine/core/component.h"

namespace Korvan {

class Image;
class Text;

// One offer of the ammunition shop: for one gun, or for all that are dry.
class ShopButtonUIInfo : public Component {
 public:
  static void Describe(Type<ShopButtonUIInfo>& type);

  // With a second name it is the offer for all. `price` is what a purchase takes.
  void LoadUI(const std::string& item1, const std::string& item2, int price);
  void BuyItem();

 private:
  std::string itemName;
  bool isAllItem = false;
  Ref<Text> itemNameText, itemPriceText, itemAmountText;
  Ref<Image> itemSprite, itemSprite2;
};

}  // namespace Korvan
