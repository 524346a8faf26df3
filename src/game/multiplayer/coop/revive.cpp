/*
 * Carries a revival from touch to recovery, and runs the own player's respawn.
 * CharacterReviveCollider raises an event when its offer changes, and CharacterReviveManager shows
 * the button and notes the downed player's actor. A completed hold sends kRevive to that actor,
 * whose own manager ends the crawl. Separately, CharacterReSpawnerManager shows the downed panel
 * and counts down to the respawn, and PlayerDamageTransfer passes on blows sent by the master.
 */
#include "game/multiplayer/coop/revive.h"

#include <utility>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/character/match/character_info_controller.h"
#include "game/character/match/setup.h"
#include "game/character/match/state_manager.h"
#include "game/character/saved/saved_characters.h"
#include "game/multiplayer/coop/protocol.h"
#include "game/shell/events/game_event.h"
#include "services/controller/health/health.h"
#include "services/rooms/network_view.h"

namespace Korvan {
namespace {

constexpr double kRespawnSeconds = 5;

// "04".
std::string CountdownText(double seconds) { return fmt::format("0{}", static_cast<int>(seconds)); }

// Looked up at each use and possibly empty, so callers test it first.
Ref<CharacterInfoController> OwnCharacter() {
  return CharacterRuntimeItemInfoManager::Instance()
      ->currentCharacterProperties.currentCharacterInfoController;
}

}  // namespace

void CharacterReviveManager::Describe(Type<CharacterReviveManager>& type) {
  type.Field("reviveButton", &CharacterReviveManager::reviveButton);
}

void CharacterReviveManager::Wake() {
  // An instance whose claim fails must not subscribe, or one event would be handled twice.
  if (!Claim()) return;
  characterReviveButtonEvent.Add(this, &CharacterReviveManager::ReviveButtonActiveControl);
  Rooms::OnEvent(Coop::kRevive).Add(this, &CharacterReviveManager::ReviveComplete);
}

void CharacterReviveManager::ReviveButtonActiveControl(bool show, const Ref<Object>& otherObject) {
  reviveButton->SetActive(show);
  // The object is read only when showing, so a withdrawal may come with an empty one. Hiding
  // resets the actor to -1, which SendReviveRaiseEvent takes as nobody.
  actorNumber = show ? otherObject->GetInParents<NetworkView>()->OwnerActor() : -1;
}

void CharacterReviveManager::UseRevive() {
  Log::Info("Oyuncuyu yerden kaldırma işlemi başlatılıyor...");
  reviveButton->SetActive(false);
  SendReviveRaiseEvent();
}

void CharacterReviveManager::SendReviveRaiseEvent() const {
  if (actorNumber <= 0) return;
  Log::Info("{} numaralı oyuncuya kalkması için istek atılıyor...", actorNumber);
  Rooms::RaiseEvent(Coop::kRevive, Rooms::Value::Array(actorNumber), Rooms::To::Actor(actorNumber));
}

void CharacterReviveManager::ReviveComplete(const Rooms::RoomEvent& event) {
  const int actor = event.payload[0].As<int>();
  // Acts only if the payload names this client's actor, and only while there is a character to get
  // up.
  if (actor != Rooms::LocalActor() || !OwnCharacter()) return;
  Log::Info("{} numaralı oyuncu oyuna devam ediyor...", actor);
  OwnCharacter()->StopCrawl();
}

void ReviveHold::Describe(Type<ReviveHold>& type) {
  using Self = ReviveHold;
  KORVAN_FIELD_LIST(type, reviveCompleteTime, reviveSpeed, countText, fillImage)
}

// Serves press, release, disabling and completion alike. Each refills the time, so no progress
// carries over to the next hold. It relies on Wake having saved the configured length in
// reviveTempTime, because reviveCompleteTime itself is counted down.
void ReviveHold::Hold(bool held) {
  isUsing = held;
  reviveCompleteTime = reviveTempTime;
  if (countText) countText->Self().SetActive(held);
  if (fillImage) fillImage->Self().SetActive(held);
}

void ReviveHold::Update() {
  if (!isUsing) return;
  // A larger reviveSpeed makes the hold longer: 5 units at a speed of 2 take 10 seconds.
  reviveCompleteTime -= Time::Delta() / reviveSpeed;
  countText->SetText(CountdownText(reviveCompleteTime));
  // With 2 of 5 units left the image is 1 - 0.4 = 0.6 full.
  if (fillImage) fillImage->SetFill(1 - reviveCompleteTime / reviveTempTime);
  if (reviveCompleteTime <= 0) CompleteRevive();
}

void ReviveHold::CompleteRevive() {
  // Ends the hold before acting on it, so the next Update cannot complete it again.
  Hold(false);
  Revive();
  Log::Info("Oyuncu kaldırma button işlemi tamamlandı.");
}

void CharacterReviveButton::Describe(Type<CharacterReviveButton>& type) {
  type.Base<ReviveHold>().Field("tutorialCompletedEvent", &CharacterReviveButton::tutorialCompletedEvent);
}

void CharacterReviveButton::Revive() {
  CharacterReviveManager::Instance()->UseRevive();
  if (tutorialCompletedEvent) tutorialCompletedEvent->Raise();
}

void CharacterReviveCollider::OnTriggerStay(Collider& other) {
  const Ref<Object> object = other.Self();
  const auto mate = object->GetInParents<CharacterInfoController>();
  // Only the revive object of another player's character counts. The own character and a mate's
  // other colliders are passed over.
  if (!mate || mate->isMine || mate->reviveCollider != object) return;
  // Between two, the button stays with the one it was for.
  if (!touched || object == offered) touched = object;
}

void CharacterReviveCollider::FixedStep() {
  const auto states = CharacterStateManager::Instance();
  // Takes what OnTriggerStay gathered and empties it, so a mate that is no longer touched drops
  // out by the next step.
  Ref<Object> next = std::exchange(touched, {});
  // In any state but Idle the own character can offer nothing, and a standing offer is withdrawn
  // below.
  if (!states || states->currentState != CharacterState::Idle) next = {};
  // Goes on only when the offer changes. With no target the flag decides: a standing offer is
  // withdrawn once, and after that nothing is raised until the next touch.
  if (next ? next == offered : !isOffering) return;
  offered = next;
  isOffering = static_cast<bool>(next);
  CharacterReviveManager::characterReviveButtonEvent(isOffering, offered);
}

void CharacterReSpawnerManager::Describe(Type<CharacterReSpawnerManager>& type) {
  using Self = CharacterReSpawnerManager;
  KORVAN_FIELD_LIST(type, downedPanel, respawnPanel, respawnerCount)
}

void CharacterReSpawnerManager::Wake() {
  if (!Claim()) return;
  CharacterInfoTest::characterStateEvent.Add(
      this, [this](CharacterState state) { downedPanel->SetActive(state == CharacterState::Crawl); });
}

Routine CharacterReSpawnerManager::CountDown() {
  respawnPanel->SetActive(true);
  // The countdown cuts off fractions, so 4.98 seconds left read "04". Starting from one less
  // avoids a flash of "05" in the first frame.
  respawnerCount->SetText(CountdownText(kRespawnSeconds - 1));
  const double endTime = Time::Now() + kRespawnSeconds;
  for (co_await NextFrame(); Time::Now() < endTime; co_await NextFrame()) {
    respawnerCount->SetText(CountdownText(endTime - Time::Now()));
  }
  respawnPanel->SetActive(false);
  // The character may have gone during the wait, so it is looked up only now.
  if (OwnCharacter()) OwnCharacter()->Respawner();
}

void PlayerDamageTransfer::Describe(Type<PlayerDamageTransfer>& type) {
  type.Operation("TransferPlayerDamage", &PlayerDamageTransfer::TransferPlayerDamage);
}

void PlayerDamageTransfer::TransferPlayerDamage(const Rooms::Sender& sender, float damage) {
  // The zombies run on the master, so a blow from any other sender is dropped, as is an amount
  // that fails the credibility check.
  if (sender.wasMaster && IsCredibleDamage(damage)) Self().Send("ReceiveDamage", damage);
}

}  // namespace Korvan
