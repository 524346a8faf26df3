/*
 * Writes graphics settings as preferences, restarts the game and asks it which values are in
 * force, first for a fresh player and then for a changed one.
 */
#include "journeys/harness/journey.h"

namespace Korvan {
namespace {

class GraphicsJourney : public Journey {};

// The settings are written as the settings pages write them, then the game starts afresh.
TEST_F(GraphicsJourney, EveryGraphicsSettingHoldsAfterARestartAndIsInForce) {
  Player& alice = Join("alice", {.options = {"--size=2400x1080"}}).UntilScene("MENU");
  Json fresh = alice.Ask("graphics");
  EXPECT_EQ(fresh["quality"], 5);
  EXPECT_EQ(fresh["frame_rate"], 30) << "the stored default, in force without a visit to the settings";
  EXPECT_EQ(FromJson<Vec2>(fresh["render_size"]), Vec2(2400, 1080));

  alice.SetPref("ResolutionLevel", 1.0).SetPref("QualityLevel", 0).SetPref("FrameRate", 45);
  alice.Restart().UntilScene("MENU");
  const Json restarted = alice.Ask("graphics");
  EXPECT_EQ(restarted["quality"], 0);
  EXPECT_EQ(restarted["frame_rate"], 45) << "neither a level of its own nor the engine's default";
  // Three quarters of the window on each side: 2400 becomes 1800, and 1080 becomes 810.
  EXPECT_EQ(FromJson<Vec2>(restarted["render_size"]), Vec2(1800, 810));
  EXPECT_EQ(FromJson<Vec2>(restarted["screen"]), Vec2(2400, 1080))
      << "the screens and the pointer keep the whole";
  // Applying the level must leave the stored setting as it was, or it could shift with each start.
  EXPECT_EQ(alice.Pref<float>("ResolutionLevel"), 1);
}

}  // namespace
}  // namespace Korvan
