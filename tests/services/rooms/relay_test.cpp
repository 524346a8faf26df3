/*
 * Tests the wire format and the relay itself, with peers that speak to it directly rather than
 * through the client. What a peer asks is answered at once, so most tests take its replies without
 * a step; Step and Skip matter only where time limits are checked. A peer made by hand on the
 * relay has yet to greet it, while AddPeer gives one that counts as online.
 */
#include <climits>

#include "services/settings/settings.h"
#include "support/relay/local_relay.h"
#include "support/world_test.h"

namespace Korvan::Rooms {
namespace {

using testing::ElementsAre;

// Nested(2) is [[1]]: the depth is the number of arrays around the 1.
Value Nested(int depth) { return depth == 0 ? Value(1) : Value::Array(Nested(depth - 1)); }

TEST(Packing, KeepsEveryValueAndItsType) {
  Value::List values{{},        true,    1.f,    0.1f, "1", "ğ字", Vec3(1, -2, 3), Euler({10, 20, 30}),
                     Nested(7), INT_MIN, INT_MAX};
  // Whole numbers change their packed size around such magnitudes, so each is tried with its
  // neighbours and their negatives.
  for (const int edge : {0, 32, 128, 256, 32768, 65536}) {
    for (const int near : {edge - 1, edge, edge + 1}) values.insert(values.end(), {near, -near});
  }
  EXPECT_EQ(Unpacker(Pack(Value(values))).Take<Value>(), Value(values));
  EXPECT_NE(Value(1), Value(1.f));
  // An array of three, then true, then 300 as 0x012c in two bytes, then a one-letter text. The
  // literal is split since "a" would otherwise be read as part of the escape \xa1.
  EXPECT_EQ(Pack(Value::Array(true, 300, "a")),
            "\x93\xc3\xcd\x01\x2c\xa1"
            "a")
      << "plain MessagePack";
  EXPECT_EQ(Unpacker(Pack(Value(NAN))).Take<Value>(), Value(0.f));
}

class RelayTest : public WorldTest {
 protected:
  // Empty means that the join succeeded. The peer leaves afterwards, so the same one can try
  // again.
  std::optional<Failure> Try(Peer& peer, const Request& join) {
    peer.Ask(join);
    const auto refusals = peer.Take<Down::Refused>();
    peer.Ask(Up::Leave{});
    return refusals.empty() ? std::nullopt : std::optional(refusals[0].failure);
  }

  LocalRelay local;
};

TEST_F(RelayTest, AdmitsOnlyThoseWhoProveTheKey) {
  Peer honest(local.relay), guesser(local.relay), replayer(local.relay), hasty(local.relay),
      silent(local.relay);
  // Right for honest's challenge only, so it fails when replayer sends it as answer to its own.
  const std::string overheard =
      Proof(Settings::Current().handshakeKey, std::get<Down::Challenge>(honest.heard[0]).text);
  EXPECT_EQ(
      guesser.Greet({.proof = Proof("guess", std::get<Down::Challenge>(guesser.heard[0]).text)}).dropped,
      DisconnectCause::WrongKey);
  EXPECT_EQ(replayer.Greet({.proof = overheard}).dropped, DisconnectCause::WrongKey);
  EXPECT_EQ(hasty.Enter().dropped, DisconnectCause::BrokeProtocol);
  honest.Greet();
  local.Skip(4);
  Step();
  EXPECT_FALSE(silent.dropped) << "a few seconds to say hello";
  // Six seconds in all now, past the limit for a greeting.
  local.Skip(2);
  Step();
  EXPECT_TRUE(silent.dropped);
  EXPECT_FALSE(honest.dropped);
  EXPECT_EQ(local.relay.PlayersOnline(), 1);

  while (local.relay.PlayersOnline() < kMaxPlayersOnline) local.AddPeer();
  EXPECT_EQ(local.AddPeer().dropped, DisconnectCause::ServerFull);
}

TEST_F(RelayTest, NickNamesLoseTheCharactersThatHideOrTurnText) {
  Peer ann(local.relay), bob(local.relay);
  ann.Greet().Enter();
  bob.self.nickName = "bo\u200Bb\u202E";
  bob.Greet().Enter();
  const std::vector<Down::Entered> entered = ann.Take<Down::Entered>();
  ASSERT_EQ(entered.size(), 1U);
  EXPECT_EQ(entered[0].player.nickName, "bob");
  bob.Ask(Up::Rename{"\u2067al\u200Dice\x01"});
  const std::vector<Down::Renamed> renamed = ann.Take<Down::Renamed>();
  ASSERT_EQ(renamed.size(), 1U);
  EXPECT_EQ(renamed[0].nickName, "alice");
}

TEST_F(RelayTest, DropsWhoBreaksTheProtocolAndNobodyElse) {
  const std::string kilobyte(1000, 'x'), event = EncodeRequest(Up::Raise{1, "text", {}});
  // Most offend with a single message; the last sends a kilobyte 2000 times, about 2 MB.
  const struct {
    std::string message;
    int times = 1;
  } offences[] = {
      {""},
      {"\x7f\x90"},
      {event.substr(0, event.size() - 1)},
      {event + "\xc0"},
      {"\x0c\x93\x01\xdd\xff\xff\xff\xff"},                         // an array of four billion
      {std::string("\x0c\x93\x01\xca\x7f\xc0\0\0\x92\0\x90", 11)},  // not a number
      {EncodeRequest(Up::Raise{1, Nested(9), {}})},
      {EncodeRequest(Up::Raise{256, {}, {}})},
      {EncodeRequest(Up::Raise{1, {}, To::AllBuffered()})},
      {EncodeRequest(Up::Raise{1, std::string(kMaxRequestBytes, 'x'), {}})},
      {EncodeRequest(Up::Rename{kilobyte})},
      {EncodeRequest(Up::Join{{}, "another"})},
      {EncodeRequest(Up::Hello{})},
      {EncodeRequest(Up::Raise{1, kilobyte, To::Actor(0)}), 2000},
  };
  Peer& witness = local.AddPeer().Enter();
  for (const auto& [message, times] : offences) {
    Peer& offender = local.AddPeer().Enter();
    for (int i = 0; i < times; ++i) offender.Say(message);
    EXPECT_EQ(offender.dropped, DisconnectCause::BrokeProtocol) << offender.self.actor;
    EXPECT_EQ(witness.Take<Down::Departed>().size(), 1);
  }
  EXPECT_FALSE(witness.dropped);
  EXPECT_THAT(witness.TakeEvents(1), ElementsAre());

  // Eight values of 1000 characters fit in the room's table; the other two are answered as
  // unchanged.
  for (int i = 0; i < 10; ++i) witness.Set(kRoomTable, {{std::to_string(i), kilobyte}});
  EXPECT_EQ(witness.Take<Down::Unchanged>().size(), 2) << "the table is full";
}

TEST_F(RelayTest, AFullBufferKeepsTheLatestOfEachCallAndDropsWhoeverNeedsMore) {
  const std::string kilobyte(1000, 'x');
  Peer& busy = local.AddPeer().Enter();
  busy.Call(2, "Once", To::AllBuffered());
  // The same view and operation replace the earlier call, so about 100 kB of calls keep only one
  // kilobyte, the one with 99.
  for (int i = 0; i < 100; ++i) busy.Call(1, "Often", To::AllBuffered(), i, kilobyte);
  ASSERT_FALSE(busy.dropped);
  Peer& late = local.AddPeer().Enter();
  const auto replayed = late.Take<Down::Called>();
  EXPECT_EQ(replayed.front().operation, "Once");
  EXPECT_EQ(replayed.back().arguments[0], Value(99));

  // Seventy different views replace nothing, so their calls add up until the buffer overflows.
  for (int view = 3; view < 73; ++view) busy.Call(view, "Often", To::AllBuffered(), kilobyte);
  EXPECT_EQ(busy.dropped, DisconnectCause::BrokeProtocol);
}

TEST_F(RelayTest, MatchesRoomsByNameLobbyPartitionAndListedProperties) {
  const RoomOptions listed{
      .maxPlayers = 6, .properties = {{"Mode", 1}, {"Scene", 2}}, .listedKeys = {"Mode"}};
  local.AddPeer().Enter("hidden", {.visible = false});
  local.AddPeer().Enter("closed", {.open = false});
  local.AddPeer().Enter("full", {.maxPlayers = 1});
  local.AddPeer().Ask(Up::Create{{}, "elsewhere", {}, "DeathMatch"});
  Peer& seeker = local.AddPeer();
  EXPECT_EQ(Try(seeker, Up::JoinRandom{}), Failure::NoMatch);

  Peer& host = local.AddPeer().Enter("open", listed);
  // An empty failure means success. Names match exactly and reach hidden rooms and other lobbies;
  // a random join compares listed properties only, with their types, so 1.f does not match 1, and
  // a size that is given must be the room's 6.
  const std::pair<Request, std::optional<Failure>> attempts[] = {
      {Up::Join{{}, "hidden"}, {}},
      {Up::Join{{}, "elsewhere"}, {}},
      {Up::Join{{}, "Hidden"}, Failure::NoSuchRoom},
      {Up::Join{{}, "closed"}, Failure::RoomClosed},
      {Up::Join{{}, "full"}, Failure::RoomFull},
      {Up::Create{{}, "hidden", {}, {}}, Failure::NameTaken},
      {Up::JoinRandom{{}, {{"Mode", 1}}, 6}, {}},
      {Up::JoinRandom{{}, {{"Mode", 1.f}}}, Failure::NoMatch},
      {Up::JoinRandom{{}, {{"Scene", 2}}}, Failure::NoMatch},
      {Up::JoinRandom{{}, {}, 4}, Failure::NoMatch},
  };
  for (int number = 0; const auto& [request, failure] : attempts)
    EXPECT_EQ(Try(seeker, request), failure) << number++;

  for (const Up::Hello& hello : {Up::Hello{.version = "old"}, Up::Hello{.region = "jp"}}) {
    Peer stranger(local.relay);
    EXPECT_EQ(Try(stranger.Greet(hello), Up::Join{{}, "open"}), Failure::NoSuchRoom);
    EXPECT_EQ(Try(stranger, Up::JoinRandom{}), Failure::NoMatch);
  }
  host.Disconnect();
  EXPECT_EQ(Try(seeker, Up::Join{{}, "open"}), Failure::NoSuchRoom);
  // Random matching looks only in the peer's current lobby, where "elsewhere" now fits.
  seeker.Ask(Up::EnterLobby{"DeathMatch"});
  EXPECT_EQ(Try(seeker, Up::JoinRandom{}), std::nullopt);
}

TEST_F(RelayTest, KeepsBufferedCallsButForALeaversObjectsAndTakesKicksFromTheMaster) {
  Peer &master = local.AddPeer().Enter(), &second = local.AddPeer().Enter();
  second.Call(7, "Say", To::AllBuffered(), "scene");
  second.Call(2001, "Say", To::AllBuffered(), "its own");
  second.Call(7, "Say", To::All(), "passing");
  master.Call(1001, "Say", To::AllBuffered(), "master's");
  // Comes from actor 2, who is not the master, so it is ignored.
  second.Ask(Up::Kick{1});
  EXPECT_EQ(master.Take<Down::Left>().size(), 0);
  master.Ask(Up::Kick{2});
  EXPECT_EQ(second.Take<Down::Left>().size(), 1);
  second.Raise(1, {});
  EXPECT_FALSE(second.dropped) << "it may not know yet";

  Peer& third = local.AddPeer().Enter();
  EXPECT_EQ(third.self.actor, 3);
  // The call on view 7 outlives its sender, as the view is the scene's; the one on 2001 goes with
  // actor 2, and "passing" was never buffered.
  EXPECT_THAT(third.TakeCalls("Say"), ElementsAre(Value::Array("scene"), Value::Array("master's")));
}

}  // namespace
}  // namespace Korvan::Rooms
