#pragma once

#include "engine/core/component.h"
#include "game/shell/singleton.h"
#include "services/device/protected.h"

// Pays once for each new version of the game.
namespace Korvan {

class Text;

class UpdateGameManager : public SingletonBehaviour<UpdateGameManager> {
 public:
  static void Describe(Type<UpdateGameManager>& type);

  // The update check, after each load of the user data.
  void FreeGoldCash();
  static bool HasPlayerRedeemedRewardForThisVersion();
  void ClaimButtonClicked();
  void GiveGift();
  static void SyncWithServer();
  // Nothing calls them.
  static void NoUserControl();
  static void ClearUpdateRedeemPrefs();

 private:
  Protected<int> goldAmount = 5, cashAmount = 50;
  Ref<Object> rewardPopup;
  Ref<Text> goldAmountText, cashAmountText;
};

}  // namespace Korvan
