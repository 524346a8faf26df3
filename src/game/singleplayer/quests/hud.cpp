/*
 * Shows the player a quest from offer to reward and turns the buttons into quest events. The
 * description panel answers an offer with Accept or NotAccept. The manager listens to the same
 * event, starts the clock on Accept, and shows the failure or the reward at the end. Claim,
 * failure and abort all lead to EndQuest, which raises Reset, and the manager's own listener then
 * closes the panels.
 */
#include "game/singleplayer/quests/hud.h"

#include "engine/core/number_format.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/character/hooks.h"
#include "game/shell/extensions/clock_text.h"
#include "game/singleplayer/quests/rewards.h"

namespace Korvan {

using namespace OnlineQuestInformation;
using enum OnlineQuestEventType;

namespace {

// How long the failure panel stays up before the quest is reset.
constexpr float kFailureSeconds = 2;

}  // namespace

void OnlineQuestDescriptionUI::Describe(Type<OnlineQuestDescriptionUI>& type) {
  using Self = OnlineQuestDescriptionUI;
  KORVAN_FIELD_LIST(type, panel, questDescriptionByType)
  type.Operation("AcceptQuest", &Self::AcceptQuest).Operation("NotAcceptedQuest", &Self::NotAcceptedQuest);
}

void OnlineQuestDescriptionUI::LoadQuestDescription(const Ref<OnlineQuest>& quest) {
  currentQuest = quest;
  // The quest is already forgotten here, so an answer given after closing has nothing to send.
  if (!quest) return panel->SetActive(false);
  if (!questDescriptionByType.Contains(quest->onlineQuestType)) return;
  // All the descriptions are visited, so that the one shown for an earlier quest goes off.
  for (const auto& [type, description] : questDescriptionByType)
    description->SetActive(type == quest->onlineQuestType);
  panel->SetActive(true);
}

void OnlineQuestDescriptionUI::AcceptQuest() {
  Answer(Accept);
  Log::Info("Görev kabul edildi. Görev başlatılıyor...");
}

void OnlineQuestDescriptionUI::NotAcceptedQuest() {
  Answer(NotAccept);
  Log::Info("Görev kabul edilmedi. Görev kapatılıyor...");
}

void OnlineQuestDescriptionUI::Answer(OnlineQuestEventType answer) {
  // The copy is needed because closing the description clears currentQuest. A second press then
  // finds no quest and raises no event.
  const Ref<OnlineQuest> quest = currentQuest;
  CloseQuestDescription();
  if (quest) OnlineQuestEvent(answer, quest);
}

void OnlineQuestUIManager::Describe(Type<OnlineQuestUIManager>& type) {
  using Self = OnlineQuestUIManager;
  KORVAN_FIELD_LIST(type, questDescription, questRewardManager, questStepInfo, questFinishInfo,
                    questStepPanel, questCounter, questFinishPanel, questFailedPanel, questAbortedPanel,
                    questStepDescriptionText, questStepTimeText, questFindScrapCountText,
                    questFinishPriceText, questFinishExpText, questFinishScrapText,
                    questFinishDescriptionText, questFinishGoldIcon, questFinishCashIcon, watchAdsButton)
  type.Operation("ClaimButton", &Self::ClaimButton)
      .Operation("WatchAdsButton", &Self::WatchAdsButton)
      .Operation("QuestAborted", &Self::QuestAborted);
}

void OnlineQuestUIManager::OnCreate() {
  OnlineQuestEvent.Add(this, &OnlineQuestUIManager::OnlineQuestEventListener);
  OnlineQuestFinishEvent.Add(this, &OnlineQuestUIManager::OnlineQuestFinishUI);
}

void OnlineQuestUIManager::OnlineQuestEventListener(OnlineQuestEventType type, Ref<OnlineQuest> quest) {
  switch (type) {
    case Description:
      questDescription->LoadQuestDescription(quest);
      return Log::Write(Log::Level::Info,
                        quest ? "Görev açıklaması ui'da gösteriliyor..." : "Görev açıklaması kapatılıyor...");
    case Accept: return ShowQuest(quest);
    case Failed: return ShowFailure();
    case Reset: return CloseAll();
    // Aborted is only a step on the way: EndQuest raises Reset, which comes back through this
    // listener and closes the panels.
    case Aborted: return EndQuest();
    case None:
    // Nothing is left to do on a decline, as Answer has closed the description before raising the
    // event.
    case NotAccept: return;
  }
}

void OnlineQuestUIManager::ShowQuest(const Ref<OnlineQuest>& quest) {
  Log::Info("Görev açıklaması düzenleniyor...");
  onlineQuest = quest;
  isPlayingQuest = true;
  // The clock starts anew for each quest and has to be cleared before ShowClock writes it.
  timer = 0;
  ChangeOnlineQuestStepText(quest->onlineQuestType, 0);
  ShowClock();
  questStepPanel->SetActive(true);
}

void OnlineQuestUIManager::ChangeOnlineQuestStepText(OnlineQuestType type, int index) {
  // The text is copied from the hidden child at this index, counted from 0. A missing child leaves
  // the current step on the screen.
  if (const Ref<Object> step = questStepInfo.At(type)->Child(index))
    questStepDescriptionText->SetText(step->Get<Text>()->GetText());
}

void OnlineQuestUIManager::ShowCount(int count, int goal) {
  questFindScrapCountText->SetText(goal > 0 ? fmt::format("{}/{}", count, goal) : ToText(count));
  questCounter->SetActive(true);
}

void OnlineQuestUIManager::HideCount() { questCounter->SetActive(false); }

void OnlineQuestUIManager::Update() {
  // The clock runs until CloseAll clears this flag.
  if (!isPlayingQuest) return;
  timer += Time::Delta();
  ShowClock();
}

void OnlineQuestUIManager::ShowClock() {
  // The cast drops the fraction, so 59.9 seconds show as 59.
  questStepTimeText->SetText(MinutesAndSeconds(static_cast<int>(timer)));
}

void OnlineQuestUIManager::ShowFailure() {
  // Closing comes first, because it would hide the failure panel and cancel the delayed call set
  // up below.
  CloseAll();
  questFailedPanel->SetActive(true);
  After(kFailureSeconds, [this] { FailedPanel(); });
}

void OnlineQuestUIManager::OnlineQuestFinishUI(const OnlineQuestFinish& finish) {
  // A result without a row in its reward table has nothing to show or claim, so the quest goes
  // straight to Reset.
  if (!finish.Reward()) return EndQuest();
  if (const auto* shoot = dynamic_cast<const OnlineQuestShootFinish*>(&finish)) {
    Log::Info("{}  {}", shoot->rewardIndex, shoot->brokenBottleCount);
  } else {
    // Scrap and rescue results come here as a matter of course. Only the log differs, and the
    // panel is filled in the same way for all kinds.
    Log::Error("ShootFinish null!!!");
  }
  // A copy is kept because the ad can double the figures long after this event is over.
  reward = *finish.Reward();
  ShowReward(1);
  questFinishDescriptionText->SetText(questFinishInfo.At(finish.questType)->GetText());
  // An ad watched for an earlier quest has left the button disabled.
  watchAdsButton->SetInteractable(true);
  questAbortedPanel->SetActive(false);
  questFinishPanel->SetActive(true);
}

// Only price and scrap are multiplied. For 45 cash, 3 scrap and 620 experience, a factor of 2
// shows 90, 6 and still 620.
void OnlineQuestUIManager::ShowReward(int times) {
  questFinishPriceText->SetText(ToText(reward.rewardPrice * times));
  questFinishScrapText->SetText(ToText(reward.scrapAmount * times));
  questFinishExpText->SetText(ToText(reward.rewardExp));
  questFinishGoldIcon->SetActive(reward.isRewardGold);
  questFinishCashIcon->SetActive(!reward.isRewardGold);
}

void OnlineQuestUIManager::WatchAdsButton() {
  // Nothing is doubled yet; that waits for the callback.
  CharacterHooks::ShowAd(this, [this] { RewardWithWatchAds(); });
}

void OnlineQuestUIManager::RewardWithWatchAds() {
  watchAdsButton->SetInteractable(false);
  UpdateFinishUIForAds();
  questRewardManager->RewardWithAds();
}

void OnlineQuestUIManager::UpdateFinishUIForAds() {
  Log::Info("ScrapText {}", questFinishScrapText->GetText());
  // The factor applies to the stored base reward and not to the figures on display, so a repeated
  // call would show the same amounts.
  ShowReward(2);
}

void OnlineQuestUIManager::QuestAborted() {
  Log::Info("Görev iptal edildi. Görev sistemi resetleniyor...");
  // With no quest attached, the individual quests ignore this event. The manager's listener
  // answers it with a Reset that carries the running quest.
  OnlineQuestEvent(Aborted, nullptr);
}

void OnlineQuestUIManager::EndQuest() { OnlineQuestEvent(Reset, onlineQuest); }

void OnlineQuestUIManager::CloseAll() {
  // A pending failure call is dropped too, so that it can't raise another Reset after the quest
  // has been closed.
  CancelAllCalls();
  isPlayingQuest = false;
  for (const Ref<Object>& panel :
       {questStepPanel, questCounter, questFinishPanel, questFailedPanel, questAbortedPanel})
    panel->SetActive(false);
}

}  // namespace Korvan
