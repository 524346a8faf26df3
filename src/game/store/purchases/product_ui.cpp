/*
 * Keeps product buttons, prices and the purchase panels in step with the purchase service. Each
 * IAPProductUI retries until the service is ready, has its info object fill in the widget, and
 * enrols with InAppUIManager. When a purchase ends in a message, the manager checks the enrolled
 * widgets again, so a product that can no longer be bought loses its button.
 */
#include "game/store/purchases/product_ui.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/ui/ui.h"
#include "game/shell/assets/resource_handler.h"
#include "game/shell/extensions/objects.h"
#include "game/shell/language/translate.h"
#include "game/store/purchases/in_app_manager.h"

namespace Korvan {

void IAPProductUIInfo::Describe(Type<IAPProductUIInfo>& type) {
  using Self = IAPProductUIInfo;
  KORVAN_FIELD_LIST(type, productName, productUIType)
}

void IAPProductButtonInfo::Describe(Type<IAPProductButtonInfo>& type) {
  using Self = IAPProductButtonInfo;
  type.Base<IAPProductUIInfo>();
  KORVAN_FIELD_LIST(type, productButton, buyText, disabledText)
}

// Handles the two button types and leaves a widget of another type untouched. A product that can't
// be bought disables a description button too.
void IAPProductButtonInfo::Show(Owner widget) const {
  const bool buys = productUIType == IAPProductUIType::ProductButton;
  if (!buys && productUIType != IAPProductUIType::ProductPackDescriptionButton) return;

  const bool purchasable = IAPProductInfo::GetProductIsPurchasable(productName);
  buyText->SetActive(purchasable);
  SetActiveIfAny(disabledText, !purchasable);
  productButton->SetInteractable(purchasable);

  // Show runs again on each check. Without the removal, a widget checked twice would start two
  // purchases with one click.
  productButton->onClick.Remove(widget);
  // The name is captured by value, so the handler doesn't depend on this info object later.
  productButton->onClick.Add(widget, [buys, name = productName] {
    buys ? InAppUIManager::instance->BuyItem(name) : InAppUIManager::instance->PackDescriptionPanel(name);
  });
}

void IAPProductPriceInfo::Describe(Type<IAPProductPriceInfo>& type) {
  type.Base<IAPProductUIInfo>().Field("productPriceText", &IAPProductPriceInfo::productPriceText);
}

void IAPProductPriceInfo::Show(Owner /*widget*/) const {
  // Check calls this once the service is ready, so "failed" here means that the name has no item
  // or its id no product.
  productPriceText->SetText(IAPProductInfo::GetProductPrice(productName));
}

void IAPProductUI::Describe(Type<IAPProductUI>& type) {
  type.Field("productUIInfo", &IAPProductUI::productUIInfo);
}

void IAPProductUI::Start() {
  // The first check doesn't depend on the manager. Without one, the widget still fills itself in
  // but isn't checked again after purchases.
  Check();
  if (InAppUIManager::instance) InAppUIManager::instance->AddProductInfo(this);
}

void IAPProductUI::Check() {
  // CheckProductUI may call while a retry is waiting. Dropping pending calls first keeps at most
  // one retry per widget.
  CancelAllCalls();
  if (!InAppManager::Ready()) {
    Log::Error("[IAP] InAppManager is not ready!");
    After(1, [this] { Check(); });
  } else if (productUIInfo) {
    productUIInfo->Show(this);
  }
}

void InAppMessagePanel::Describe(Type<InAppMessagePanel>& type) {
  using Self = InAppMessagePanel;
  KORVAN_FIELD_LIST(type, headerText, messageText, buttonText, successText, failText, picture, whenBought,
                    whenFailed)
}

// The message isn't shown as text: it is the name of the picture, such as that of the bought
// product. The wording comes from the two described texts, translated, and the panel is switched
// on after its contents are set.
void InAppMessagePanel::OpenWithMessage(const std::string& message, bool fail) {
  messageText->SetText(Tr(fail ? failText : successText));
  headerText->SetText(fail ? Tr("WARNING!") : Tr("SUCCESFULLY"));
  buttonText->SetText(fail ? Tr("CLOSE") : Tr("CLAIM"));
  picture->SetSprite(ResourceHandler::Get<Sprite>(RT::InAppSpr, message));
  whenBought->SetActive(!fail);
  whenFailed->SetActive(fail);
  Self().SetActive(true);
  Audio::Play(fail ? "sounds/error" : "sounds/purchase");
}

void InAppUIManager::Describe(Type<InAppUIManager>& type) {
  using Self = InAppUIManager;
  KORVAN_FIELD_LIST(type, messagePanel, packParentPanel, iapParentPanel, iapPackInfo)
  type.Operation("BuyItem", &Self::BuyItem)
      .Operation("PackDescriptionPanel", &Self::PackDescriptionPanel)
      .Operation("ClosePanels", &Self::ClosePanels);
}

void InAppUIManager::Wake() {
  if (!instance) instance = this;
}

// Goes straight to the listener, without the availability test of InAppManager::BuyItem; Show has
// already disabled the button of a product that can't be bought.
void InAppUIManager::BuyItem(const std::string& name) {
  InAppManagerListener::instance->InitiatePurchase(name);
}

void InAppUIManager::IAPMessage(const std::string& messageType, bool fail) {
  // Closing has to come first, since it also hides the message panel and the parent that the next
  // two calls switch on.
  ClosePanels();
  messagePanel->OpenWithMessage(messageType, fail);
  ShowPanels();
  CheckProductUI();
}

void InAppUIManager::PackDescriptionPanel(const std::string& name) {
  // The name must have an entry in iapPackInfo. The description lies inside two parents, and both
  // are switched on with it.
  iapPackInfo.At(name)->SetActive(true);
  packParentPanel->SetActive(true);
  ShowPanels();
}

void InAppUIManager::ShowPanels() {
  iapParentPanel->SetAsLastSibling();
  iapParentPanel->SetActive(true);
}

void InAppUIManager::ClosePanels() {
  // Which description is open isn't remembered, so each one is hidden.
  for (const auto& [name, description] : iapPackInfo) description->SetActive(false);
  messagePanel->Self().SetActive(false);
  packParentPanel->SetActive(false);
  iapParentPanel->SetActive(false);
}

void InAppUIManager::AddProductInfo(const Ref<IAPProductUI>& widget) {
  // A widget that enrols twice is kept once, and so is refreshed once per message.
  if (std::ranges::count(productUIList, widget) == 0) productUIList.push_back(widget);
}

void InAppUIManager::CheckProductUI() {
  // Empty references are removed before the loop, which calls through each entry without a check.
  std::erase(productUIList, Ref<IAPProductUI>());
  for (const Ref<IAPProductUI>& widget : productUIList) widget->Check();
}

}  // namespace Korvan
