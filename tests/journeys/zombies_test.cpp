#include "journeys/harness/journey.h"

namespace Korvan {
namespace {

class ZombiesOnVuzad : public Journey {
 protected:
  static std::string Zombie(int index) { return "Horde/Zombie " + std::to_string(500 + index); }
  static Vec3 PlaceOf(Player& player, const std::string& zombie) {
    return player.Get<Vec3>(zombie, "Object", "position");
  }
  static float HealthOf(Player& player, const std::string& path) {
    return FromJson<float>(player.Ask("health " + path));
  }
  // Lets the player's frames run until it holds, for some minutes of game time at most.
  static bool Eventually(Player& player, const auto& holds) {
    for (int tries = 0; tries < 1500; ++tries, player.Wait(0.1)) {
      if (holds()) return true;
    }
    return false;
  }
  // Empty while none is within that distance.
  static std::string ZombieNear(Player& player, float distance) {
    const auto own = FromJson<Vec3>(player.Ask("character")["position"]);
    for (int i = 0; i < 40; ++i) {
      if (glm::distance(PlaceOf(player, Zombie(i)), own) < distance) return Zombie(i);
    }
    return {};
  }
};

TEST_F(ZombiesOnVuzad, AGuestsKillShowsOnBothAndTheHordeOutlivesTheMaster) {
  GoOnline(3);
  Player& alice = Join("alice", {.scene = "Shared Town"}).Do("enter-room town Character_AlexPun 1");
  Player& bob = Join("bob", {.scene = "Shared Town"}).Do("enter-room town Character_AlexPun 1");
  ASSERT_TRUE(Eventually(bob, [&] { return bob.Try("character").ok; }));

  std::string victim;
  ASSERT_TRUE(Eventually(bob, [&] { return !(victim = ZombieNear(bob, 8)).empty(); }));
  ASSERT_TRUE(Eventually(bob, [&] {
    bob.Do("aim-at " + victim).Press("MouseLeft");
    return HealthOf(bob, victim) == 0;
  }));
  const Vec3 fell = PlaceOf(bob, victim);
  // It lies for only three seconds, so on a busy machine the master may be seen to have sent it away already.
  EXPECT_TRUE(Eventually(alice, [&] {
    return HealthOf(alice, victim) == 0 || glm::distance(PlaceOf(alice, victim), fell) > 20;
  }));
  EXPECT_TRUE(Eventually(bob, [&] {
    return HealthOf(bob, victim) == 100 && glm::distance(PlaceOf(bob, victim), PlaceOf(alice, victim)) < 3;
  }));

  EXPECT_FALSE(bob.Get<bool>(victim, "KestrumAIBehaviors", "enabled"));
  alice.Quit();
  ASSERT_TRUE(Eventually(bob, [&] { return bob.Get<bool>(victim, "KestrumAIBehaviors", "enabled"); }));
  const Vec3 takenOver = PlaceOf(bob, victim);
  EXPECT_TRUE(Eventually(bob, [&] { return glm::distance(PlaceOf(bob, victim), takenOver) > 1; }));
}

}  // namespace
}  // namespace Korvan
