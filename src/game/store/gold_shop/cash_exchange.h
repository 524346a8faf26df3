#pragma once

#include <string>

#include "engine/core/component.h"
#include "game/shell/serialized_dictionary.h"
#include "services/device/protected.h"

// Cash packs and consumables sold for gold.
namespace Korvan {

enum class IAPProductType {
  None,
  Cash,
  Medicine,
  Adrenaline,
  Food,
  LockPick,
  MetalPart,
  LockPick20,
  MetalPart20
};
KORVAN_ENUM(IAPProductType, None, Cash, Medicine, Adrenaline, Food, LockPick, MetalPart, LockPick20,
            MetalPart20)

// One row of the exchange table. Its name is also the key of its purchase record.
struct IAPProductProcessReference {
  int index = 1;
  std::string productProcessName;
  IAPProductType productType = IAPProductType::None;
  Protected<int> payPrice, productAmount;
  Protected<bool> payIsGold = true;

  KORVAN_FIELDS(index, productProcessName, productType, payPrice, productAmount, payIsGold)
};

using IAPProductProcessReferenceDict = SerializedDictionary<std::string, IAPProductProcessReference>;

class IAPCashManager : public Component {
 public:
  static inline Ref<IAPCashManager> instance;

  static void Describe(Type<IAPCashManager>& type);

  IAPCashManager();

  // Bound to the buy buttons. A name that no row has buys nothing.
  void CashProcess(const std::string& name) { Run(Process(name)); }
  void CashProcessDelayed(const std::string& name);
  Routine Process(std::string name);
  // Adds the goods and records the purchase.
  static void GiveProductAmount(const IAPProductProcessReference& row);

  const IAPProductProcessReference* Row(std::string_view name) const {
    return cashProcessReference.Find(name);
  }

  void Wake() override;
  void OnDestroy() override;

 private:
  IAPProductProcessReferenceDict cashProcessReference;
};

}  // namespace Korvan
