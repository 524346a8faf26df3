#include "game/store/rewards/update_reward.h"

#include "engine/core/log.h"
#include "engine/core/number_format.h"
#include "engine/ui/ui.h"
#include "game/backend/data/database.h"
#include "game/backend/data/saved/currencies.h"
#include "game/backend/data/saved/rewards.h"
#include "game/backend/player_manager.h"
#include "game/backend/requests/user_data.h"
#include "services/device/device.h"
#include "services/device/preferences.h"

namespace Korvan {
namespace {

constexpr float kClaimSeconds = 5;
constexpr char kClaim[] = "ClaimButtonClicked";

}  // namespace

void UpdateGameManager::Describe(Type<UpdateGameManager>& type) {
  using Self = UpdateGameManager;
  KORVAN_FIELD_LIST(type, goldAmount, cashAmount, rewardPopup, goldAmountText, cashAmountText)
  type.Operation("ClaimButtonClicked", &Self::ClaimButtonClicked);
}

bool UpdateGameManager::HasPlayerRedeemedRewardForThisVersion() {
  return Database::RedeemedUpdateRewardVersions.Contains(std::string(Device::AppVersion()));
}

void UpdateGameManager::FreeGoldCash() {
  if (HasPlayerRedeemedRewardForThisVersion()) {
    // This runs inside the merge: a raised number would beat the server's newer save.
    Database::Save(false);
    return rewardPopup->SetActive(false);
  }
  Log::Info("UpdateGameManager Ödül Verilecek. ");
  goldAmountText->SetText(ToText(goldAmount.Get()));
  cashAmountText->SetText(FormatNumber(cashAmount, "0,0"));
  rewardPopup->SetActive(true);
  CancelCalls(kClaim);
  After(kClaimSeconds, [this] { ClaimButtonClicked(); }, kClaim);
}

void UpdateGameManager::ClaimButtonClicked() {
  rewardPopup->SetActive(false);
  GiveGift();
}

void UpdateGameManager::GiveGift() {
  if (HasPlayerRedeemedRewardForThisVersion()) {
    Log::Info("Already redeemed for this version.");
    return rewardPopup->SetActive(false);
  }
  Database::Gold += goldAmount;
  Database::Cash += cashAmount;
  Database::Save(true);
  Managers::PlayerManager::SaveUserData();
  SyncWithServer();
}

void UpdateGameManager::SyncWithServer() {
  Database::RedeemedUpdateRewardVersions.Append(std::string(Device::AppVersion()));
  Database::Save(true);
  API::UpdateRedeemedGameVersions({.redeemed_versions = Database::RedeemedUpdateRewardVersions})
      .Catch(
          [](const std::exception& error) { Log::Warning("The redeemed versions wait: {}", error.what()); });
}

void UpdateGameManager::NoUserControl() {
  Log::Info("Kullanıcı Kayıtlı Olmadığından Gold Verilmeyecek.");
  SyncWithServer();
}

void UpdateGameManager::ClearUpdateRedeemPrefs() { Preferences::Remove("RedeemedUpdateRewardVersions"); }

}  // namespace Korvan
