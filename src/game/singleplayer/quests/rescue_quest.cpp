/*
 * Runs the rescue quest from the moment the friend lies among zombies until the player has led
 * them away. Begin has the position put friend and zombies in place. The trigger around the friend
 * then shows or hides the rescue button, and a completed hold on it reaches
 * OnlineQuestRescueButtonCompleted, which makes the friend follow. End switches the pieces off
 * again, so the same scene objects serve the next run.
 */
#include "game/singleplayer/quests/rescue_quest.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "game/character/hud/hit_feedback.h"
#include "game/shell/extensions/collections.h"
#include "game/singleplayer/friendly_ai.h"
#include "game/singleplayer/quests/hud.h"
#include "game/singleplayer/zombies/kestrum_ai_behaviors.h"
#include "services/controller/health/health.h"
#include "services/controller/health/health_events.h"
#include "services/controller/movement/locomotion.h"

namespace Korvan {
namespace {

constexpr int kEscortStep = 1;

}  // namespace

void OnlineQuestRescue::Describe(Type<OnlineQuestRescue>& type) {
  type.Base<OnlineQuest>().Field("onlineQuestRescueGame", &OnlineQuestRescue::game);
}

void OnlineQuestManager::Describe(Type<OnlineQuestManager>& type) {
  type.Field("zombiSO", &OnlineQuestManager::zombiSO);
}

void OnlineQuestManager::Start() {
  visualEffectManager = Find<VisualEffectManager>();
  audioEffectManager = Find<AudioEffectManager>();
}

// The spots come by value, so shuffling them leaves the caller's list in its order. The shorter
// list sets the count: with 5 spots and 3 zombies, three random spots are filled, and with 3 spots
// and 5 zombies the last two zombies are not touched.
void OnlineQuestManager::PlaceZombies(std::vector<Ref<Object>> spots) {
  Enumerables::Shuffle(spots);
  const std::vector<Ref<Object>>& zombies = Self().Children();
  for (std::size_t i = 0; i < std::min(spots.size(), zombies.size()); ++i) {
    // Body and place are set before the zombie is switched on, so one that was put away does not
    // show up at its former spot first.
    zombies[i]->Get<Kestrum::KestrumAIBehaviors>()->SetRandomModel(*zombiSO);
    zombies[i]->SetPosition(spots[i]->Position());
    zombies[i]->SetActive(true);
  }
}

void OnlineQuestManager::RemoveZombies() {
  for (const Ref<Object>& zombie : Self().Children()) {
    zombie->SetActive(false);
    // Zombies are reused, not destroyed, and PlaceZombies does not touch their health, so wounds
    // from this run would carry over into the next without the refill.
    zombie->Get<Health>()->Refill();
  }
}

void OnlineQuestManager::ShowHit(Vec3 point) const {
  // Both effect managers are looked up once in Start and may be absent from the scene, so each is
  // checked by itself.
  if (visualEffectManager) visualEffectManager->ShowHitEffect(point);
  if (audioEffectManager) audioEffectManager->PlayHitSoundEffect();
}

void OnlineQuestRescueZombie::OnCreate() {
  // This handler just logs. The health is taken off in the impact handler below, which listens for
  // impacts on this object.
  Get<Health>()->onDamage.Add(this, &OnlineQuestRescueZombie::OnDamage);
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

// Each pose swaps the whole animator controller, and the weapon shows just while the friend
// stands.
void OnlineQuestRescueFriend::Pose(bool standing) {
  friendAnimator->SetController(standing ? movingAnim : crawlAnim);
  weaponObject->SetActive(standing);
}

void OnlineQuestRescuePosition::Describe(Type<OnlineQuestRescuePosition>& type) {
  using Self = OnlineQuestRescuePosition;
  type.Base<OnlineQuestPosition>();
  KORVAN_FIELD_LIST(type, friendObject, rescueFriend, friendAI, friendTrigger, completedObject,
                    zombiePositions)
}

// Kept from creation because the friend walks off once lifted. StartGame brings them back here.
void OnlineQuestRescuePosition::OnCreate() { friendTempPosition = friendObject->Position(); }

// Undoes what an earlier run left behind: LiftFriend changed the pose and switched the trigger
// off, and EndGame hid the friend.
void OnlineQuestRescuePosition::StartGame() {
  rescueFriend->Reset();
  friendObject->SetPosition(friendTempPosition);
  friendObject->SetActive(true);
  friendTrigger->SetActive(true);
  OnlineQuestManager::Instance()->PlaceZombies(zombiePositions->Children());
}

void OnlineQuestRescuePosition::LiftFriend() {
  rescueFriend->MovingAnim();
  // The AI gets its player before it is enabled and asked for a destination, so it has someone to
  // follow from the start.
  friendAI->player = OwnCharacter();
  friendAI->SetEnabled(true);
  friendAI->UpdateDestination();
  completedObject->SetActive(true);
  friendTrigger->SetActive(false);
}

void OnlineQuestRescuePosition::EndGame() {
  friendAI->CloseAI();
  friendAI->SetEnabled(false);
  friendObject->SetActive(false);
  completedObject->SetActive(false);
  OnlineQuestManager::Instance()->RemoveZombies();
}

void OnlineQuestRescueFriendTrigger::OnTriggerStay(Collider& other) {
  // Colliders that belong to no Locomotion are passed over. The offer is renewed with the current
  // state, so the button goes when the player is downed inside the trigger and comes back when
  // they are up again.
  if (Locomotion::OwnerOf(other)) onlineQuestRescueGame->OfferLift(IsOwnCharacterUp());
}

void OnlineQuestRescueButton::Revive() { onlineQuestRescueGame->OnlineQuestRescueButtonCompleted(); }

void OnlineQuestRescueGame::Describe(Type<OnlineQuestRescueGame>& type) {
  type.Base<OnlineQuestGame>().Field("rescueButton", &OnlineQuestRescueGame::rescueButton);
}

void OnlineQuestRescueGame::Begin() {
  PositionAs<OnlineQuestRescuePosition>().StartGame();
  // The button learns its game in the same call that switches the trigger on, since Revive uses
  // this reference unchecked.
  rescueButton->onlineQuestRescueGame = this;
}

void OnlineQuestRescueGame::End() {
  PositionAs<OnlineQuestRescuePosition>().EndGame();
  // The quest can end while the player still stands beside the friend, so the button is not left
  // to the trigger to hide.
  OfferLift(false);
}

void OnlineQuestRescueGame::OnlineQuestRescueButtonCompleted() {
  Log::Info("Arkadaş yerden kaldırıldı. Görevi aldığı bölgeye geri gidiliyor...");
  Audio::Play("sounds/heal");
  PositionAs<OnlineQuestRescuePosition>().LiftFriend();
  uiManager->ChangeOnlineQuestStepText(OnlineQuestType::RescueQuest, kEscortStep);
  // LiftFriend has switched the trigger off, so no later step there would take the button down.
  OfferLift(false);
}

void OnlineQuestRescueGame::FinishQuest() {
  Log::Info("Görev bitti.");
  Win(OnlineQuestRescueFinish(onlineQuest->onlineQuestID));
}

}  // namespace Korvan
