/*
 * Holds a client's records of a deathmatch: the players by actor number, their teams, and the
 * start and end on the room's clock. Start announces the local player. The master then gives
 * newcomers a team through AssignTeam and sends the times through StartGame, and the message
 * handlers feed both back into SetTeam and SetTimes. Update compares the clock with the deadlines,
 * first for the wait and then for the match. Outcomes are raised as static events, to which the
 * HUD and the controller itself subscribe.
 */
#include "game/multiplayer/deathmatch/controller.h"

#include <algorithm>
#include <utility>

#include "engine/core/random.h"
#include "game/backend/data/saved/identity.h"
#include "game/backend/data/saved/standing.h"
#include "game/backend/json_text.h"
#include "game/multiplayer/deathmatch/hud.h"
#include "game/multiplayer/deathmatch/team_damage.h"
#include "game/shell/constants.h"
#include "game/shell/flow/change_scene.h"
#include "services/controller_network/spawn_manager.h"

namespace Korvan {
namespace {

using namespace DeathMatch;

constexpr float kStartWait = 30, kCountdown = 5, kPlayTime = 180;
// The room is hidden for the last minute, and two minutes after this client's start at the latest.
constexpr float kLastMinute = 60, kLongestVisible = 120;
constexpr float kNoticeSeconds = 2;
constexpr float kFurthestTime = 1e9;

float ClockNow() { return static_cast<float>(Rooms::Clock()); }

// Seconds until the room is hidden, given the seconds left to play. At a regular start 180 remain,
// which gives 120 and leaves the last minute hidden. One who joins with 90 left gets 30, and with
// 45 left gets 0.
float HidingDelay(float remaining) {
  if (remaining < kLastMinute) return 0;
  if (remaining < kLongestVisible) return remaining - kLastMinute;
  return kLongestVisible;
}

void CopyCounts(const Rooms::Player& player, DeathMatchPlayerInfo& info) {
  info.killCount = player.properties.Get(kKills, 0);
  info.dieCount = player.properties.Get(kDeaths, 0);
}

}  // namespace

void DeathMatchController::Describe(Type<DeathMatchController>& type) {
  using Self = DeathMatchController;
  KORVAN_FIELD_LIST(type, characterSpawnManager, DMUIManager, connectionLost, playerDatas,
                    startGameTimerValue, endGameTimerValue)
  type.Operation("GotoMenu", &Self::GotoMenu)
      .Operation("EndGameEventInvoke", &Self::EndGameEventInvoke)
      .Operation("FeedIntegrationDataPrint", &Self::FeedIntegrationDataPrint);
}

void DeathMatchController::Wake() {
  using Self = DeathMatchController;
  // The exchange makes this the current instance before the previous one is destroyed.
  Destroy(std::exchange(instance, this));
  // These containers are static and outlive a scene, so entries of an earlier match have to be
  // dropped here.
  DeathMatchIntegration::attackerObjects.clear();
  DeathMatchIntegration::playersTeams.clear();
  OnPlayerDisconnect.Add(this, &Self::PlayerExitGame);
  OnPlayerDataUpdate.Add(this, &Self::PlayerDataUpdate);
  GameStart.Add(this, &Self::MasterCloseRoomVisibility);
  EndGameEvent.Add(this, [this] { FinishGame(); });
  Rooms::On::LeftRoom.Add(this, &Self::OnRoomLost);
  DeathMatchIntegration::FeedIntegrationDataEvent.Add(this, &Self::FeedIntegrationData);
  DeathMatchIntegration::FeedIntegrationDataEvent();
}

void DeathMatchController::Start() {
  if (!Rooms::InRoom()) return OnRoomLost();
  // Must precede the calls of myplayerInfo below, which look the record up by this number.
  localActor = Rooms::LocalActor();
  // The master draws its own team at random. Everybody else starts without one and gets it from
  // AssignTeam.
  Store({.username = Rooms::LocalPlayer().nickName,
         .idnumber = Database::IdNumber.Get(),
         .profileIcon = Database::CurrentIcon.Get(),
         .actorId = localActor,
         .teamId = Rooms::IsMaster() ? Random::Range(kRed, kBlue + 1) : kNoTeam});
  // The master's team goes with it: one who reached the map first learns it from no other message.
  Rooms::RaiseEvent(kNewPlayer, Rooms::Value::Array(Utils::ToJson(myplayerInfo())), Rooms::To::Others());
  // The others spawn later, when the message with their team arrives.
  if (!Rooms::IsMaster()) return;
  MasterSetTimer();
  SpawnInTeam();
}

void DeathMatchController::Update() {
  if (isWaitingTimer && !isGameStart && Rooms::Clock() >= isWaitingTimerValue) {
    // Cleared before the check, so that the deadline is judged once and not in every following
    // frame.
    isWaitingTimer = false;
    if (GameStartControl()) return StartGame();
    Log::Error("[DMH] Oyun başlamaya uygun değil");
    EndGameEvent(EndStatus::NotStarted);
  }
  if (isGameStart && !isEndGame && Rooms::Clock() > endGameTimerValue) {
    Log::Error("[DMH] Oyun bitti");
    // Set before the event, so that the next frame does not raise it again.
    isEndGame = true;
    EndGameEvent(EndStatus::Finished);
  }
}

bool DeathMatchController::isGamePlaying() const {
  // Both limits are excluded. Until the times are known both are 0, and no clock value lies
  // between them, so the match does not count as playing.
  return Rooms::Clock() > startGameTimerValue && Rooms::Clock() < endGameTimerValue;
}

int DeathMatchController::TeamSize(int team) const {
  return static_cast<int>(
      std::ranges::count_if(playerDatas, [team](const auto& entry) { return entry.second.teamId == team; }));
}

int DeathMatchController::TeamScore(int team) {
  return Rooms::CurrentRoom().properties.Get(team == kRed ? kRedScore : kBlueScore, 0);
}

// The team is settled in order of precedence: an assignment from the master, then the stored
// record, then the incoming one. If actor 4 was assigned blue and its own record arrives with no
// team, it stays blue. The counts come from the player's room properties while that player can be
// found.
DeathMatchPlayerInfo& DeathMatchController::Store(DeathMatchPlayerInfo info) {
  DeathMatchPlayerInfo& record = playerDatas[info.actorId];
  if (record.teamId != kNoTeam) info.teamId = record.teamId;
  if (const int* team = assignedTeams.Find(info.actorId)) info.teamId = *team;
  if (const Rooms::Player* player = Rooms::FindPlayer(info.actorId)) CopyCounts(*player, info);
  // The character is not among the fields sent as JSON, so replacing the record without this line
  // would lose the reference.
  info.characterObj = record.characterObj;
  record = std::move(info);
  DeathMatchIntegration::FeedIntegrationDataEvent();
  return record;
}

void DeathMatchController::SetTeam(int actor, int team) {
  // Remembered before the lookup, so that Store can apply the team if the record arrives only
  // later.
  assignedTeams[actor] = team;
  DeathMatchPlayerInfo* record = playerDatas.Find(actor);
  if (!record) return Log::Error("[DMH] Oyuncu bilgisi yok actorId: {0}", actor);
  record->teamId = team;
  DeathMatchIntegration::FeedIntegrationDataEvent();
}

void DeathMatchController::SpawnInTeam() {
  // Set before the activation, so that the spawn manager starts with the right group.
  characterSpawnManager->spawnPointGroup = myplayerInfo().teamId;
  characterSpawnManager->Self().SetActive(true);
}

// Needs a stored record for the actor, since the log below looks it up with At. With two reds and
// one blue the newcomer becomes blue; on a tie it becomes red. A player who already has an
// assignment keeps it and is only told again.
void DeathMatchController::AssignTeam(int actor) {
  const int* assigned = assignedTeams.Find(actor);
  const int team = assigned ? *assigned : TeamSize(kRed) > TeamSize(kBlue) ? kBlue : kRed;
  // At once, so that the next newcomer is counted with this one.
  SetTeam(actor, team);

  // JoinTeam reads this list by position: actor, team, whether the times are known, whether the
  // countdown runs. The start and end follow at positions 4 and 5 only if the third entry is true.
  Rooms::Value::List payload{actor, team, isGameStart, isStartWaiter};
  if (isGameStart) {
    payload.insert(payload.end(), {startGameTimerValue, endGameTimerValue});
    Log::Error("[DMH] Oyun başladığı için oyuncuya tüm bilgiler aktarılıyor data: {}",
               ToJson(payload).Dump());
  }
  // The master has to receive this too, since its own handler checks whether both teams are now
  // filled and starts the match.
  Rooms::RaiseEvent(kTeam, payload, Rooms::To::All());
  Log::Error("[DMH] Master send player team info to actorId: {0} username: {1} team: {2}", actor,
             playerDatas.At(actor).username, team);
}

void DeathMatchController::TakeOver() {
  // The old master's deadline was local to it, so the wait begins anew with the full 30 seconds.
  // If the times are already known, Update ignores it.
  MasterSetTimer();
  // AssignTeam changes records but neither adds nor removes any, so the loop's iteration stays
  // valid.
  for (const auto& [actor, record] : playerDatas) {
    if (record.teamId == kNoTeam) AssignTeam(actor);
  }
}

void DeathMatchController::SetTimes(float start, float end, bool countingDown) {
  // They come from a peer, and the HUD shows them as whole seconds.
  startGameTimerValue = std::clamp(start, -kFurthestTime, kFurthestTime);
  endGameTimerValue = std::clamp(end, -kFurthestTime, kFurthestTime);
  isGameStart = true;
  isStartWaiter = countingDown;
}

void DeathMatchController::MasterSetTimer() {
  isWaitingTimerValue = ClockNow() + kStartWait;
  isWaitingTimer = true;
}

bool DeathMatchController::GameStartControl() const {
  return !isGameStart && TeamSize(kRed) > 0 && TeamSize(kBlue) > 0;
}

bool DeathMatchController::GameEndControl() const {
  const int red = TeamSize(kRed), blue = TeamSize(kBlue);
  // One who has no team yet may still fill the empty one.
  const bool allHaveTeams = Rooms::PlayerCount() <= red + blue;
  // With three in the room, two red and none blue, the third has no team yet and the match goes
  // on. Once that player leaves, two are present, both have teams, and the match ends.
  return Rooms::PlayerCount() <= 1 || ((red == 0 || blue == 0) && allHaveTeams);
}

void DeathMatchController::StartGame() {
  // Counting down from now, or a newcomer who is answered before the event returns would miss the start.
  SetTimes(ClockNow() + kCountdown, ClockNow() + (kCountdown + kPlayTime), /*countingDown=*/true);
  Rooms::RaiseEvent(kTimes, Rooms::Value::Array(startGameTimerValue, endGameTimerValue), Rooms::To::All());
  Log::Error("[DMH] Master Send Start Game Event");
}

void DeathMatchController::PlayerExitGame(const Rooms::Player& player) {
  // Erased before the check below, which would otherwise still count the player in a team.
  playerDatas.Erase(player.actor);
  DeathMatchIntegration::FeedIntegrationDataEvent();
  if (GameEndControl()) EndGameEvent(EndStatus::Finished);
}

void DeathMatchController::PlayerDataUpdate(const Rooms::Player& player) {
  DeathMatchPlayerInfo* record = playerDatas.Find(player.actor);
  if (!record) return Log::Error("[DMH] Player cant find Player.ActorNumber:{0}", player.actor);
  // The teams stay as they were, so no integration event is needed.
  CopyCounts(player, *record);
}

void DeathMatchController::FeedIntegrationData() {
  // Rebuilt from the records instead of patched, so that players who have left disappear from it.
  DeathMatchIntegration::playersTeams.clear();
  for (const auto& [actor, record] : playerDatas) DeathMatchIntegration::playersTeams[actor] = record.teamId;
  Log::Error("[DMH] FeedIntegrationData()");
}

void DeathMatchController::FeedIntegrationDataPrint() const {
  Log::Error("[DMH] Feead Data : {}", Utils::ToJson(DeathMatchIntegration::playersTeams));
}

void DeathMatchController::MasterCloseRoomVisibility() {
  // Scheduled on each client. CloseRoom asks who is master only when the delay is over, so a
  // master who took over in the meantime still hides the room.
  After(HidingDelay(endGameTimerValue - ClockNow()), [this] { CloseRoom(); });
}

void DeathMatchController::CloseRoom() {
  if (Rooms::IsMaster()) Rooms::SetVisible(false);
}

void DeathMatchController::FinishGame() {
  CloseRoom();
  // The last screen stays, whatever becomes of the room.
  Rooms::On::LeftRoom.Remove(this);
}

void DeathMatchController::OnRoomLost() {
  connectionLost->SetActive(true);
  After(kNoticeSeconds, [this] { GotoMenu(); });
}

void DeathMatchController::GotoMenu() {
  // Removed before disconnecting, or leaving on purpose would bring up the connection-lost notice
  // and a second return to the menu.
  Rooms::On::LeftRoom.Remove(this);
  if (Rooms::IsConnected()) Rooms::Disconnect();
  ChangeScene(Constants::Menu, /*online=*/true);
}

void DeathMatchPhotonCallbacks::Wake() {
  using Match = DeathMatchController;
  Rooms::On::MasterSwitched.Add(this, [] {
    if (Rooms::IsMaster()) Match::Instance()->TakeOver();
  });
  Rooms::On::PlayerLeft.Add(this, [](const Rooms::Player& player) { Match::OnPlayerDisconnect(player); });
  Rooms::On::RoomProperties.Add(this, [] { Match::OnRoomUpdate(); });
  Rooms::On::PlayerProperties.Add(this, [](const Rooms::Player& player, const Rooms::Properties& changes) {
    Match::OnPlayerDataUpdate(player);
    Log::Error("[DMH] Player[{0}] poperties update kill: {1} death: {2} changedProperties:{3}",
               player.nickName, player.properties.Get(kKills, 0), player.properties.Get(kDeaths, 0),
               changes.Dump());
  });
}

}  // namespace Korvan
