/*
 * Carries a quest from the giver's trigger to its game and out again. A character standing still
 * raises Description, and an Accept for the quest silences the giver and starts the game. The game
 * ends by Win, Fail or a Reset from elsewhere, all of which pass through Stop. Positions hold the
 * offered quest and switch themselves and their trigger on or off with it.
 */
#include "game/singleplayer/quests/quest.h"

#include <utility>

#include "game/character/scene_locator.h"
#include "game/singleplayer/quests/hud.h"
#include "services/controller/health/health.h"
#include "services/controller/movement/locomotion.h"

namespace Korvan {

using namespace OnlineQuestInformation;
using enum OnlineQuestEventType;

void OwnCharacterTrigger::OnTriggerEnter(Collider& other) {
  Log::Info("{}", other.Self().name);
  if (Locomotion::OwnerOf(other)) Entered();
}

void OwnCharacterTrigger::OnTriggerExit(Collider& other) {
  if (Locomotion::OwnerOf(other)) Left();
}

void OnlineQuest::Describe(Type<OnlineQuest>& type) {
  type.Field("onlineQuestID", &OnlineQuest::onlineQuestID);
}

void OnlineQuest::OnCreate() { OnlineQuestEvent.Add(this, &OnlineQuest::OnlineQuestEventListener); }

void OnlineQuest::OnlineQuestEventListener(OnlineQuestEventType type, Ref<OnlineQuest> quest) {
  // Each quest hears the events of all the others, and an event without a quest matches none. The
  // position is required because both answers use it, as does the game through PositionAs.
  if (quest.Get() != this || !onlineQuestPosition) return;
  if (type == Accept) {
    Log::Info("Görev kabul edildi.");
    onlineQuestPosition->AcceptedQuest();
    game->StartGame(this);
    Log::Info("{}", startLine);
  } else if (type == NotAccept) {
    Log::Info("Görev kabul edilmedi.");
    onlineQuestPosition->ResetPositionInfo();
  }
}

void OnlineQuestGame::Describe(Type<OnlineQuestGame>& type) {
  type.Field("uiManager", &OnlineQuestGame::uiManager);
}

void OnlineQuestGame::OnCreate() {
  OnlineQuestEvent.Add(this, [this](OnlineQuestEventType type, const Ref<OnlineQuest>&) {
    // The event's quest is not compared: a Reset for any quest stops the running game.
    if (type == Reset) Stop();
  });
}

void OnlineQuestGame::StartGame(const Ref<OnlineQuest>& quest) {
  onlineQuest = quest;
  // The quest and the flag are set before Begin, so that a game may already read its position or
  // end there.
  isPlayingQuest = true;
  Log::Info("{} görevi başladı.ID {}", NameOf(quest->onlineQuestType), quest->onlineQuestID);
  Begin();
}

bool OnlineQuestGame::Stop() {
  // The flag is cleared before End runs, so a nested or later call returns false. After a failure,
  // for example, the Reset that follows finds the game stopped and doesn't end it twice.
  if (!std::exchange(isPlayingQuest, false)) return false;
  End();
  return true;
}

void OnlineQuestGame::Win(const OnlineQuestFinish& finish) {
  // End has cleaned up before the listeners hear of the win.
  if (Stop()) OnlineQuestFinishEvent(finish);
}

void OnlineQuestGame::Fail() {
  if (Stop()) OnlineQuestEvent(Failed, onlineQuest);
}

// This replaces the base version, so onEnter is not raised for a quest giver.
void OnlineQuestNPCTrigger::Entered() { Log::Info("Karakter görev alanına girdi."); }

void OnlineQuestNPCTrigger::OnTriggerStay(Collider& other) {
  if (!flag) return;
  const Ref<Locomotion> character = Locomotion::OwnerOf(other);
  if (!character || character->IsMoving()) return;
  // Without this, the description would open again on each further contact while the character
  // stands there.
  flag = false;
  OnlineQuestEvent(Description, onlineQuest);
  Log::Info("Karakter görev alanına girdi. Görev açıklamasına geçiş yapılıyor...");
}

void OnlineQuestNPCTrigger::Left() {
  flag = true;
  // Walking away withdraws the offer, and with the flag set again the next standstill repeats it.
  OnlineQuestEvent(Description, nullptr);
  Log::Info("Karakter görev alanından çıktı.");
}

void OnlineQuestPosition::Describe(Type<OnlineQuestPosition>& type) {
  type.Field("npcTrigger", &OnlineQuestPosition::npcTrigger);
}

void OnlineQuestPosition::LoadQuest(const Ref<OnlineQuest>& quest) {
  isEmpty = !quest;
  // The trigger gets its quest and flag before it is switched on, so its first contact already
  // finds the new offer.
  npcTrigger->onlineQuest = quest;
  npcTrigger->flag = true;
  // This also brings back a trigger that AcceptedQuest had switched off.
  npcTrigger->Self().SetActive(!isEmpty);
  Self().SetActive(!isEmpty);
}

Ref<Object> OwnCharacter() {
  const Ref<QMSceneManager> scene = QMSceneManager::Instance();
  return scene ? scene->characterGameObject : nullptr;
}

bool IsOwnCharacterUp() {
  const Ref<Object> character = OwnCharacter();
  // The character is checked first, as there may be none yet to read the health from.
  return character && character->Get<Health>()->HealthValue() > 0;
}

}  // namespace Korvan
