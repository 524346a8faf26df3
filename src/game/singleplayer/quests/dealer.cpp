/*
 * Spreads the quests over free positions of their own kind and clears those positions again as
 * quests are accepted or end. Start deals once. After that the shared quest event drives it:
 * Accept empties the other positions, and Reset empties them all and schedules a new dealing.
 * Positions carry the state through isEmpty, so they have to be cleared before quests are handed
 * out.
 */
#include "game/singleplayer/quests/dealer.h"

#include <algorithm>

#include "game/backend/data/external_database.h"
#include "game/shell/extensions/collections.h"
#include "services/rooms/rooms.h"

namespace Korvan {
namespace {

constexpr int kShortestPause = 10, kLongestPause = 24;

}  // namespace

void OnlineQuestPositionGenerator::OnCreate() {
  // Inactive objects must be included, because an empty position switches its own object off.
  onlineQuests = Self().GetAllInChildren<OnlineQuest>(Include::Inactive);
  onlineQuestPositions = Self().GetAllInChildren<OnlineQuestPosition>(Include::Inactive);
  OnlineQuestInformation::OnlineQuestEvent.Add(this, &OnlineQuestPositionGenerator::OnlineQuestEventListener);
}

void OnlineQuestPositionGenerator::Start() {
  Log::Info("Görev sisteminde görevler dağııtılıyor...");
  SetupQuest();
}

void OnlineQuestPositionGenerator::SetupQuest() {
  if (!Rooms::InRoom()) return;
  // The search below accepts only empty positions, so those still filled from the last dealing
  // would be passed over.
  ResetPositionInfo();
  const std::vector<int> closed = ExternalDatabase::onlineClosedMissions();
  for (const Ref<OnlineQuest>& quest : onlineQuests) {
    // The match is by ID alone, whatever the quest's kind.
    if (std::ranges::find(closed, quest->onlineQuestID) != closed.end()) {
      Log::Error("Görev server tarafından kapatılmış. GörevID {} {}", quest->onlineQuestID,
                 NameOf(quest->onlineQuestType));
    } else if (const auto position = GetOnlineQuestPositionByType(quest->onlineQuestType)) {
      // Loading marks the position as taken, so the next quest of this kind can't draw it. With
      // three quests and two positions of a kind, the third quest is left out.
      position->LoadQuest(quest);
      quest->onlineQuestPosition = position;
    }
  }
}

void OnlineQuestPositionGenerator::OnlineQuestEventListener(OnlineQuestEventType type,
                                                            Ref<OnlineQuest> quest) {
  if (type == OnlineQuestEventType::Accept) {
    Log::Error("Görev kabul edildi. Diğer görevler kapatılıyor...");
    CloseMissionWithoutCurrentMission(*quest);
  } else if (type == OnlineQuestEventType::Reset) {
    ResetPositionInfo();
    // A second dealing would wipe a quest that was taken from the first.
    nextDealing.Stop();
    nextDealing =
        After(static_cast<float>(Random::Range(kShortestPause, kLongestPause + 1)), [this] { SetupQuest(); });
  }
}

void OnlineQuestPositionGenerator::ResetPositionInfo() {
  for (const Ref<OnlineQuestPosition>& position : onlineQuestPositions) position->ResetPositionInfo();
}

void OnlineQuestPositionGenerator::CloseMissionWithoutCurrentMission(const OnlineQuest& quest) {
  for (const Ref<OnlineQuestPosition>& position : onlineQuestPositions) {
    // The accepted quest's own position is spared, so its giver stays.
    if (position != quest.onlineQuestPosition) position->ResetPositionInfo();
  }
}

Ref<OnlineQuestPosition> OnlineQuestPositionGenerator::GetOnlineQuestPositionByType(
    OnlineQuestType type) const {
  return Enumerables::GetRadom(Enumerables::FindAll(onlineQuestPositions, [type](const auto& position) {
    return position->onlineQuestType == type && position->isEmpty;
  }));
}

}  // namespace Korvan
