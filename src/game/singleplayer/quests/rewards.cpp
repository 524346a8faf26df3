/*
 * Pays out won online quests. OnCreate subscribes to the finish event, FinishQuest pays and saves
 * the reward, and RewardWithAds can pay its money and metal parts once more from the pointer kept
 * in finishQuest.
 */
#include "game/singleplayer/quests/rewards.h"

#include <utility>

#include "engine/core/number_format.h"
#include "game/backend/data/database.h"
#include "game/backend/data/saved/currencies.h"
#include "game/backend/data/saved/inventory.h"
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
  // Stored even when null, so a quest without a reward also clears what the one before it left for
  // RewardWithAds.
  const OnlineQuestReward* reward = finishQuest = finish.Reward();
  if (!reward) return Log::Error("This {} has no reward", NameOf(finish.questType));
  PayMoneyAndParts(*reward);
  ClaimWinExperience(reward->rewardExp, Log::Level::Error);
  Database::Save(true);
  Log::Info("Görev ödülleri verildi. Price {} gold? {}", reward->rewardPrice, ToText(reward->isRewardGold));
}

void OnlineQuestRewardManager::RewardWithAds() {
  // The pointer is emptied as it is read, so a second call pays nothing.
  if (const OnlineQuestReward* reward = std::exchange(finishQuest, nullptr)) PayMoneyAndParts(*reward);
}

}  // namespace Korvan
