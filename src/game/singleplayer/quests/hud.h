#pragma once

#include <vector>

#include "game/singleplayer/quests/quest.h"

namespace Korvan {

class Button;
class OnlineQuestRewardManager;
class Text;

template <class T>
using ByQuestType = OrderedMap<OnlineQuestType, T>;

// What a giver offers, with the buttons to accept and decline.
class OnlineQuestDescriptionUI : public Component {
 public:
  static void Describe(Type<OnlineQuestDescriptionUI>& type);

  // Without a quest, it closes the panel.
  void LoadQuestDescription(const Ref<OnlineQuest>& quest);
  void CloseQuestDescription() { LoadQuestDescription({}); }
  void AcceptQuest();
  void NotAcceptedQuest();

 private:
  void Answer(OnlineQuestEventType answer);

  Ref<Object> panel;
  // The panel shows one of these: the giver's portrait and words.
  ByQuestType<Ref<Object>> questDescriptionByType;
  Ref<OnlineQuest> currentQuest;
};

// The running quest's step and clock, and its ends. It turns a claim, a failure and an abort into Reset.
class OnlineQuestUIManager : public Component {
 public:
  static void Describe(Type<OnlineQuestUIManager>& type);

  // A step that the kind lacks changes nothing.
  void ChangeOnlineQuestStepText(OnlineQuestType type, int index);
  // "3/15", or the count alone when the goal is 0.
  void ShowCount(int count, int goal);
  void HideCount();

  void ClaimButton() { EndQuest(); }
  void WatchAdsButton();
  void QuestAborted();

  void OnCreate() override;
  void Update() override;

 private:
  void OnlineQuestEventListener(OnlineQuestEventType type, Ref<OnlineQuest> quest);
  void OnlineQuestFinishUI(const OnlineQuestFinish& finish);
  void ShowQuest(const Ref<OnlineQuest>& quest);
  void ShowFailure();
  void ShowReward(int times);
  void ShowClock();
  void CloseAll();
  void RewardWithWatchAds();
  void UpdateFinishUIForAds();
  void FailedPanel() { EndQuest(); }
  void EndQuest();

  Ref<OnlineQuestDescriptionUI> questDescription;
  Ref<OnlineQuestRewardManager> questRewardManager;
  // Hidden texts, so that they are in the player's language: for each kind, the parent of its steps' texts,
  // and the giver's thanks.
  ByQuestType<Ref<Object>> questStepInfo;
  ByQuestType<Ref<Text>> questFinishInfo;

  Ref<Object> questStepPanel, questCounter, questFinishPanel, questFailedPanel, questAbortedPanel;
  Ref<Text> questStepDescriptionText, questStepTimeText, questFindScrapCountText;
  Ref<Text> questFinishPriceText, questFinishExpText, questFinishScrapText, questFinishDescriptionText;
  Ref<Object> questFinishGoldIcon, questFinishCashIcon;
  Ref<Button> watchAdsButton;

  Ref<OnlineQuest> onlineQuest;
  OnlineQuestReward reward;
  bool isPlayingQuest = false;
  float timer = 0;
};

}  // namespace Korvan
