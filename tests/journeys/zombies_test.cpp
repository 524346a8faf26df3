/*
 * Puts two players in one online room and has the zombie shot twice, once while alice is there and
 * once after she quits. Enter takes a player from the menu to the room, and the helpers read that
 * player's own view of the zombie, so Eventually can wait for either view to catch up.
 */
#include "journeys/harness/journey.h"

namespace Korvan {
namespace {

class ZombiesOnVuzad : public Journey {
 protected:
  Player& Enter(const std::string& name) {
    // The menu gives a new player a character and a pistol.
    Player& player = Join(name).UntilScene("MENU").Wait(1);
    player.setup.scene = "Shared Town";
    return player.Restart().Do("enter-room town Character_AlexPun 1");
  }
  // Lets the player's frames run until it holds, for some minutes of game time at most.
  static bool Eventually(Player& player, const auto& holds) {
    // The wait follows a failed check, so a condition that already holds costs no game time.
    for (int tries = 0; tries < 900; ++tries, player.Wait(0.1)) {
      if (holds()) return true;
    }
    return false;
  }
  static bool SeesItOnTheSquare(Player& player) {
    return player.PlaceOf("Horde/Zombie").z > -22 &&
           FromJson<float>(player.Ask("health Horde/Zombie")) == 100;
  }
  static bool SawItFall(Player& player) { return player.IsActive("HasFallen"); }
  static bool Shoots(Player& player) {
    return Eventually(player, [&] {
      // Aims and fires again at each poll, since one shot may miss a moving target or leave it
      // alive.
      player.Do("aim-at Horde/Zombie").Press("MouseLeft");
      return FromJson<float>(player.Ask("health Horde/Zombie")) == 0;
    });
  }
};

TEST_F(ZombiesOnVuzad, AGuestsKillShowsOnBothAndTheZombieOutlivesTheMaster) {
  GoOnline(5);
  Player &alice = Enter("alice"), &bob = Enter("bob");
  ASSERT_TRUE(Eventually(bob, [&] { return bob.Try("character").ok && bob.PlaceOf("Horde/Zombie").y > -1; }));
  ASSERT_TRUE(Eventually(bob, [&] { return SeesItOnTheSquare(bob); }));
  // Bob's copy has its AI off until alice quits.
  EXPECT_FALSE(bob.Get<bool>("Horde/Zombie", "KestrumAIBehaviors", "enabled"));
  EXPECT_FALSE(SawItFall(alice));

  ASSERT_TRUE(Shoots(bob));
  EXPECT_TRUE(Eventually(alice, [&] { return SawItFall(alice); }));
  EXPECT_TRUE(Eventually(bob, [&] { return SeesItOnTheSquare(bob); }));

  alice.Quit();
  ASSERT_TRUE(Shoots(bob));
  EXPECT_TRUE(Eventually(bob, [&] { return SeesItOnTheSquare(bob); }))
      << "it comes back, and walks, for him alone";
  EXPECT_TRUE(bob.Get<bool>("Horde/Zombie", "KestrumAIBehaviors", "enabled"));
}

}  // namespace
}  // namespace Korvan
