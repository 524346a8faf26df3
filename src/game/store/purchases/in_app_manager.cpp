/*
 * Links the game's products to the purchase service. InAppManager owns the listener, which turns
 * internal names into store ids on the way out and store ids into names on the way back. A paid
 * product goes to IAPProcessManager for granting and is then counted in the player's data, while
 * failures go into a short error list. Product lookups give null until the service has reported
 * that it is initialized, so the IAPProductInfo functions have an answer for that case too.
 */
#include "game/store/purchases/in_app_manager.h"

#include "engine/core/log.h"
#include "engine/core/number_format.h"
#include "game/backend/data/database.h"
#include "game/backend/data/saved/purchases.h"
#include "game/backend/player_manager.h"
#include "game/shell/extensions/objects.h"
#include "game/store/purchases/pack_grants.h"
#include "game/store/purchases/product_ui.h"

namespace Korvan {
namespace {

constexpr std::size_t kErrorsKept = 5;

std::string Now() { return DateTime::UtcNow().Format("MM/dd/yyyy HH:mm:ss"); }

// The records are only a log: a purchase must end whatever becomes of them.
void ReportLostRecord(const std::exception& error) {
  Log::Error("Exp {}", Json(Json::Map{{"Message", error.what()}}).Dump());
}

// Drops the oldest entry before adding one: with five kept, a sixth pushes out the first and the
// list stays at five. The product may be an internal name, from BuyItem, or a store id, from the
// listener.
void RecordError(const std::string& product, const std::string& error) try {
  Database::InAppErrorInfos.Edit([&](std::vector<InAppErrorInfo>& errors) {
    if (errors.size() >= kErrorsKept) errors.erase(errors.begin());
    errors.push_back({product, error, Now()});
  });
  Database::Save(true);
} catch (const std::exception& failure) {
  ReportLostRecord(failure);
}

// Null covers several cases: no listener yet, a service that isn't initialized, a name that the
// item table lacks, and an id that the service doesn't know.
const Product* ProductNamed(std::string_view name) {
  return InAppManagerListener::instance ? InAppManagerListener::instance->GetProduct(name) : nullptr;
}

}  // namespace

void RecordPurchase(const std::string& name) try {
  Database::InAppPurchasedInfo.Edit([&](auto& purchases) {
    // Indexing creates the entry on a first purchase. The old count is read while the new record
    // is being built, before the assignment replaces it, and the saturated sum keeps a full
    // counter from wrapping round.
    InAppPurchasedProductInfo& record = purchases[name];
    record = {SaturatedSum(record.amountPurchased, 1), Now()};
  });
  Database::Save(true);
} catch (const std::exception& failure) {
  ReportLostRecord(failure);
}

void IAPItemList::Describe(Type<IAPItemList>& type) { type.Field("IAPItems", &IAPItemList::IAPItems); }

// The table is keyed by internal name, so finding a store id means walking through it. The result
// points into the table and must not outlive it.
const InAppItem* IAPItemList::WithStoreId(std::string_view id) const {
  for (const auto& [name, item] : IAPItems) {
    if (item.GetIAPItemID() == id) return &item;
  }
  return nullptr;
}

InAppManagerListener::InAppManagerListener(Ref<IAPItemList> items, Shared<ProductCatalog> catalog)
    : items(items) {
  // The members are set before this body runs, so a callback that comes from within Initialize
  // already finds items, and a ready it sets is not overwritten.
  PurchaseService::Instance().Initialize(this, std::move(catalog));
  instance = this;
  Log::Error("[IAP] ManagerListener Constructed");
}

const Product* InAppManagerListener::GetProduct(std::string_view name) const {
  const InAppItem* item = ready ? items->GetInAppItem(name) : nullptr;
  return item ? PurchaseService::Instance().FindProduct(item->GetIAPItemID()) : nullptr;
}

// Doesn't ask whether the service is ready or the product available; callers settle that first. A
// name that the table lacks is ignored.
void InAppManagerListener::InitiatePurchase(std::string_view name) const {
  if (const InAppItem* item = items->GetInAppItem(name))
    PurchaseService::Instance().Purchase(item->GetIAPItemID());
}

// False stands for a service that isn't ready, for one that can't restore and for a restore that
// failed. RestorePuchaseButton relies on this to leave its flag unset.
bool InAppManagerListener::RestorePurchases() const {
  PurchaseService& service = PurchaseService::Instance();
  if (!ready) {
    Log::Info("RestorePurchases FAIL. Not initialized.");
    return false;
  }
  if (!service.CanRestore()) {
    Log::Info("RestorePurchases FAIL. Not supported on this platform. Current = Linux");
    return false;
  }
  Log::Info("RestorePurchases started ...");
  const bool restored = service.Restore();
  Log::Info("RestorePurchases continuing: {}. If no further messages, no purchases available to restore.",
            ToText(restored));
  return restored;
}

void InAppManagerListener::OnInitializeFailed(PurchaseFailure reason, const std::string& message) {
  Log::Info("OnInitializeFailed error => \"{}\"  message {}", EnumName(reason), message);
}

void InAppManagerListener::ProcessPurchase(const std::string& productId) {
  // The service reports its own id, while grants and purchase records go by internal name, hence
  // the reverse lookup. An id without an item grants nothing and is logged under the id itself.
  if (const InAppItem* item = items->WithStoreId(productId)) {
    // The grant comes before the record, so the save in RecordPurchase follows the change to the
    // player's goods.
    IAPProcessManager::instance->IAPProcess(item->iapName);
    RecordPurchase(item->iapName);
  } else {
    Log::Error("[IAP] item null!!! {}", productId);
    RecordError(productId, "ProductNull");
  }
}

void InAppManagerListener::OnPurchaseFailed(const std::string& productId, PurchaseFailure reason) {
  const std::string error(EnumName(reason));
  InAppUIManager::instance->IAPMessageFail(error);
  RecordError(productId, error);
}

void InAppManager::Describe(Type<InAppManager>& type) {
  using Self = InAppManager;
  KORVAN_FIELD_LIST(type, androidCatalog, IAPList, restoreButton)
  type.Operation("BuyItem", &Self::BuyItem)
      .Operation("RestorePuchaseButton", &Self::RestorePuchaseButton)
      .Operation("RemoveAdsTest", &Self::RemoveAdsTest)
      .Operation("GetDatabaseInfo", &Self::GetDatabaseInfo)
      .Operation("GetProductId", &Self::GetProductId);
}

bool InAppManager::Ready() {
  return instance && InAppManagerListener::instance && InAppManagerListener::instance->ready;
}

void InAppManager::Wake() {
  // The first manager stays the instance, and a later one still builds its own listener, from the
  // first one's item list and catalog. The newest listener then becomes the one that lookups use.
  if (!instance) instance = this;
  listener = std::make_unique<InAppManagerListener>(instance->IAPList, instance->androidCatalog);
  SetActiveIfAny(restoreButton, PurchaseService::Instance().CanRestore());
}

void InAppManager::BuyItem(const std::string& name) {
  // A true answer implies that a listener exists and is ready, which makes the call through its
  // instance valid.
  if (IAPProductInfo::GetProductIsPurchasable(name))
    return InAppManagerListener::instance->InitiatePurchase(name);
  RecordError(name, "AlreadyPurchased");
  Log::Error("[IAP]  {} ürün alınmış yada mevcut değil!", name);
}

void InAppManager::RestorePuchaseButton() {
  if (Database::IsPurchasedRestored) return Log::Info("Purchased already restored!");
  if (!InAppManagerListener::instance->RestorePurchases()) return;
  // Set after a successful restore, so a failed attempt can be repeated, while a later press after
  // success stops at the check above.
  Database::IsPurchasedRestored = true;
  Managers::PlayerManager::SaveUserData();
  Log::Info("RestorePurchase Func called");
}

void InAppManager::RemoveAdsTest() { Log::Info("RemoveAds {}", ToText(Database::RemoveAds.Get())); }

void InAppManager::GetDatabaseInfo() {
  for (const auto& [name, record] : Database::InAppPurchasedInfo.Get()) {
    Log::Info("{}-{}-{}", name, record.amountPurchased, record.datePurchased);
  }
}

void InAppManager::GetProductId(const std::string& name) {
  if (const Product* product = ProductNamed(name)) Log::Info("{} {}", product->id, ToJson(*product).Dump());
}

// Fails for an unknown product as well as for one that the service won't sell now; the log tells
// the two apart.
bool IAPProductInfo::GetProductIsPurchasable(std::string_view name) {
  const Product* product = ProductNamed(name);
  if (product && PurchaseService::Instance().IsAvailable(*product)) return true;
  Log::Error("(GetProductIsPurchasable) {} iap {} ", name, product ? "availableToPurchase false" : "is null");
  return false;
}

// An unknown product counts as Consumable, so a caller that must tell the difference has to check
// for the product itself.
ProductType IAPProductInfo::GetProductType(std::string_view name) {
  const Product* product = ProductNamed(name);
  if (!product) Log::Error("(GetProductType) {} iap is null!  ", name);
  return product ? product->type : ProductType::Consumable;
}

std::string IAPProductInfo::GetProductPrice(std::string_view name) {
  const Product* product = ProductNamed(name);
  return product ? product->PriceText() : "failed";
}

}  // namespace Korvan
