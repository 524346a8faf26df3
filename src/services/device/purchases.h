#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/component.h"

// A local stand-in for a platform's store: it asks, and takes no money.
namespace Korvan {

class Image;
class Sprite;
class Text;

enum class ProductType { Consumable, NonConsumable, Subscription };
KORVAN_ENUM(ProductType, Consumable, NonConsumable, Subscription)

enum class PurchaseFailure {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
};
KORVAN_ENUM(PurchaseFailure, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable,
            UserCancelled, PaymentDeclined, DuplicateTransaction)

struct Product {
  std::string PriceText() const { return price + ' ' + currency; }

  std::string id;
  ProductType type = ProductType::Consumable;
  std::string price, currency;
  // What the checkout shows.
  std::string title, quantity;
  Shared<Sprite> picture;

  static void Describe(Type<Product>& type);
};

class ProductCatalog : public Asset {
 public:
  static void Describe(Type<ProductCatalog>& type);

  std::vector<Product> products;
};

// Is only ever called from a later frame than the request's.
class PurchaseListener : public Entity {
 public:
  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(PurchaseFailure reason, const std::string& message) = 0;
  // The purchase is complete when this returns.
  virtual void ProcessPurchase(const std::string& productId) = 0;
  virtual void OnPurchaseFailed(const std::string& productId, PurchaseFailure reason) = 0;
};

// The dialog that asks whether to buy.
class Checkout : public Component {
 public:
  static void Describe(Type<Checkout>& type);

  void Show(const Product& product);
  void Answer(bool buy);

  Event<bool> answered;

 private:
  Ref<Text> title, quantity, price;
  Ref<Image> picture;
};

class PurchaseService : public Component {
 public:
  // For tests.
  struct Conditions {
    bool reachable = true;
    bool declinesPayments = false;
    bool canRestore = false;
  };

  // Made at the first call, and kept for the run.
  static PurchaseService& Instance();

  // Replaces the listener. Results that found none alive go to this one, once it is initialised.
  void Initialize(Ref<PurchaseListener> newListener, Shared<ProductCatalog> newCatalog);

  const Product* FindProduct(std::string_view id) const;
  // False for what can be bought only once, and has been.
  bool IsAvailable(const Product& product) const;
  void Purchase(const std::string& id);

  bool CanRestore() const { return conditions.canRestore; }
  // Reports every owned product as purchased again. Tells whether it could.
  bool Restore();

  void Update() override;

  Conditions conditions;

 private:
  struct Result {
    std::string productId;
    std::optional<PurchaseFailure> failure;
  };

  std::optional<PurchaseFailure> Obstacle(const std::string& id) const;
  void OpenCheckout(const Product& product);
  Routine Connect();
  void Deliver(const Result& result);

  Ref<PurchaseListener> listener;
  Shared<ProductCatalog> catalog;
  bool connected = false;
  Ref<Checkout> checkout;
  std::deque<Result> results;
};

}  // namespace Korvan
