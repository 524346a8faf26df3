/*
 * Greets clients, seats them in rooms and hands what they send inside a room to that room.
 * Received charges each message, decodes it and picks a Handle overload by the request's type; a
 * DataError thrown on the way costs the client its link. Rooms keep pointers to links and clients
 * keep pointers to rooms, so Seat and Unseat change both sides together. Changes only mark a
 * lobby, and Tidy later sends its list. No lock guards this state.
 */
#include "server/relay/relay.h"

#include <algorithm>

#include "engine/core/log.h"
#include "server/names.h"
#include "services/settings/secrets.h"

namespace Korvan::Rooms {
namespace {

// Real seconds, at any speed: a seat held without the key keeps a player out.
constexpr double kSecondsToSayHello = 5;
// Some twenty times what a master with forty zombies sends.
constexpr double kBytesASecond = 160 << 10, kBytesAMessage = 64, kBurstSeconds = 8;

void RequireNoRoom(const LiveRoom* room) {
  if (room) throw DataError("a request for the master server from inside a room");
}

}  // namespace

void Relay::Opened(Link& link) {
  // A challenge that isn't empty marks a client that has yet to be greeted.
  const Client& client = clients[&link] = {.link = &link, .challenge = RandomHex(16), .openedAt = real};
  client.Send(Down::Challenge{client.challenge});
}

void Relay::Received(Link& link, std::string_view message) {
  const auto found = clients.find(&link);
  if (found == clients.end()) return;
  Client& client = found->second;
  try {
    // Paid before decoding, so a malformed message counts too.
    Charge(client, message.size());
    Request request = DecodeRequest(message);
    if (client.challenge.empty()) {
      std::visit([&](auto& each) { Handle(client, std::move(each)); }, request);
    } else if (const auto* hello = std::get_if<Up::Hello>(&request)) {
      Greet(client, *hello);
    } else {
      throw DataError("a request before its hello");
    }
  } catch (const DataError& error) {
    Log::Warning("The relay drops a client for {}", error.what());
    // This erases the entry behind `client`, so nothing may use that reference afterwards.
    Drop(link, DisconnectCause::BrokeProtocol);
  }
}

void Relay::Closed(Link& link, DisconnectCause) {
  const auto found = clients.find(&link);
  if (found == clients.end()) return;
  // The room must let go of the link before the entry goes. Only greeted clients were counted,
  // hence the test of the challenge.
  Unseat(found->second);
  if (found->second.challenge.empty()) --playersOnline;
  clients.erase(found);
}

void Relay::Drop(Link& link, DisconnectCause cause) {
  // The entry goes first, so a further Closed for the same link finds nothing and returns.
  Closed(link, cause);
  link.Close(cause);
}

void Relay::Charge(Client& client, std::size_t bytes) const {
  // Each message moves paidUntil on by its cost: 1000 bytes cost 1064 / 163840, about 0.0065
  // seconds. Idle time earns no credit, since the sum starts no earlier than Now(). At speed 1 a
  // client may run 8 seconds ahead, which is 1310720 bytes at once. Both sides are on the rooms'
  // time, so a faster clock allows proportionally more.
  client.paidUntil =
      std::max(client.paidUntil, Now()) + (static_cast<double>(bytes) + kBytesAMessage) / kBytesASecond;
  if (client.paidUntil > Now() + kBurstSeconds * std::max(speed, 1.0)) throw DataError("flooding");
}

void Relay::Tidy() {
  // Several changes to one lobby since the last call give one list. The set is emptied before
  // sending, so later marks wait for the next call.
  for (const LobbyKey& lobby : std::exchange(changedLobbies, {})) {
    const std::string list = RoomList(lobby);
    for (const auto& [link, client] : clients) {
      // An empty optional equals no name, not even "", so clients in a room or outside any lobby
      // get nothing.
      if (client.lobby == lobby.second && client.partition == lobby.first)
        link->Send(list, Delivery::Reliable);
    }
  }

  if (real < sweptAt + 1) return;
  sweptAt = real;
  // Gathered first, because Drop erases from the map this loop walks.
  std::vector<Link*> silent;
  for (const auto& [link, client] : clients) {
    if (!client.challenge.empty() && real > client.openedAt + kSecondsToSayHello) silent.push_back(link);
  }
  for (Link* link : silent) Drop(*link, DisconnectCause::BrokeProtocol);
}

void Relay::Greet(Client& client, const Up::Hello& hello) {
  if (hello.protocol != kProtocolVersion) throw DataError("another version of the protocol");
  if (!IsProof(hello.proof, key, client.challenge)) {
    Log::Warning("The relay turns away a client with another handshake key");
    // Drop destroys `client`, so the return must follow at once; the same holds for a full server.
    return Drop(*client.link, DisconnectCause::WrongKey);
  }
  if (playersOnline == kMaxPlayersOnline) return Drop(*client.link, DisconnectCause::ServerFull);
  ++playersOnline;
  // Goes together with the count above: Closed takes one off for whoever has an empty challenge.
  client.challenge.clear();
  client.partition = {hello.region.empty() ? std::string(kHomeRegion) : hello.region, hello.version};
  client.userId = hello.userId.empty() ? RandomHex(8) : hello.userId;
  client.Send(Down::Welcome{client.partition.first, client.userId, playersOnline});
}

void Relay::Handle(Client&, const Up::Hello&) { throw DataError("a second hello"); }

void Relay::Handle(Client& client, const Up::Ping& ping) {
  const Down::Pong pong{ping.sentAt, client.room ? client.room->Clock(Now()) : 0, playersOnline};
  client.link->Send(EncodeNotice(pong), Delivery::Unreliable);
}

void Relay::Handle(Client& client, const Up::EnterLobby& enter) {
  RequireNoRoom(client.room);
  client.lobby = enter.name;
  client.Send(Down::EnteredLobby{enter.name});
  if (enter.name) client.link->Send(RoomList({client.partition, *enter.name}), Delivery::Reliable);
}

void Relay::Handle(Client& client, const Up::FindFriends& find) {
  const std::set<std::string_view> wanted(find.userIds.begin(), find.userIds.end());
  std::set<std::string> online;
  for (const auto& [link, other] : clients) {
    // Clients not yet greeted have an empty region, which no greeted one has, so they never match.
    // A user on two links is named once.
    if (other.partition == client.partition && wanted.contains(other.userId)) online.insert(other.userId);
  }
  client.Send(Down::Friends{{online.begin(), online.end()}});
}

void Relay::Handle(Client& client, const Up::Create& create) {
  RequireNoRoom(client.room);
  const std::string name = create.name.empty() ? RandomHex(8) : create.name;
  // Names are unique within a partition, not within a lobby. The room is built only if the name is
  // free, and map entries stay in place, so clients can point to it.
  const auto [entry, made] = rooms.try_emplace({client.partition, name}, create.options, name,
                                               create.lobby.value_or(client.lobby.value_or("")), Now());
  if (!made) return client.Send(Down::Refused{Failure::NameTaken});
  Seat(client, entry->second, create.self);
}

void Relay::Handle(Client& client, const Up::Join& join) {
  RequireNoRoom(client.room);
  // Searches the whole partition, whatever lobby the client or the room is in.
  const auto found = rooms.find({client.partition, join.name});
  const auto failure = found == rooms.end() ? Failure::NoSuchRoom : found->second.Obstacle();
  if (failure) return client.Send(Down::Refused{*failure});
  Seat(client, found->second, join.self);
}

void Relay::Handle(Client& client, const Up::JoinRandom& join) {
  RequireNoRoom(client.room);
  std::vector<LiveRoom*> suitable = VisibleRooms({client.partition, client.lobby.value_or("")});
  std::erase_if(suitable, [&](const LiveRoom* room) {
    const RoomInfo info = room->Listing();
    // A maxPlayers of 0 accepts any size; otherwise it must be equal, so 4 doesn't match a room
    // for 8.
    return room->Obstacle() || !info.properties.Matches(join.expected) ||
           (join.maxPlayers != 0 && join.maxPlayers != info.maxPlayers);
  });
  if (suitable.empty()) return client.Send(Down::Refused{Failure::NoMatch});
  Seat(client, *suitable[chance() % suitable.size()], join.self);
}

void Relay::Handle(Client& client, const Up::Leave&) {
  if (!client.room) return;
  Unseat(client);
  client.Send(Down::Left{});
}

void Relay::Handle(Client& client, const Up::Kick& kick) {
  Link* victim =
      client.room && client.room->IsMaster(client.actor) ? client.room->LinkOf(kick.actor) : nullptr;
  // `at` finds the victim because Closed unseats a client before erasing it. The victim gets the
  // same Left as if it had asked, and a master may name itself.
  if (victim) Handle(clients.at(victim), Up::Leave{});
}

// Takes the requests that have no overload of their own; where both fit, the plain overload wins.
template <class RoomRequest>
void Relay::Handle(Client& client, RoomRequest request) {
  LiveRoom* room = client.room;
  if (!room) return;
  constexpr bool kMayShow = std::same_as<RoomRequest, Up::Change> || std::same_as<RoomRequest, Configure>;
  // Only these two kinds pay for comparing listings; the others skip it.
  const RoomInfo before = kMayShow ? room->Listing() : RoomInfo{};
  room->Handle(client.actor, std::move(request));
  if (kMayShow && room->Listing() != before) changedLobbies.insert({client.partition, room->Lobby()});
}

void Relay::Seat(Client& client, LiveRoom& room, const Player& self) {
  Player player{.nickName = Server::PlainName(self.nickName), .userId = client.userId};
  player.properties.Merge(self.properties);
  // Someone in a room belongs to no lobby and so gets no room lists.
  client.lobby.reset();
  client.room = &room;
  client.actor = room.Admit(*client.link, std::move(player), Now());
  changedLobbies.insert({client.partition, room.Lobby()});
}

void Relay::Unseat(Client& client) {
  LiveRoom* room = std::exchange(client.room, nullptr);
  if (!room) return;
  room->Remove(client.actor);
  // Must precede the erase, which destroys the room that Lobby() reads from.
  changedLobbies.insert({client.partition, room->Lobby()});
  if (room->IsEmpty()) rooms.erase({client.partition, room->Name()});
}

std::vector<LiveRoom*> Relay::VisibleRooms(const LobbyKey& lobby) {
  std::vector<LiveRoom*> visible;
  // Keys sort by partition, then name, and "" sorts first, so this starts at the partition's first
  // room and can stop at the first foreign one.
  for (auto each = rooms.lower_bound({lobby.first, ""}); each != rooms.end(); ++each) {
    if (each->first.first != lobby.first) break;
    if (each->second.Lobby() == lobby.second && each->second.IsVisible()) visible.push_back(&each->second);
  }
  return visible;
}

// As many as fit into one message.
std::string Relay::RoomList(const LobbyKey& lobby) {
  Down::RoomList list;
  std::size_t bytes = 0;
  for (const LiveRoom* room : VisibleRooms(lobby)) {
    RoomInfo info = room->Listing();
    bytes += Pack(info).size();
    // Stops at the first room that doesn't fit, even if a smaller one follows, so the names last
    // in order are left out.
    if (bytes > kMaxNoticeBytes / 2) break;
    list.rooms.push_back(std::move(info));
  }
  return EncodeNotice(list);
}

}  // namespace Korvan::Rooms
