#pragma once

#include "services/room_protocol/packing.h"
#include "services/room_protocol/records.h"

// What the client and the relay say to each other. A message is two MessagePack values: its place in the list
// of its direction, and its record. Both lists grow only at their ends.
namespace Korvan::Rooms {

inline constexpr int kProtocolVersion = 1;
inline constexpr std::size_t kMaxRequestBytes = 16 << 10, kMaxNoticeBytes = 1 << 20, kMaxTableBytes = 8 << 10;
inline constexpr std::size_t kMaxNameBytes = 256, kMaxRoomPlayers = 32;
inline constexpr int kMaxActor = 1'000'000, kMaxEventCode = 255;
// In place of an actor: the room's own table.
inline constexpr int kRoomTable = 0;

// Shows that one holds the key, without telling it.
std::string Proof(std::string_view key, std::string_view challenge);
bool IsProof(std::string_view proof, std::string_view key, std::string_view challenge);

bool FitsTable(const Properties& table);

// Goes both ways. What is left empty stays as it is.
struct Configure {
  std::optional<bool> open, visible;
  std::optional<std::vector<std::string>> listedKeys;

  void ApplyTo(RoomOptions& room) const;
  KORVAN_WIRE(open, visible, listedKeys)
};

// From a client. The relay ignores those that need a room from a client that has just lost it.
namespace Up {

struct Hello {
  int protocol = kProtocolVersion;
  std::string proof, version, region, userId;
  KORVAN_WIRE(protocol, proof, version, region, userId)
};
struct Ping {
  double sentAt = 0;
  KORVAN_WIRE(sentAt)
};
// Without a name it leaves the lobby.
struct EnterLobby {
  std::optional<std::string> name;
  KORVAN_WIRE(name)
};
struct FindFriends {
  std::vector<std::string> userIds;
  KORVAN_WIRE(userIds)
};
struct Create {
  Player self;
  std::string name;
  RoomOptions options;
  std::optional<std::string> lobby;
  KORVAN_WIRE(self, name, options, lobby)
};
struct Join {
  Player self;
  std::string name;
  KORVAN_WIRE(self, name)
};
struct JoinRandom {
  Player self;
  Properties expected;
  int maxPlayers = 0;
  KORVAN_WIRE(self, expected, maxPlayers)
};
struct Leave {
  KORVAN_WIRE()
};
struct Kick {
  int actor = 0;
  KORVAN_WIRE(actor)
};
// Each gets one answer: Changed or Unchanged.
struct Change {
  int table = kRoomTable;
  Properties changes, expected;
  KORVAN_WIRE(table, changes, expected)
};
struct Rename {
  std::string nickName;
  KORVAN_WIRE(nickName)
};
struct Raise {
  int code = 0;
  Value payload;
  To to;
  KORVAN_WIRE(code, payload, to)
};
struct Call {
  int view = 0;
  std::string operation;
  Value::List arguments;
  To to;
  KORVAN_WIRE(view, operation, arguments, to)
};
// Unreliable, to the others. The milliseconds are the low sixteen bits of the sender's clock. The relay does
// not look inside the samples: for each, the step from the last view id (from 0 for the first) as a signed
// varint, the size of its bytes as a varint, and the bytes.
struct Stream {
  int milliseconds = 0;
  Blob samples;
  KORVAN_WIRE(milliseconds, samples)
};

}  // namespace Up

using Request =
    std::variant<Up::Hello, Up::Ping, Up::EnterLobby, Up::FindFriends, Up::Create, Up::Join, Up::JoinRandom,
                 Up::Leave, Up::Kick, Up::Change, Up::Rename, Configure, Up::Raise, Up::Call, Up::Stream>;

// From the relay.
namespace Down {

struct Challenge {
  std::string text;
  KORVAN_WIRE(text)
};
struct Welcome {
  std::string region, userId;
  int playersOnline = 0;
  KORVAN_WIRE(region, userId, playersOnline)
};
struct Pong {
  double sentAt = 0, roomClock = 0;
  int playersOnline = 0;
  KORVAN_WIRE(sentAt, roomClock, playersOnline)
};
struct EnteredLobby {
  std::optional<std::string> name;
  KORVAN_WIRE(name)
};
struct RoomList {
  std::vector<RoomInfo> rooms;
  KORVAN_WIRE(rooms)
};
struct Friends {
  std::vector<std::string> online;
  KORVAN_WIRE(online)
};
// The joiner is the room's last player. The buffered calls follow.
struct Joined {
  Room room;
  double roomClock = 0;
  KORVAN_WIRE(room, roomClock)
};
struct Refused {
  Failure failure = Failure::NoMatch;
  KORVAN_WIRE(failure)
};
struct Left {
  KORVAN_WIRE()
};
struct Entered {
  Player player;
  KORVAN_WIRE(player)
};
struct Departed {
  int actor = 0;
  KORVAN_WIRE(actor)
};
struct Changed {
  int writer = 0, table = kRoomTable;
  Properties changes;
  KORVAN_WIRE(writer, table, changes)
};
// To the writer, with what its keys hold instead.
struct Unchanged {
  int table = kRoomTable;
  Properties actual;
  KORVAN_WIRE(table, actual)
};
struct Renamed {
  int actor = 0;
  std::string nickName;
  KORVAN_WIRE(actor, nickName)
};
struct Raised {
  Sender sender;
  int code = 0;
  Value payload;
  KORVAN_WIRE(sender, code, payload)
};
struct Called {
  Sender sender;
  int view = 0;
  std::string operation;
  Value::List arguments;
  bool buffered = false;
  KORVAN_WIRE(sender, view, operation, arguments, buffered)
};
struct Streamed {
  int actor = 0, milliseconds = 0;
  Blob samples;
  KORVAN_WIRE(actor, milliseconds, samples)
};

}  // namespace Down

using Notice = std::variant<Down::Challenge, Down::Welcome, Down::Pong, Down::EnteredLobby, Down::RoomList,
                            Down::Friends, Down::Joined, Down::Refused, Down::Left, Down::Entered,
                            Down::Departed, Down::Changed, Down::Unchanged, Down::Renamed, Configure,
                            Down::Raised, Down::Called, Down::Streamed>;

std::string EncodeRequest(const Request& request);
std::string EncodeNotice(const Notice& notice);
// These throw DataError for a message that is malformed or passes a limit.
Request DecodeRequest(std::string_view bytes);
Notice DecodeNotice(std::string_view bytes);

// Samples are nearly all of the traffic. These two handle them in memory that the caller keeps.
void EncodeRequest(const Request& request, std::string& bytes);
// False for a notice of another kind.
bool DecodeIfStreamed(std::string_view bytes, Down::Streamed& streamed);

}  // namespace Korvan::Rooms
