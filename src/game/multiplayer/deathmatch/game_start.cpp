/*
 * Exchanges the messages that introduce players to each other, and ends the countdown. A
 * newcomer's kNewPlayer is answered by the others with their own records in kOldPlayer, and by the
 * master with a team in kTeam, on which the newcomer spawns. When a team message finds both teams
 * filled, the master starts the match; kTimes then sets the countdown, and Update raises GameStart
 * when it is over.
 */
#include <optional>

#include "game/backend/json_text.h"
#include "game/multiplayer/deathmatch/controller.h"

namespace Korvan::Systems::DeathMatch {
namespace {

using namespace Korvan::DeathMatch;
using Match = DeathMatchController;

// A player speaks only for itself.
std::optional<DeathMatchPlayerInfo> SendersRecord(const Rooms::RoomEvent& event) {
  auto record = Utils::FromJson<DeathMatchPlayerInfo>(event.payload[0].As<std::string>());
  // A record for actor 5 sent by actor 3 is dropped, as is text that does not parse; both leave
  // the same warning.
  if (record && record->actorId == event.sender.actor) return record;
  Log::Warning("Actor {} sent a record that is not its own", event.sender.actor);
  return {};
}

void NewPlayerInfo(const Rooms::RoomEvent& event) {
  Log::Error("SpawnCharacterName()");
  const auto record = SendersRecord(event);
  if (!record) return;
  const auto match = Match::Instance();
  // Must come before AssignTeam, which needs the newcomer's record.
  match->Store(*record);

  const std::string own = Utils::ToJson(match->myplayerInfo());
  Log::Error("[DMH] send my player to New player myData: {}", own);
  // Goes to the newcomer alone, and carries this player's team if it has one.
  Rooms::RaiseEvent(kOldPlayer, Rooms::Value::Array(own), Rooms::To::Actor(record->actorId));
  if (Rooms::IsMaster()) match->AssignTeam(record->actorId);
}

void OldPlayerInfo(const Rooms::RoomEvent& event) {
  const auto record = SendersRecord(event);
  if (!record) return;
  const auto match = Match::Instance();
  // One who announced itself before this master was listening has had no answer.
  if (match->Store(*record).teamId == kNoTeam && Rooms::IsMaster()) match->AssignTeam(record->actorId);
}

void JoinTeam(Match& match, const Rooms::Value& payload) {
  match.SpawnInTeam();
  const DeathMatchPlayerInfo& own = match.myplayerInfo();
  Log::Error("[DMH] actorId: {0} username: {1} team: {2}", own.actorId, own.username, own.teamId);
  Log::Error("[DMH] NewPlayerTeamInfo event data: {}", ToJson(payload).Dump());
  // Without known times the payload ends after four entries, so positions 4 and 5 must not be
  // read.
  if (!payload[2].As<bool>()) return;

  match.SetTimes(payload[4].As<float>(), payload[5].As<float>(), payload[3].As<bool>());
  // During the countdown only the first event is raised here, and Update raises the second. In a
  // running match both come at once, and after its end neither does.
  if (match.isStartWaiter || match.isGamePlaying()) Match::GameReadyStart();
  if (!match.isStartWaiter && match.isGamePlaying()) Match::GameStart();
}

void NewPlayerTeamInfo(const Rooms::RoomEvent& event) {
  const auto match = Match::Instance();
  const int actor = event.payload[0].As<int>();
  match->SetTeam(actor, event.payload[1].As<int>());
  if (actor == Rooms::LocalActor()) JoinTeam(*match, event.payload);
  // StartGame marks the times as known at once, so later team messages fail this check and do not
  // start the match again.
  if (Rooms::IsMaster() && match->GameStartControl()) match->StartGame();
}

void StartGameListener(const Rooms::RoomEvent& event) {
  Match::Instance()->SetTimes(event.payload[0].As<float>(), event.payload[1].As<float>(),
                              /*countingDown=*/true);
  Match::GameReadyStart();
  Log::Error("[DMH] All Players Listen Start Game Event");
}

}  // namespace

void DeathMatchGameStart::Wake() {
  Rooms::OnEvent(kNewPlayer).Add(this, NewPlayerInfo);
  Rooms::OnEvent(kOldPlayer).Add(this, OldPlayerInfo);
  Rooms::OnMasterEvent(kTeam).Add(this, NewPlayerTeamInfo);
  Rooms::OnMasterEvent(kTimes).Add(this, StartGameListener);
}

void DeathMatchGameStart::Update() {
  const auto match = Match::Instance();
  if (!match->isStartWaiter || Rooms::Clock() <= match->startGameTimerValue) return;
  Log::Error("[DMH] Oyun başladı");
  // Cleared before the event, so that the start is announced once.
  match->isStartWaiter = false;
  Match::GameStart();
}

}  // namespace Korvan::Systems::DeathMatch
