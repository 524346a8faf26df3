/*
 * Runs a character's part in a match. A character writes itself into its owner's record and shows
 * its side by name tag and outline. The player's own character also listens for damage: health at
 * zero raises Match::OnPlayerDie, starts the die ability and books a respawn. PlayerDie answers
 * that call by raising the properties of players and room, while PlayerDieListener answers the
 * room event and raises the counts in this client's records.
 */
#include "game/multiplayer/deathmatch/kills.h"

#include <climits>
#include <utility>

#include "engine/render/mesh_renderer.h"
#include "game/character/definitions/characters.h"
#include "game/character/saved/saved_characters.h"
#include "game/multiplayer/deathmatch/controller.h"
#include "game/multiplayer/deathmatch/hud.h"
#include "game/multiplayer/deathmatch/team_damage.h"
#include "game/multiplayer/session/name_tags.h"
#include "services/controller/health/health.h"
#include "services/controller/health/health_events.h"
#include "services/controller/movement/abilities.h"
#include "services/controller/movement/respawner.h"

namespace Korvan {
namespace {

using namespace DeathMatch;
using Match = DeathMatchController;

constexpr Color kTeamMateOutline = Color::Bytes(33, 207, 40), kEnemyOutline = Color::Bytes(207, 46, 40);

// Searches the records for the one that SetViewId gave this character. The null test keeps a
// missing attacker from matching a record whose character has not arrived yet, which holds a null
// as well.
int ActorOf(const Ref<Object>& character) {
  for (const auto& [actor, record] : Match::Instance()->playerDatas) {
    if (character && record.characterObj == character) return actor;
  }
  return kNobody;
}

// The death is counted before the killer is looked up, so it stands even when there is none. With
// kNobody as the attacker, neither a kill nor a team point follows.
void PlayerDie(int myId, int attackerId) {
  Rooms::IncrementPlayerProperty(myId, kDeaths);
  const DeathMatchPlayerInfo* killer = Match::Instance()->playerDatas.Find(attackerId);
  if (!killer) return;
  Rooms::IncrementPlayerProperty(attackerId, kKills);
  Rooms::IncrementRoomProperty(killer->teamId == kRed ? kRedScore : kBlueScore);
}

// A count is a peer's property, and may be anything.
void CountUp(int& count) {
  // Adding one to INT_MAX would be undefined behaviour, so a count stays there.
  if (count < INT_MAX) ++count;
}

void PlayerDieListener(const Rooms::RoomEvent& event) {
  const int victimId = event.payload[0].As<int>();
  // A client may report only its own death, so the victim in the payload has to be the sender.
  if (victimId != event.sender.actor)
    return Log::Warning("Actor {} told of another's death", event.sender.actor);
  const auto match = Match::Instance();
  DeathMatchPlayerInfo* victim = match->playerDatas.Find(victimId);
  DeathMatchPlayerInfo* attacker = match->playerDatas.Find(event.payload[1].As<int>());
  if (!victim) return Log::Error("[DMH] Died player data mising on dict ");
  if (!attacker) return Log::Error("[DMH] Attacker player data mising on dict ");
  // Both records are known to exist by now, so the two counts change together or not at all.
  CountUp(attacker->killCount);
  CountUp(victim->dieCount);
  match->DMUIManager->OnScoreChanged();
  Log::Error("[DMH] OnPlayer Die {} kill {}", attacker->username, victim->username);
}

}  // namespace

void DeathMatchCharacter::Start() {
  phView = Get<NetworkView>();
  if (phView->IsMine()) StartOwn();
  const int owner = phView->OwnerActor();
  Log::Error("[DMH] phView.Owner.ActorNumber: {0}   phView.OwnerActorNr: {1}", owner, owner);
  // A missing record is only logged. SetViewId then does nothing, and gets another try when
  // FeedIntegrationDataEvent fires.
  if (!Match::Instance()->playerDatas.Contains(owner)) Log::Error("[DMH] Oyuncu bilgisi yok");
  SetViewId();
  // The character comes from the master and the record from its owner, in either order.
  DeathMatchIntegration::FeedIntegrationDataEvent.Add(this, &DeathMatchCharacter::SetViewId);
}

// Runs on the owner's client alone. OnDamage is subscribed here and nowhere else, so the deaths
// and respawns below are handled only for the player's own character.
void DeathMatchCharacter::StartOwn() {
  DeathMatchIntegration::myGameObject = Self();
  const auto respawner = Get<Korvan::Respawner>();
  // The group must be set before Respawn, because team numbers are also the groups of the spawn
  // points.
  respawner->group = Match::Instance()->myplayerInfo().teamId;
  respawner->Respawn();
  Events::OnHealthDamage.Of(Self()).Add(this, &DeathMatchCharacter::OnDamage);
}

// May run several times for one character, so it writes the same values again rather than adding
// to them, and SetOutline reuses an outline that is already there. The own character stops after
// the record and gets neither tag nor outline.
void DeathMatchCharacter::SetViewId() {
  const auto match = Match::Instance();
  DeathMatchPlayerInfo* record = match->playerDatas.Find(phView->OwnerActor());
  if (!record) return;
  record->playerViewId = phView->ViewId();
  record->characterObj = Self();
  if (phView->IsMine()) return;

  const bool teamMate = record->teamId == match->myplayerInfo().teamId;
  if (const auto tag = Get<NameSyncer>()) tag->OpenCloseMyTitle(teamMate);
  SetOutline(teamMate);
}

void DeathMatchCharacter::SetOutline(bool teamMate) {
  const auto outline = Self().GetOrAdd<Outline>();
  outline->width = 8;
  outline->color = teamMate ? kTeamMateOutline : kEnemyOutline;
  outline->mode = teamMate ? Outline::Mode::ThroughWalls : Outline::Mode::Visible;
}

void DeathMatchCharacter::OnDamage(float /*amount*/, Vec3 /*position*/, Vec3 /*force*/, Ref<Object> attacker,
                                   Ref<Collider> collider) {
  Log::Error("Hasar aldım : actacker: {} collider: {}", attacker ? attacker->name : "",
             collider ? collider->Self().name : "");
  // Several hits can land once health is gone. The first finds dead false, sets it and goes on;
  // the next finds it true and returns, so one death is reported once. While health is above zero
  // the flag is not touched.
  if (Get<Health>()->HealthValue() > 0 || std::exchange(dead, true)) return;
  Match::OnPlayerDie(phView->OwnerActor(), ActorOf(attacker));
  Get<DieAbility>()->TryStart(/*ignorePriority=*/true);
  After(kRespawnSeconds, [this] { Respawner(); });
}

void DeathMatchCharacter::Respawner() {
  dead = false;
  // The qualified name is needed: inside this class, plain Respawner is the method.
  Get<Korvan::Respawner>()->Respawn();
  const auto& saved = CharacterRuntimeItemInfoManager::Instance();
  Get<Health>()->Heal(CharacterInfoSystem::MaxHealth(saved->CurrentKey(), saved->CurrentAbilityLevel()));
}

void Systems::DeathMatch::DeathMatchPlayerInteractions::Wake() {
  Match::OnPlayerDie.Add(this, PlayerDie);
  Rooms::OnEvent(kPlayerDied).Add(this, PlayerDieListener);
}

}  // namespace Korvan
