#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "services/room_protocol/value.h"

// Stands inside a record that travels, and lists its fields in the order of the wire.
#define KORVAN_WIRE(...)                        \
  auto Wire() { return std::tie(__VA_ARGS__); } \
  auto Wire() const { return std::tie(__VA_ARGS__); }

// What the client and the relay both speak of.
namespace Korvan::Rooms {

// The relay turns away whoever comes after this many.
inline constexpr int kMaxPlayersOnline = 2023;
// A scene gives its views ids below this. Those of an actor's own objects start at the actor times this.
inline constexpr int kViewsPerActor = 1000;

struct Player {
  // From 1, and never used twice in a room. -1 outside one.
  int actor = -1;
  std::string nickName;
  // Empty for the others, unless the room publishes it.
  std::string userId;
  Properties properties;

  KORVAN_WIRE(actor, nickName, userId, properties)
};

struct RoomOptions {
  // 0 is as many as the relay allows.
  int maxPlayers = 0;
  // A hidden room is neither listed nor joined at random. A closed one is not joined at all.
  bool visible = true;
  bool open = true;
  bool publishUserIds = false;
  // A leaver's objects and their buffered calls go with it.
  bool cleanUpOnLeave = true;
  Properties properties;
  // The properties that the lobby shows and a random join can ask for.
  std::vector<std::string> listedKeys;
  // Only 0 is supported: a leaver is gone at once, and so is an empty room.
  int playerTtl = 0;
  int emptyRoomTtl = 0;

  KORVAN_WIRE(maxPlayers, visible, open, publishUserIds, cleanUpOnLeave, properties, listedKeys)
};

// A room as its members see it.
struct Room : RoomOptions {
  std::string name;
  // By actor number, so the first is the master.
  std::vector<Player> players;

  KORVAN_WIRE(maxPlayers, visible, open, publishUserIds, cleanUpOnLeave, properties, listedKeys, name,
              players)
};

// A room as its lobby lists it.
struct RoomInfo {
  std::string name;
  int playerCount = 0;
  int maxPlayers = 0;
  bool open = true;
  bool visible = true;
  Properties properties;

  bool operator==(const RoomInfo&) const = default;
  KORVAN_WIRE(name, playerCount, maxPlayers, open, visible, properties)
};

// Stamped by the relay, so it can be trusted.
struct Sender {
  int actor = -1;
  // When the relay passed the message on.
  bool wasMaster = false;

  KORVAN_FIELDS(actor, wasMaster)
  KORVAN_WIRE(actor, wasMaster)
};

// Who gets an event or a remote call. The sender's own copy comes back through the relay like any other.
struct To {
  enum class Group { All, Others, AllBuffered, Actors };
  KORVAN_NESTED_ENUM(Group, All, Others, AllBuffered, Actors)

  static To All() { return {Group::All, {}}; }
  static To Others() { return {Group::Others, {}}; }
  // Also those who join later. For remote calls only.
  static To AllBuffered() { return {Group::AllBuffered, {}}; }
  static To Actor(int actor) { return {Group::Actors, {actor}}; }
  static To Actors(std::vector<int> actors) { return {Group::Actors, std::move(actors)}; }

  Group group = Group::All;
  std::vector<int> actors;

  KORVAN_WIRE(group, actors)
};

// Why a room was not created or joined.
enum class Failure { NameTaken, NoSuchRoom, RoomClosed, RoomFull, NoMatch };
KORVAN_ENUM(Failure, NameTaken, NoSuchRoom, RoomClosed, RoomFull, NoMatch)

enum class DisconnectCause { Requested, Unreachable, Lost, WrongKey, ServerFull, BrokeProtocol };
KORVAN_ENUM(DisconnectCause, Requested, Unreachable, Lost, WrongKey, ServerFull, BrokeProtocol)

}  // namespace Korvan::Rooms
