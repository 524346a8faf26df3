/*
 * Changes the options through the screen in one long journey and follows each change to where it
 * takes effect. A value is read from the stored preferences and compared with what the screen, the
 * renderer, the music source or the character reports. The steps build on each other: numbers kept
 * before the restart are the expected ones after it, first in the menu, then in a level, and last
 * in the match's own options.
 */
#include "journeys/harness/journey.h"

namespace Korvan {
namespace {

using Settings = Journey;

double MusicLevel(Player& player) { return player.Ask("audio")["music"].AsDouble(); }

int Count(const std::vector<std::string>& texts, const std::string& text) {
  // Counts texts that are equal as a whole, so "100" does not match "100%".
  return static_cast<int>(std::count(texts.begin(), texts.end(), text));
}

// Halfway along a slider, from its handle at the far end.
void SlideToTheMiddle(Player& player, const std::string& row) {
  player.Down(row + "/Slider/Track/Handle").Do("move -150 0").Do("up");
}

TEST_F(Settings, EverySettingIsTappedInHoldsAfterARestartAndIsInForce) {
  Player& alice = Join("alice", {.options = {"--size=2400x1080"}}).UntilScene("MENU");
  alice.UntilLog("[MENU_MUZİK] Music is playing.");
  alice.Await("the menu's music", [&] { return MusicLevel(alice) > 0.01; });

  alice.Tap("Rail/Options").UntilText("Sound volume");
  EXPECT_EQ(Count(alice.Texts(), "100"), 2) << "both volumes unset";
  SlideToTheMiddle(alice, "SoundVolume");
  const double sound = alice.Pref<double>("SoundVolume");
  EXPECT_GT(sound, 0.2);
  EXPECT_LT(sound, 0.8);
  // The product is taken in float before it is cut to a whole number, since double can cut
  // differently: 0.29 gives 29 in float but 28 in double.
  EXPECT_TRUE(alice.Sees(std::to_string(static_cast<int>(static_cast<float>(sound) * 100))));

  SlideToTheMiddle(alice, "MusicVolume");
  const double music = alice.Pref<double>("MusicVolume");
  EXPECT_LT(music, 0.8);

  alice.Tap("Music/Switch").UntilText("OFF");
  EXPECT_EQ(alice.Pref<int>("MuteSound"), 1);
  alice.Await("silence", [&] { return MusicLevel(alice) == 0; });
  // The music goes back on here, because the check after the restart has to hear it.
  alice.Tap("Music/Switch").UntilText("ON");
  alice.Await("the music again", [&] { return MusicLevel(alice) > 0.01; });
  alice.Tap("Vibration/Switch").UntilText("OFF");

  alice.Tap("GraphicsTab").UntilText("ULTRA");
  alice.Tap("Resolution/Back").UntilText("75%");
  alice.Tap("Quality/Back").UntilText("HIGH");
  alice.Tap("FrameRate/On").UntilText("60");
  Json graphics = alice.Ask("graphics");
  // 75% of 2400x1080, the size given at the start, is 1800x810.
  EXPECT_EQ(FromJson<Vec2>(graphics["render_size"]), Vec2(1800, 810));
  EXPECT_EQ(graphics["quality"], 4);
  EXPECT_EQ(graphics["frame_rate"], 60);

  alice.Tap("SensitivityTab").UntilText("Acceleration");
  const std::vector<std::string> shown = alice.Texts();
  // The page shows ten times what is stored: 10.00 stands for a sensitivity of 1, and 4.00 for the
  // acceleration of 0.4 that the character reports later.
  EXPECT_EQ(Count(shown, "10.00"), 3);
  EXPECT_EQ(Count(shown, "4.00"), 1);
  alice.Down("Horizontal/Slider/Track/Handle").Do("move 60 0").Do("up");
  const double horizontal = alice.Pref<double>("SensivityHorizontalLevel");
  EXPECT_GT(horizontal, 1.1);

  alice.Restart().UntilScene("MENU");
  graphics = alice.Ask("graphics");
  EXPECT_EQ(FromJson<Vec2>(graphics["render_size"]), Vec2(1800, 810));
  EXPECT_EQ(graphics["quality"], 4);
  EXPECT_EQ(graphics["frame_rate"], 60);
  EXPECT_EQ(alice.Pref<double>("SoundVolume"), sound);
  EXPECT_EQ(alice.Pref<int>("VibrationPermission"), 0);
  // The source's own volume is compared, as the measured level changes with the music itself.
  EXPECT_NEAR(alice.Get<double>("/Music", "AudioSource", "volume"), music, 1e-6);
  alice.Await("the music after the restart", [&] { return MusicLevel(alice) > 0.01; });

  alice.Tap("Rail/Options").UntilText("Sound volume");
  EXPECT_TRUE(alice.Sees(std::to_string(static_cast<int>(static_cast<float>(sound) * 100))));
  alice.Tap("GraphicsTab").UntilText("75%");
  EXPECT_TRUE(alice.Sees("HIGH"));
  EXPECT_TRUE(alice.Sees("60"));

  // The look of the own character in a level takes what was stored.
  alice.Tap("Options/Header/Back").Tap("WaysToPlay/CareerButton").Tap("Tutorial 1/Play").UntilScene("Vuzad");
  alice.Until("tappable Big/Next");
  const Json character = alice.Ask("character");
  EXPECT_NEAR(FromJson<Vec2>(character["look_sensitivity"]).x, horizontal, 1e-6);
  EXPECT_NEAR(FromJson<Vec2>(character["look_sensitivity"]).y, 1, 1e-6);
  EXPECT_NEAR(character["look_acceleration"].AsDouble(), 0.4, 1e-6);

  // The match's own options act at once.
  alice.Press("Enter")
      .Tap("Hud/PauseButton")
      .Tap("PauseButtons/Options")
      .Tap("GameTab")
      .UntilText("Acceleration");
  // Three rows read 10.00 before; the horizontal one was moved, which leaves two.
  EXPECT_EQ(Count(alice.Texts(), "10.00"), 2);
  alice.Down("Game/Horizontal/Slider/Track/Handle").Do("move -100 0").Do("up");
  const double slower = alice.Pref<double>("SensivityHorizontalLevel");
  EXPECT_LT(slower, horizontal);
  // No restart or scene change lies between the drag and this check, so the running character must
  // have taken the new value itself.
  EXPECT_NEAR(FromJson<Vec2>(alice.Ask("character")["look_sensitivity"]).x, slower, 1e-6);
  alice.Down("Game/Acceleration/Slider/Track/Handle").Do("move 80 0").Do("up");
  EXPECT_NEAR(alice.Ask("character")["look_acceleration"].AsDouble(),
              alice.Pref<double>("SensivityAccelerationLevel"), 1e-6);
  EXPECT_GT(alice.Pref<double>("SensivityAccelerationLevel"), 0.5);

  EXPECT_TRUE(alice.IsActive("Hud/Controls/SecondFire"));
  // The box starts ticked, so one tap clears it, stores 0 and takes the button off the screen.
  alice.Tap("SecondaryAttack/Box");
  EXPECT_EQ(alice.Pref<int>("SecondaryAttackButton"), 0);
  EXPECT_FALSE(alice.IsActive("SecondaryAttack/Box/Tick"));
  EXPECT_FALSE(alice.IsActive("Hud/Controls/SecondFire")) << "at once";
}

}  // namespace
}  // namespace Korvan
