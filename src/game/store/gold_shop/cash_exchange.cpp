/*
 * Sells cash packs and consumables from a table of named rows. A purchase looks up its row, takes
 * the price, adds the goods, records and saves, and reports success after a short wait. The work
 * runs as a coroutine, so whatever it needs after a suspension must be its own copy. Other code
 * reaches the table through the static `instance`.
 */
#include "game/store/gold_shop/cash_exchange.h"

#include "engine/core/log.h"
#include "game/backend/data/database.h"
#include "game/backend/data/saved/currencies.h"
#include "game/backend/data/saved/inventory.h"
#include "game/menus/widgets/money.h"
#include "game/store/purchases/in_app_manager.h"
#include "game/store/purchases/pack_grants.h"

namespace Korvan {
namespace {

struct DefaultRow {
  const char* name;
  IAPProductType type;
  int price, amount;
};

// Prices are in gold, because payIsGold keeps its default of true: "cash1" takes 200 gold and
// gives 500 cash.
constexpr DefaultRow kDefaultRows[] = {
    {"cash1", IAPProductType::Cash, 200, 500},
    {"cash2", IAPProductType::Cash, 450, 1125},
    {"cash3", IAPProductType::Cash, 1200, 3000},
    {"cash4", IAPProductType::Cash, 2650, 6750},
    {"medicine", IAPProductType::Medicine, 50, 1},
    {"adrenaline", IAPProductType::Adrenaline, 70, 1},
    {"food", IAPProductType::Food, 45, 1},
    {"lockpick", IAPProductType::LockPick, 50, 1},
    {"metalpart", IAPProductType::MetalPart, 50, 5},
    // Five lock picks, though the name says twenty.
    {"lockpick20", IAPProductType::LockPick20, 175, 5},
    {"metalpart20", IAPProductType::MetalPart20, 140, 20},
};

// Finds the stored balance a product adds to. Single and bulk products share one, so "metalpart"
// adds 5 and "metalpart20" adds 20 to the same CharacterMetalPart. None has no balance and gives
// null.
const Stored<int>* GoodsOf(IAPProductType type) {
  switch (type) {
    case IAPProductType::Cash: return &Database::Cash;
    case IAPProductType::Medicine: return &Database::CharacterMedicine;
    case IAPProductType::Adrenaline: return &Database::CharacterAdrenaline;
    case IAPProductType::Food: return &Database::CharacterFood;
    case IAPProductType::LockPick:
    case IAPProductType::LockPick20: return &Database::LockPick;
    case IAPProductType::MetalPart:
    case IAPProductType::MetalPart20: return &Database::CharacterMetalPart;
    case IAPProductType::None: break;
  }
  return nullptr;
}

}  // namespace

void IAPCashManager::Describe(Type<IAPCashManager>& type) {
  using Self = IAPCashManager;
  KORVAN_FIELD_LIST(type, cashProcessReference)
  type.Operation("CashProcess", &Self::CashProcess)
      .Operation("CashProcessDelayed", &Self::CashProcessDelayed);
}

IAPCashManager::IAPCashManager() {
  for (const DefaultRow& row : kDefaultRows) {
    // The name serves as both key and productProcessName, so the lookup and the purchase record
    // agree.
    cashProcessReference[row.name] = {.productProcessName = row.name,
                                      .productType = row.type,
                                      .payPrice = row.price,
                                      .productAmount = row.amount};
  }
}

void IAPCashManager::Wake() {
  if (!instance) instance = this;
}

void IAPCashManager::OnDestroy() {
  // Only the registered manager clears the reference; another one being destroyed leaves it alone.
  if (instance == this) instance = {};
}

void IAPCashManager::CashProcessDelayed(const std::string& name) {
  // The lambda captures nothing on purpose. Its coroutine would outlive the temporary lambda and
  // any captures in it, whereas parameters are copied into the coroutine's frame.
  Run([](Ref<IAPCashManager> self, std::string name) -> Routine { co_await self->Run(self->Process(name)); }(
                                                         this, name));
}

Routine IAPCashManager::Process(std::string name) {
  const IAPProductProcessReference* found = Row(name);
  if (!found) {
    Log::Error("{} is no product of the exchange", name);
    co_return;
  }
  // A copy, since the name is used again after the wait, when a pointer into the table might no
  // longer hold.
  const IAPProductProcessReference row = *found;
  if (!Price::InMoney(row.payPrice, row.payIsGold).PayOrOfferStore()) co_return;
  GiveProductAmount(row);
  // Goods and record are saved before the wait, so an interruption during it does not lose a
  // purchase already paid for.
  Database::Save(true);
  co_await RealSeconds(0.1);
  IAPProcessManager::instance->SuccessProcess(row.productProcessName);
}

void IAPCashManager::GiveProductAmount(const IAPProductProcessReference& row) {
  // A type without a balance adds nothing, yet the purchase is still recorded.
  if (const Stored<int>* goods = GoodsOf(row.productType)) *goods += row.productAmount;
  RecordPurchase(row.productProcessName);
}

}  // namespace Korvan
