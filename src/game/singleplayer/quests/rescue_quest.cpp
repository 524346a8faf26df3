#include "game/singleplayer/quests/rescue_quest.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/character/hud/hit_feedback.h"
#include "game/shell/extensions/collections.h"
#include "game/singleplayer/friendly_ai.h"
#include "game/singleplayer/quests/hud.h"
#include "game/singleplayer/zombies/kestrum_ai_behaviors.h"
#include "services/controller/events.h"
#include "services/controller/health/health.h"

namespace Korvan {
namespace {

constexpr int kEscortStep = 1;

bool IsOwnCharacterUp() {
  const Ref<Object> character = OwnCharacter();
  return character && character->Get<Health>()->HealthValue() > 0;
}

}  // namespace

void OnlineQuestManager::Describe(Type<OnlineQuestManager>& type) {
  type.Field("zombiSO", &OnlineQuestManager::zombiSO);
}

void OnlineQuestManager::Start() {
  visualEffectManager = Find<VisualEffectManager>();
  audioEffectManager = Find<AudioEffectManager>();
}

void OnlineQuestManager::PlaceZombies(std::vector<Ref<Object>> spots) {
  Enumerables::Shuffle(spots);
  const std::vector<Ref<Object>>& zombies = Self().Children();
  for (std::size_t i = 0; i < std::min(spots.size(), zombies.size()); ++i) {
    zombies[i]->Get<Kestrum::KestrumAIBehaviors>()->SetRandomModel(*zombiSO);
    zombies[i]->SetPosition(spots[i]->Position());
    zombies[i]->SetActive(true);
  }
}

void OnlineQuestManager::RemoveZombies() {
  for (const Ref<Object>& zombie : Self().Children()) {
    zombie->SetActive(false);
    zombie->Get<Health>()->Refill();
  }
}

void OnlineQuestManager::ShowHit(Vec3 point) const {
  if (visualEffectManager) visualEffectManager->ShowHitEffect(point);
  if (audioEffectManager) audioEffectManager->PlayHitSoundEffect();
}

void OnlineQuestRescueZombie::OnCreate() {
  Events::OnObjectImpact.Of(Self()).Add(
      this, [this](float amount, Vec3 point, Vec3 direction, const Ref<Object>& attacker,
                   const Ref<Component>& weapon, const Ref<Collider>& collider) {
        Log::Info("Hasar aldı {}", amount);
        OnlineQuestManager::Instance()->ShowHit(point);
        Get<Health>()->Damage({.amount = amount,
                               .position = point,
                               .direction = direction,
                               .attacker = attacker,
                               .weapon = weapon,
                               .collider = collider});
      });
}

void OnlineQuestRescueFriend::Describe(Type<OnlineQuestRescueFriend>& type) {
  using Self = OnlineQuestRescueFriend;
  KORVAN_FIELD_LIST(type, friendAnimator, crawlAnim, movingAnim, weaponObject)
}

void OnlineQuestRescueFriend::Pose(bool standing) {
  friendAnimator->SetController(standing ? movingAnim : crawlAnim);
  weaponObject->SetActive(standing);
}

void OnlineQuestRescuePosition::Describe(Type<OnlineQuestRescuePosition>& type) {
  using Self = OnlineQuestRescuePosition;
  type.Base<OnlineQuestPosition>();
  KORVAN_FIELD_LIST(type, rescueFriend, friendAI, friendTrigger, completedObject, zombiePositions)
}

void OnlineQuestRescuePosition::OnCreate() { friendTempPosition = rescueFriend->Self().Position(); }

void OnlineQuestRescuePosition::StartGame() {
  rescueFriend->Reset();
  rescueFriend->Self().SetPosition(friendTempPosition);
  rescueFriend->Self().SetActive(true);
  friendTrigger->SetActive(true);
  OnlineQuestManager::Instance()->PlaceZombies(zombiePositions->Children());
}

void OnlineQuestRescuePosition::LiftFriend() {
  rescueFriend->MovingAnim();
  friendAI->player = OwnCharacter();
  friendAI->SetEnabled(true);
  friendAI->UpdateDestination();
  completedObject->SetActive(true);
  friendTrigger->SetActive(false);
}

void OnlineQuestRescuePosition::EndGame() {
  friendAI->CloseAI();
  friendAI->SetEnabled(false);
  rescueFriend->Self().SetActive(false);
  completedObject->SetActive(false);
  OnlineQuestManager::Instance()->RemoveZombies();
}

void OnlineQuestRescueButton::Describe(Type<OnlineQuestRescueButton>& type) {
  using Self = OnlineQuestRescueButton;
  KORVAN_FIELD_LIST(type, reviveCompleteTime, countText, fillImage, onCompleted)
}

void OnlineQuestRescueButton::OnPointerDown(const PointerEvent&) {
  StopRoutines();
  Run(Hold());
}

Routine OnlineQuestRescueButton::Hold() {
  ShowHold(true);
  float left = reviveCompleteTime;
  while (IsOwnCharacterUp() && (left -= Time::Delta()) > 0) {
    countText->SetText(fmt::format("{:02}", static_cast<int>(left)));
    fillImage->SetFill(1 - left / reviveCompleteTime);
    co_await NextFrame();
  }
  ShowHold(false);
  if (left > 0) co_return;
  Log::Info("Oyuncu kaldırma button işlemi tamamlandı.");
  onCompleted();
}

void OnlineQuestRescueButton::Release() {
  StopRoutines();
  ShowHold(false);
}

void OnlineQuestRescueButton::ShowHold(bool held) {
  if (countText) countText->Self().SetActive(held);
  if (fillImage) fillImage->Self().SetActive(held);
}

void OnlineQuestRescueGame::Describe(Type<OnlineQuestRescueGame>& type) {
  using Self = OnlineQuestRescueGame;
  type.Base<OnlineQuestGame>()
      .Field("rescueButton", &Self::rescueButton)
      .Operation("OnlineQuestRescueButtonCompleted", &Self::OnlineQuestRescueButtonCompleted)
      .Operation("FinishQuest", &Self::FinishQuest);
}

void OnlineQuestRescueGame::Begin() { PositionAs<OnlineQuestRescuePosition>().StartGame(); }

void OnlineQuestRescueGame::End() {
  PositionAs<OnlineQuestRescuePosition>().EndGame();
  rescueButton->Self().SetActive(false);
}

void OnlineQuestRescueGame::OnlineQuestRescueButtonCompleted() {
  Log::Info("Arkadaş yerden kaldırıldı. Görevi aldığı bölgeye geri gidiliyor...");
  Audio::Play("sounds/heal");
  PositionAs<OnlineQuestRescuePosition>().LiftFriend();
  uiManager->ChangeOnlineQuestStepText(OnlineQuestType::RescueQuest, kEscortStep);
  rescueButton->Self().SetActive(false);
}

void OnlineQuestRescueGame::FinishQuest() {
  Log::Info("Görev bitti.");
  Win(onlineQuest->onlineQuestID);
}

}  // namespace Korvan
