/*
 * Puts several players into one skirmish through a relay and checks what each sees of the others.
 * Enter gives a player a side and a way to the relay; a proxy's address there spoils the line for
 * that player alone. Both tests then take players away, by quitting, by killing or by cutting the
 * line, and wait for the rest to notice.
 */
#include <algorithm>

#include "journeys/harness/journey.h"

namespace Korvan {
namespace {

class Skirmish : public Journey {
 protected:
  Player& Enter(const std::string& name, int side, const std::string& relay = {}) {
    Player& player =
        Join(name, {.scene = "Skirmish",
                    .environment = {{"KORVAN_RELAY", relay.empty() ? relayPort.Address() : relay}}});
    return player.Do(fmt::format("enter-room yard Skirmish/AlexPun {}", side));
  }
};

TEST_F(Skirmish, PlayersMoveSmoothlyAndAreHurtAtTheirOwnersOverABadLine) {
  GoOnline(3);
  Player& alice = Enter("alice", 1);
  Player& bob = Enter("bob", 2, AddProxy({.delay = 0.15, .jitter = 0.02, .loss = 0.05}).Address());
  for (Player* player : {&alice, &bob}) player->Until("characters 2");

  // A walk covers 4 cm a frame, and 19 cm between two poses.
  alice.Do("key A down");
  auto strides = FromJson<std::vector<float>>(bob.Ask("strides /alice 90"));
  alice.Do("key A up");
  std::ranges::sort(strides);
  // Sorting turns the index into a rank: of 90 strides, entry 22 must be under 8 cm.
  EXPECT_LT(strides[strides.size() / 4], 0.08);

  bob.Wait(1).Do("aim-at /alice").Do("key MouseLeft down");
  alice.Until("health /alice 0");
  bob.Until("health /alice 0").Do("key MouseLeft up");
  EXPECT_EQ(bob.Ask("health /bob"), 100);

  // A late joiner finds things as they stand, under a new master.
  Player& carol = Enter("carol", 1).Until("characters 3").Until("health /alice 0");
  alice.Quit();
  for (Player* player : {&bob, &carol}) player->Until("characters 2");
  EXPECT_EQ(carol.Ask("room")["master"], 2);
  Enter("dave", 2).Until("characters 3");
  carol.Until("characters 3");
}

TEST_F(Skirmish, ASilentPlayerOrRelayIsGivenUp) {
  GoOnline(3);
  Player& alice = Enter("alice", 1);
  Player& bob = Enter("bob", 2).Until("characters 2");
  UdpProxy& line = AddProxy({});
  Player& carol = Enter("carol", 2, line.Address()).Until("characters 3");
  alice.Kill();
  // Losing every packet leaves carol running but unheard, so bob has two silent players to drop
  // before he counts one character, himself.
  line.SetLoss(1);
  bob.Until("characters 1");
  EXPECT_EQ(bob.Ask("room")["master"], 2);
  carol.UntilLog("disconnected (Lost)");
}

}  // namespace
}  // namespace Korvan
