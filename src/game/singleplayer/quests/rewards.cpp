#include "game/singleplayer/quests/rewards.h"

#include <utility>

#include "engine/core/number_format.h"
#include "game/backend/data/database.h"
#include "game/multiplayer/session/match_end.h"

namespace Korvan {
namespace {

void PayMoneyAndParts(const OnlineQuestReward& reward) {
  (reward.isRewardGold ? Database::Gold : Database::Cash) += reward.rewardPrice;
  Database::CharacterMetalPart += reward.scrapAmount;
}

}  // namespace

void OnlineQuestRewardManager::OnCreate() {
  OnlineQuestInformation::OnlineQuestFinishEvent.Add(this, &OnlineQuestRewardManager::FinishQuest);
}

void OnlineQuestRewardManager::FinishQuest(const OnlineQuestFinish& finish) {
  const OnlineQuestReward* reward = finish.Reward();
  if (!reward) return Log::Error("{} {} has no reward", NameOf(finish.questType), finish.row);
  finishQuest = finish;
  PayMoneyAndParts(*reward);
  ClaimWinExperience(reward->rewardExp);
  Database::Save(true);
  Log::Info("Görev ödülleri verildi. Price {} gold? {}", reward->rewardPrice, ToText(reward->isRewardGold));
}

void OnlineQuestRewardManager::RewardWithAds() {
  if (const auto finish = std::exchange(finishQuest, std::nullopt)) PayMoneyAndParts(*finish->Reward());
}

}  // namespace Korvan
