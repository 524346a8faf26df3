#pragma once

#include <string>

#include "engine/core/component.h"
#include "services/device/protected.h"

namespace Korvan {

// Turns a paid product into what it holds.
class IAPProcessManager : public Component {
 public:
  static inline Ref<IAPProcessManager> instance;

  static void Describe(Type<IAPProcessManager>& type);

  // A name that is no product's grants nothing, and shows the failure panel.
  void IAPProcess(const std::string& name);
  // Shows the success panel, and uploads a little later.
  void SuccessProcess(const std::string& name);

  void Wake() override;

 private:
  bool Grant(const std::string& name);
  void WelcomePack();
  void FirstAidKitPack();
  void SwiftPack();
  void RockPack();
  void RemoveAdsSave();
  Routine SaveUserData();

  Protected<int> gold1 = 80, gold2 = 600, gold3 = 1400, gold4 = 2900, gold5 = 7000, gold6 = 15000;
  Protected<int> welcomePackGold = 500, welcomePackLockPick = 5, welcomePackFood = 5,
                 welcomePackMetalPart = 25;
  Protected<int> firstAidPackFood = 10, firstAidPackMedicine = 5, firstAidPackAdrenaline = 5;
};

}  // namespace Korvan
