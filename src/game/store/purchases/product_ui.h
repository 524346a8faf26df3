#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/shell/serialized_dictionary.h"

// The widgets that show and sell a product, and the panels that a purchase opens.
namespace Korvan {

class Button;
class Image;
class Text;

enum class IAPProductUIType { None, ProductButton, ProductPrice, ProductPackDescriptionButton };
KORVAN_ENUM(IAPProductUIType, None, ProductButton, ProductPrice, ProductPackDescriptionButton)

struct IAPProductUIInfo : Reflected {
  static void Describe(Type<IAPProductUIInfo>& type);
  // Shows the product as it stands now. What it binds belongs to the widget.
  virtual void Show(Owner /*widget*/) const {}

  std::string productName;
  IAPProductUIType productUIType = IAPProductUIType::None;
};

struct IAPProductButtonInfo : IAPProductUIInfo {
  static void Describe(Type<IAPProductButtonInfo>& type);
  void Show(Owner widget) const override;

  Ref<Button> productButton;
  Ref<Object> buyText, disabledText;
};

struct IAPProductPriceInfo : IAPProductUIInfo {
  static void Describe(Type<IAPProductPriceInfo>& type);
  void Show(Owner widget) const override;

  Ref<Text> productPriceText;
};

// A product's button or price. It keeps trying until the purchase service is ready.
class IAPProductUI : public Component {
 public:
  static void Describe(Type<IAPProductUI>& type);

  void Check();

  void Start() override;

 private:
  std::unique_ptr<IAPProductUIInfo> productUIInfo;
};

// Tells how a purchase ended.
class InAppMessagePanel : public Component {
 public:
  static void Describe(Type<InAppMessagePanel>& type);

  // Of a success, `message` is the product's name, and chooses the picture.
  void OpenWithMessage(const std::string& message, bool fail);

 private:
  Ref<Text> headerText, messageText, buttonText;
  std::string successText = "Your purchase has been made successfully. Have fun, mate!";
  std::string failText = "Unable to complete transaction. Please try again!";
  Ref<Image> picture;
  Ref<Object> whenBought, whenFailed;
};

using IAPPackInfoDict = SerializedDictionary<std::string, Ref<Object>>;

class InAppUIManager : public Component {
 public:
  static inline Ref<InAppUIManager> instance;

  static void Describe(Type<InAppUIManager>& type);

  void BuyItem(const std::string& name);

  // The type is a product's name or a failure's.
  void IAPMessage(const std::string& messageType, bool fail);
  void IAPMessageFail(const std::string& messageType) { IAPMessage(messageType, true); }

  void PackDescriptionPanel(const std::string& name);
  void ClosePanels();

  void AddProductInfo(const Ref<IAPProductUI>& widget);
  void CheckProductUI();

  void Wake() override;

 private:
  void ShowPanels();

  Ref<InAppMessagePanel> messagePanel;
  Ref<Object> packParentPanel, iapParentPanel;
  IAPPackInfoDict iapPackInfo;

  std::vector<Ref<IAPProductUI>> productUIList;
};

}  // namespace Korvan
