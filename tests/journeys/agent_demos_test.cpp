/*
 * Plays the three agent demos from the outside, with clicks, keys and waits, and checks them by
 * the agents' health, their places and the log. The first two run in real time, so their tests
 * wait for seconds or log lines; the board game goes by turns, and its moves wait for the next one
 * to begin.
 */
#include "journeys/harness/journey.h"

namespace Korvan {
namespace {

using AgentDemos = Journey;

float HealthOf(Player& player, const std::string& agent) {
  return player.Get<float>(agent, "TavrinAIController", "currentHP");
}

TEST_F(AgentDemos, ZombiesReachTheHeroWhoShootsTheBruteAndMovesOn) {
  Player& alice = Join("alice", {.scene = "Wave Demo 1"});
  alice.UntilText("Stage: 1").Hold("S", 0.4).Wait(8);
  // Shoots until 20 health is left, exactly. The limit of 20 shots makes a brute that takes no
  // damage fail the test instead of hanging it.
  for (int shot = 0; shot < 20 && HealthOf(alice, "Brute") > 20; ++shot) alice.Do("click Brute").Wait(0.6);
  EXPECT_EQ(HealthOf(alice, "Brute"), 20);

  alice.Wait(8);
  EXPECT_LT(alice.Get<float>("Hero", "PlayerController", "hitPoints"), 100) << "they came round the sandbags";
  for (int shot = 0; shot < 20 && HealthOf(alice, "Brute") > 0; ++shot) alice.Do("click Brute").Wait(0.4);
  alice.UntilText("Stage: 1 Complete!").UntilScene("Wave Demo 2").Wait(5);
  EXPECT_EQ(alice.Logged("Spawning Enemies"), 2) << "the next stage is loaded once";
}

TEST_F(AgentDemos, TheGuardPatrolsAndShootsWhatComesNear) {
  Player& alice = Join("alice", {.scene = "Wave Demo 2"});
  alice.Wait(1.5);
  EXPECT_GT(alice.PlaceOf("Guard").x, -1);
  alice.UntilLog("Character Dead");
  EXPECT_EQ(HealthOf(alice, "Runner(Clone)"), 0);
  EXPECT_LT(alice.PlaceOf("Runner(Clone)/Hips").y, 0.5) << "its ragdoll fell";
}

TEST_F(AgentDemos, TwoSidesTakeTurnsOnTheBoardUntilOneIsGone) {
  Player& alice = Join("alice", {.scene = "Tile Tactics"});
  const auto click = [&](const std::string& what) { alice.Do("click " + what).Wait(0.1); };
  const auto move = [&](const std::string& unit, const std::string& tile) {
    click(unit);
    click("Tile " + tile);
    // Waits for the next turn, with the log cleared so that an earlier turn's line can't count.
    // The odd spelling is the one the game logs.
    alice.Do("clear-log").UntilLog("Begiining");
  };
  const auto strikeDown = [&](const std::string& victim) {
    // The first click on a victim doesn't finish it; the second, a second later, does.
    alice.Do("clear-log")
        .Do("click " + victim)
        .Wait(1)
        .Do("click " + victim)
        .UntilLog("Character Dead")
        .Wait(1.1);
  };

  click("Worker");
  EXPECT_EQ(alice.Logged("Clicked agent"), 0) << "it is not the zombies' turn";
  click("Lily");
  EXPECT_TRUE(alice.Get<bool>("Tile 1,1", "Tile", "selectable"));
  EXPECT_FALSE(alice.Get<bool>("Tile 0,1", "Tile", "selectable")) << "four steps away";
  EXPECT_FALSE(alice.Get<bool>("Tile -1,-2", "Tile", "selectable")) << "Rick stands there";

  move("Rick", "0,0");
  EXPECT_EQ(alice.PlaceOf("Rick"), Vec3(0, 0.03f, 0));
  move("Worker", "-1,0");
  click("Rick");
  strikeDown("Worker");
  move("Rick", "-1,1");
  move("Nurse", "0,1");
  click("Rick");
  strikeDown("Nurse");
  alice.UntilLog("Game Over.");
}

}  // namespace
}  // namespace Korvan
