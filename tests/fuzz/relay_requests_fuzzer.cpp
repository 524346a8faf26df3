// What a client can send to the relay: first as a stranger, then as a player beside an honest one.
//
// Links: test_relay
// Covers: services/room_protocol/messages.cpp services/room_protocol/packing.cpp
// Covers: server/relay/relay.cpp server/relay/live_room.cpp

#include "fuzzer.h"
#include "relay_messages.h"
#include "services/settings/settings.h"
#include "support/relay/local_relay.h"

namespace Korvan::Fuzz {

using namespace Rooms;

std::vector<std::string> Seeds() {
  const Properties table{{"a", 1}, {"b", Value::Array(true, 0.5f, "c", Vec3(1), Quat(1, 0, 0, 0))}};
  const Player self{.nickName = "Al", .properties = table};
  return SeedsOf<Request>(
      {Up::Change{1, table, {{"a", {}}}}, Up::Rename{"Bo"}, Configure{true, false, {{"a"}}},
       Up::Raise{1, "x", To::Actor(1)}, Up::Call{2001, "Say", {1}, To::AllBuffered()}, Up::Stream{5, {"xy"}},
       Up::Ping{1}, Up::Kick{1}, Up::Leave{}, Up::EnterLobby{""}, Up::FindFriends{{"u"}},
       Up::JoinRandom{self, table, 6}, Up::Join{self, "room"}, Up::Leave{},
       Up::Create{self, "", {.properties = table}, "x"}, Up::Hello{}},
      EncodeRequest);
}

// A peer decodes all that it is sent, so an answer that a client could not read is a finding too.
void Run(std::string_view input) {
  Relay relay(Settings::Current().handshakeKey);
  Peer honest(relay), stranger(relay), player(relay);
  honest.Greet().Enter().heard.clear();
  const auto play = [&](Peer& peer) {
    for (const std::string& message : Split(input, kBetweenMessages)) peer.Say(message);
    relay.Tidy();
  };

  play(stranger);
  Require(honest.heard.empty() && relay.PlayersOnline() == 1, "a stranger changes nothing");
  play(player.Greet().Enter());
  honest.heard.clear();
  honest.Raise(1, {}, To::All());
  Require(!honest.dropped && honest.TakeEvents(1).size() == 1, "the master is still in its room");
}

}  // namespace Korvan::Fuzz
