/*
 * Plays a store locally: a purchase request is either refused with a reason or opens a checkout
 * dialog, and the outcome joins a queue in both cases. Update takes one result at a time from that
 * queue, once the service is connected and a listener is alive, and Deliver passes it on. Receipts
 * in the preferences mark the products already owned; consumables leave none.
 */
#include "services/device/purchases.h"

#include <algorithm>

#include "engine/content/resources.h"
#include "engine/content/template.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/device/kept_service.h"
#include "services/device/preferences.h"

namespace Korvan {

namespace {

// Saved profiles hold this key, so a product whose id changes counts as not yet bought.
std::string ReceiptKey(const Product& product) { return "receipt." + product.id; }

}  // namespace

void Product::Describe(Type<Product>& record) {
  using Self = Product;
  KORVAN_FIELD_LIST(record, id, type, price, currency, title, quantity, picture)
}

void ProductCatalog::Describe(Type<ProductCatalog>& type) {
  type.Field("products", &ProductCatalog::products);
}

void Checkout::Describe(Type<Checkout>& type) {
  using Self = Checkout;
  KORVAN_FIELD_LIST(type, title, quantity, price, picture)
  type.Operation("Answer", &Self::Answer);
}

void Checkout::Show(const Product& product) {
  title->SetText(product.title);
  quantity->SetText(product.quantity);
  quantity->Self().SetActive(!product.quantity.empty());
  price->SetText(product.PriceText());
  picture->SetSprite(product.picture);
  Self().SetActive(true);
}

// The event is raised last, still from this object, so Destroy has to leave it in memory until the
// call returns.
void Checkout::Answer(bool buy) {
  Self().SetActive(false);
  Destroy(Self());
  answered(buy);
}

PurchaseService& PurchaseService::Instance() { return KeptService<PurchaseService>("Purchases"); }

void PurchaseService::Initialize(Ref<PurchaseListener> newListener, Shared<ProductCatalog> newCatalog) {
  listener = newListener;
  catalog = std::move(newCatalog);
  connected = false;
  // Drops a Connect that still waits from an earlier call, so that the new listener isn't told
  // twice. Queued results are kept.
  StopRoutines();
  Run(Connect());
}

Routine PurchaseService::Connect() {
  co_await NextFrame();
  connected = conditions.reachable;
  // The listener may have died during the frame's wait. `connected` is set by then, but Update
  // still needs a live listener to deliver.
  if (!listener) co_return;
  if (connected) {
    listener->OnInitialized();
  } else {
    listener->OnInitializeFailed(PurchaseFailure::PurchasingUnavailable, "the store does not answer");
  }
}

const Product* PurchaseService::FindProduct(std::string_view id) const {
  if (!catalog) return nullptr;
  const auto found = std::ranges::find(catalog->products, id, &Product::id);
  return found == catalog->products.end() ? nullptr : &*found;
}

bool PurchaseService::IsAvailable(const Product& product) const {
  return !Preferences::Has(ReceiptKey(product));
}

// The order decides which reason is given: an unknown id while the store is unreachable yields
// PurchasingUnavailable, not ProductUnavailable.
std::optional<PurchaseFailure> PurchaseService::Obstacle(const std::string& id) const {
  const Product* product = FindProduct(id);
  if (!connected || !conditions.reachable) return PurchaseFailure::PurchasingUnavailable;
  if (checkout) return PurchaseFailure::ExistingPurchasePending;
  if (!product) return PurchaseFailure::ProductUnavailable;
  if (!IsAvailable(*product)) return PurchaseFailure::DuplicateTransaction;
  return std::nullopt;
}

void PurchaseService::Purchase(const std::string& id) {
  if (const auto obstacle = Obstacle(id)) {
    results.push_back({id, obstacle});
  } else {
    // Obstacle has just ruled out an unknown id, so the pointer isn't null here.
    OpenCheckout(*FindProduct(id));
  }
}

void PurchaseService::OpenCheckout(const Product& product) {
  checkout = Instantiate(Resources::Require<Template>("Device/Checkout"), Self())->Get<Checkout>();
  // The id is copied, since a new Initialize may replace the catalog while the dialog is open.
  checkout->answered.Add(this, [this, id = product.id](bool buy) {
    Result& result = results.emplace_back(Result{.productId = id});
    if (conditions.declinesPayments) result.failure = PurchaseFailure::PaymentDeclined;
    // Comes second so that it wins: a cancelled purchase reports UserCancelled even when payments
    // are declined. With neither, `failure` stays empty, which means success.
    if (!buy) result.failure = PurchaseFailure::UserCancelled;
  });
  checkout->Show(product);
}

bool PurchaseService::Restore() {
  if (!CanRestore() || !connected || !conditions.reachable) return false;
  for (const Product& product : catalog->products) {
    // A receipt is what makes a product owned, so consumables are not restored.
    if (!IsAvailable(product)) results.push_back({.productId = product.id});
  }
  return true;
}

void PurchaseService::Update() {
  if (results.empty() || !connected || !listener) return;
  // Taken off the queue before delivery, since the listener may ask for another purchase from its
  // callback and so add to the queue.
  const Result result = std::move(results.front());
  results.pop_front();
  Deliver(result);
}

void PurchaseService::Deliver(const Result& result) {
  if (result.failure) return listener->OnPurchaseFailed(result.productId, *result.failure);

  // The receipt and all of the goods reach the disk together.
  const Preferences::Transaction transaction;
  const Product* product = FindProduct(result.productId);
  // Written before the listener runs, so that IsAvailable already says no inside ProcessPurchase.
  if (product && product->type != ProductType::Consumable) Preferences::SetInt(ReceiptKey(*product), 1);
  listener->ProcessPurchase(result.productId);
}

}  // namespace Korvan
