/*
 * Moves the client between the master server, lobbies and rooms, and keeps the list of players in
 * the room. The calls check the state and send a request; the relay's answers then change the
 * state and raise the callbacks. A join goes through Joining to InRoom or back, and a departure
 * through Leaving to ReturnToMaster, which also sends a join that was queued meanwhile. Players
 * stay in ascending order of actor, and the first of them is the master.
 */
#include <algorithm>

#include "services/rooms/session.h"

namespace Korvan::Rooms {
namespace {

bool IsOutside() { return session.state == State::OnMaster; }

// With the local player as it is now.
bool SendJoin(Request join, std::string_view call) {
  // Callers leave self empty; it is filled in here, so a queued join carries the player as of its
  // sending.
  const auto introduce = [](auto& request) {
    if constexpr (requires { request.self; }) request.self = localPlayer;
  };
  std::visit(introduce, join);
  if (!Send(join, call)) return false;
  session.join = std::move(join);
  session.state = State::Joining;
  return true;
}

// While leaving, one join can be queued, and true then means queued, not sent. A second one fails
// with a warning.
bool RequestJoin(Request join, std::string_view call) {
  if (session.state != State::Leaving || session.join)
    return Expect(IsOutside(), call) && SendJoin(join, call);
  session.join = std::move(join);
  return true;
}

// A join that waited goes out first, so that the callbacks find the client on its way.
void ReturnToMaster() {
  Stay stay = std::exchange(session.stay, {});
  session.state = State::OnMaster;
  if (auto join = std::exchange(session.join, {})) SendJoin(*join, "a queued join");
  // A join that was called off never filled the room, so it ends without LeftRoom.
  if (!stay.End()) return;
  On::LeftRoom.event();
  // The LeftRoom handler may have disconnected.
  if (IsConnected()) On::ConnectedToMaster.event();
}

// Gaps are allowed, repeats are not: after actor 3, both 4 and 7 pass, but 3 throws.
void RequireNext(int actor, int before) {
  if (actor <= before || actor > kMaxActor) throw DataError("actors out of order");
}

}  // namespace

// Tells whether the stay had reached a room, which shows in its players, as a room without any is
// refused on joining.
bool Stay::End() {
  localPlayer.actor = -1;
  for (const Write& write : writes) write.done.Resolve(false);
  return !room.players.empty();
}

bool IsOnMasterServer() { return IsOutside() && !session.lobby; }
bool InLobby() { return IsOutside() && session.lobby; }
// Also true for a join that is queued while the client is still leaving.
bool IsJoining() { return session.join.has_value(); }
bool InRoom() { return session.state == State::InRoom; }
bool IsMaster() { return InRoom() && LocalActor() == MasterActor(); }
int LocalActor() { return InRoom() ? localPlayer.actor : -1; }
// The list can't be empty in a room, because Departed refuses to remove the local player.
int MasterActor() { return InRoom() ? Players().front().actor : -1; }
const Player* FindPlayer(int actor) { return InRoom() ? Member(actor) : nullptr; }

const Room& CurrentRoom() {
  static const Room none;
  return InRoom() ? session.stay.room : none;
}

const std::string& LobbyName() {
  static const std::string none;
  return session.lobby ? *session.lobby : none;
}

// The pointer holds only until a player enters or departs, as both change the vector.
Player* Member(int actor) {
  std::vector<Player>& players = session.stay.room.players;
  const auto found = std::ranges::find(players, actor, &Player::actor);
  return found == players.end() ? nullptr : &*found;
}

bool JoinLobby(const std::string& name) {
  return Expect(IsOutside(), "JoinLobby") && Send(Up::EnterLobby{name}, "JoinLobby");
}

bool LeaveLobby() { return Expect(IsOutside(), "LeaveLobby") && Send(Up::EnterLobby{}, "LeaveLobby"); }

bool FindFriends(const std::vector<std::string>& userIds) {
  return Expect(IsOutside(), "FindFriends") && Send(Up::FindFriends{userIds}, "FindFriends");
}

bool CreateRoom(const std::string& name, const RoomOptions& options,
                const std::optional<std::string>& lobby) {
  return RequestJoin(Up::Create{{}, name, options, lobby}, "CreateRoom");
}

bool JoinRoom(const std::string& name) { return RequestJoin(Up::Join{{}, name}, "JoinRoom"); }

bool JoinRandom(const Properties& expected, int maxPlayers) {
  return RequestJoin(Up::JoinRandom{{}, expected, maxPlayers}, "JoinRandom");
}

// Also calls off a join that is under way or queued.
bool LeaveRoom() {
  if (!Expect(InRoom() || IsJoining(), "LeaveRoom")) return false;
  session.join.reset();
  // Otherwise the relay's answer could sit in the inbox until the scene had loaded.
  session.awaitedScene.reset();
  // If the client was already leaving, only the queued join is dropped and no second Leave goes
  // out.
  return std::exchange(session.state, State::Leaving) == State::Leaving || Send(Up::Leave{}, "LeaveRoom");
}

bool Kick(int actor) {
  return Expect(IsMaster() && FindPlayer(actor), "Kick") && Send(Up::Kick{actor}, "Kick");
}

void Handle(const Down::EnteredLobby& entered) {
  // Switching from one lobby to another raises JoinedLobby alone, without LeftLobby.
  const bool wasInOne = std::exchange(session.lobby, entered.name).has_value();
  if (entered.name) return On::JoinedLobby.event();
  if (wasInOne) On::LeftLobby.event();
}

void Handle(const Down::RoomList& list) {
  if (session.lobby) On::RoomList.event(list.rooms);
}

void Handle(const Down::Friends& friends) { On::FriendsFound.event(friends.online); }

void Handle(const Down::Joined& joined) {
  session.lobby.reset();
  // The join was called off in the meantime, and the client waits for Left.
  if (session.state != State::Joining) return;
  int actor = 0;
  // The local player must be the last: with actors 2, 5 and 9, this client is 9 and the master is
  // 2.
  for (const Player& player : joined.room.players) {
    RequireNext(player.actor, actor);
    actor = player.actor;
  }
  if (actor == 0) throw DataError("a room without players");

  // The join is there to dereference, since SendJoin sets it together with Joining and LeaveRoom
  // clears it only on the way to Leaving.
  const bool created = std::holds_alternative<Up::Create>(*std::exchange(session.join, {}));
  session.state = State::InRoom;
  session.stay = {.room = joined.room, .clock = {Time::RealNow(), joined.roomClock}};
  session.nextPing = 0;
  localPlayer.actor = lastActor = actor;
  *Member(actor) = localPlayer;
  // Gets the relay's copy of the local player, because the one in the stay has just been
  // overwritten with localPlayer.
  CatchUp(joined.room.players.back());
  if (created) On::CreatedRoom.event();
  // The CreatedRoom handler may have left already.
  if (InRoom()) On::JoinedRoom.event();
}

void Handle(const Down::Refused& refused) {
  // The join that was called off has failed, so no Left will come.
  if (session.state == State::Leaving) return ReturnToMaster();
  if (session.state != State::Joining) return;
  // State and join are settled before the callback, so its handler can ask for another room at
  // once.
  session.state = State::OnMaster;
  const Request join = *std::exchange(session.join, {});
  const auto& callback = std::holds_alternative<Up::Create>(join) ? On::CreateRoomFailed
                         : std::holds_alternative<Up::Join>(join) ? On::JoinRoomFailed
                                                                  : On::JoinRandomFailed;
  callback.event(refused.failure);
}

void Handle(const Down::Left&) {
  if (InRoom() || session.state == State::Leaving) ReturnToMaster();
}

void HandleInRoom(const Down::Entered& entered) {
  RequireNext(entered.player.actor, Players().back().actor);
  session.stay.room.players.push_back(entered.player);
  On::PlayerEntered.event(entered.player);
}

void HandleInRoom(const Down::Departed& departed) {
  if (!Member(departed.actor) || departed.actor == LocalActor()) throw DataError("an impossible departure");
  const Player leaver = *Member(departed.actor);
  // Has to be read before the removal, after which the front is the next master: when 2 leaves 2,
  // 5 and 9, that is 5.
  const bool wasMaster = leaver.actor == MasterActor();
  std::erase_if(session.stay.room.players,
                [&](const Player& player) { return player.actor == leaver.actor; });
  if (CurrentRoom().cleanUpOnLeave) DestroyViewsOf(leaver.actor);
  On::PlayerLeft.event(leaver);
  // Passes a copy, since a handler may change the list that holds the original.
  if (wasMaster && InRoom()) On::MasterSwitched.event(Player(Players().front()));
}

}  // namespace Korvan::Rooms
