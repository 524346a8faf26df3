#include "game/store/rewards/social_rewards.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/ui.h"
#include "game/backend/data/database.h"
#include "game/backend/data/external_database.h"
#include "game/backend/data/saved/currencies.h"
#include "game/backend/data/saved/rewards.h"
#include "game/backend/player_manager.h"
#include "game/backend/requests/rewards.h"
#include "services/device/browser.h"

namespace Korvan {
namespace {

constexpr float kClaimSeconds = 3;

bool IsClaimed(const std::string& key) { return Database::SocialRewards.Contains(key); }

// Runs whatever became of the menu: the server may have answered.
void PayIfStillUnclaimed(const std::string& key, int cash) {
  // Two claims in flight both see the server's list without either key.
  if (IsClaimed(key)) return;
  Log::Info("Claiming {}", key);
  Database::Cash += cash;
  Database::AddToSocialRewards(key);
  Database::Save(true);
  Managers::PlayerManager::SaveUserData();
}

}  // namespace

void DBManager::Describe(Type<DBManager>& type) {
  using Self = DBManager;
  KORVAN_FIELD_LIST(type, reward, getRewardNotification, socialButtons)
  type.Operation("RewardCheck", &Self::RewardCheck)
      .Operation("SocialButton", &Self::SocialButton)
      .Operation("GiveGold", &Self::GiveGold)
      .Operation("SendEmail", &Self::SendEmail);
}

void DBManager::Start() {
  instance = this;
  RewardCheck();
}

void DBManager::OnDestroy() {
  if (instance == this) instance = {};
}

void DBManager::OnPause(bool paused) {
  if (paused) Database::Save(true);
}

void DBManager::HideBadgeWhenAllClaimed() const {
  if (getRewardNotification && socialButtons.size() == Database::SocialRewards->size())
    getRewardNotification->SetActive(false);
}

void DBManager::RewardCheck() {
  HideBadgeWhenAllClaimed();
  for (const auto& [key, controls] : socialButtons) {
    controls.but->onClick.Remove(this);
    if (IsClaimed(key)) {
      controls.obj->SetActive(false);
      if (controls.notf) controls.notf->SetActive(false);
    } else {
      controls.but->onClick.Add(this, [this, key] { SocialButton(key); });
      if (controls.notf) controls.notf->SetActive(true);
    }
  }
}

void DBManager::SocialButton(const std::string& key) {
  const ButtonGameObject* controls = socialButtons.Find(key);
  if (!controls) return;
  controls->but->SetInteractable(false);
  Run(GiveReward(key));
}

Routine DBManager::GiveReward(std::string key) {
  co_await Seconds(kClaimSeconds);
  if (!IsClaimed(key)) {
    API::EmitGetSocialRewards()
        .Then([key, cash = reward.Get()](const GetSocialRewardsResponse& reply) {
          if (reply.Success() && std::ranges::find(reply.social_rewards, key) == reply.social_rewards.end())
            PayIfStillUnclaimed(key, cash);
        })
        .Catch([](const std::exception& error) { Log::Warning("No social reward: {}", error.what()); });
  }
  if (const ButtonGameObject* controls = socialButtons.Find(key)) {
    controls->but->SetInteractable(true);
    controls->obj->SetActive(false);
    if (controls->notf) controls->notf->SetActive(false);
  }
  HideBadgeWhenAllClaimed();
}

void DBManager::GiveGold(int amount) {
  Database::Cash += amount;
  Database::Gold += amount / 10;
  Database::Save(true);
}

std::string DBManager::MyEscapeURL(std::string_view text) {
  std::string escaped;
  for (const unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      escaped += static_cast<char>(c);
    } else {
      escaped += fmt::format("%{:02X}", c);
    }
  }
  return escaped;
}

void DBManager::SendEmail() {
  const std::string subject = MyEscapeURL("Korvan Support"), body = MyEscapeURL("");
  const std::string email = ExternalDatabase::Info("CurrentEmail");
  const std::string link = ExternalDatabase::Info("FreshDeskLink");
  // The opener takes web and mail addresses only, so a link from the server can't start anything else.
  if (!link.empty()) return Device::OpenUrl(link);
  Device::OpenUrl("mailto:" + MyEscapeURL(email) + "?subject=" + subject + "&body=" + body);
}

std::map<std::string, int> DBManager::ChangeDictionaryValue(std::map<std::string, int> values,
                                                            const std::string& key, int value) {
  values[key] += value;
  return values;
}

}  // namespace Korvan
