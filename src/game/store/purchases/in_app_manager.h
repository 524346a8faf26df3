#pragma once

#include <memory>
#include <string>

#include "game/shell/serialized_dictionary.h"
#include "services/device/purchases.h"

// The game knows a product by its internal name, such as "gold2", and the purchase service by its store id.
namespace Korvan {

struct InAppItem {
  const std::string& GetIAPItemID() const { return androidID; }

  std::string iapName, androidID;

  KORVAN_FIELDS(iapName, androidID)
};

using IAPProductInfoDict = SerializedDictionary<std::string, InAppItem>;

class IAPItemList : public Component {
 public:
  static void Describe(Type<IAPItemList>& type);

  // Both give null for what the table lacks.
  const InAppItem* GetInAppItem(std::string_view name) const { return IAPItems.Find(name); }
  const InAppItem* WithStoreId(std::string_view id) const;

 private:
  IAPProductInfoDict IAPItems;
};

// Hears the purchase service: has purchases granted, and keeps the player's record of them and of failures.
class InAppManagerListener : public PurchaseListener {
 public:
  static inline Ref<InAppManagerListener> instance;

  InAppManagerListener(Ref<IAPItemList> items, Shared<ProductCatalog> catalog);

  const Product* GetProduct(std::string_view name) const;
  void InitiatePurchase(std::string_view name) const;
  // Tells whether the service could.
  bool RestorePurchases() const;

  void OnInitialized() override { ready = true; }
  void OnInitializeFailed(PurchaseFailure reason, const std::string& message) override;
  void ProcessPurchase(const std::string& productId) override;
  void OnPurchaseFailed(const std::string& productId, PurchaseFailure reason) override;

  bool ready = false;

 private:
  Ref<IAPItemList> items;
};

// Starts the purchase service with each menu.
class InAppManager : public Component {
 public:
  static inline Ref<InAppManager> instance;
  // With the name of a pack that holds more than gold.
  static inline Event<std::string> InAppPurchasedPackEvent;

  static void Describe(Type<InAppManager>& type);

  static bool Ready();

  // Records an error instead if the product can't be bought.
  void BuyItem(const std::string& name);
  void RestorePuchaseButton();

  // For developers.
  void RemoveAdsTest();
  void GetDatabaseInfo();
  void GetProductId(const std::string& name);

  void Wake() override;
  void OnDestroy() override { listener.reset(); }

 private:
  Shared<ProductCatalog> androidCatalog;
  Ref<IAPItemList> IAPList;
  // Shown only where the service can restore.
  Ref<Object> restoreButton;

  std::unique_ptr<InAppManagerListener> listener;
};

namespace IAPProductInfo {

bool GetProductIsPurchasable(std::string_view name);
ProductType GetProductType(std::string_view name);
// "failed" for an unknown product.
std::string GetProductPrice(std::string_view name);

}  // namespace IAPProductInfo

// Counts one more purchase in the player's data, and saves.
void RecordPurchase(const std::string& name);

}  // namespace Korvan
