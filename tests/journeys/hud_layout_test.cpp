/*
 * Moves, sizes and fades the controls of a match in the HUD editor, and compares what the match
 * shows with what the store holds. The helpers walk the menus by object paths and each expects a
 * certain place to start from: EnterMatch the menu, OpenEditor and TickSecondaryAttack a running
 * match. No server is started, so frames run only inside commands. The window is fixed at
 * 1280x720, where the tests count on one pixel of a drag being one unit in the world.
 */
#include "journeys/harness/journey.h"

namespace Korvan {
namespace {

using HudLayout = Journey;

constexpr std::string_view kFire = "Hud/Controls/Actions/Fire";
constexpr std::string_view kSecondFire = "Hud/Controls/SecondFire";
constexpr std::string_view kJoystick = "Hud/Controls/Joystick";

// Get puts the path into its command as it stands, so the quotes are added here.
float SliderValue(Player& player, const std::string& row) {
  return player.Get<float>("\"HudLayout/Panel/" + row + "/Slider\"", "Slider", "value");
}

// Drags a slider's handle until it shows `wanted`, a pixel at a time once it is near.
void SlideTo(Player& player, const std::string& row, float wanted) {
  const std::string handle = "HudLayout/Panel/" + row + "/Slider/Track/Handle";
  // Wants the exact value, but gives up after 12 rounds, as a whole number of pixels may never hit
  // it. Nothing fails here: the tests check the value afterwards.
  for (int step = 0; step < 12 && SliderValue(player, row) != wanted; ++step) {
    const float before = SliderValue(player, row);
    const int probe = wanted > before ? 20 : -20;
    player.Down(handle).Do(fmt::format("move {} 0", probe)).Do("up");
    // The probe shows how much one pixel is worth. On the way from 100 to 150, a probe of 20
    // pixels that reaches 110 gives 0.5 per pixel, and the 40 still missing take 80 pixels. The
    // probe's sign cancels out, so the rate is positive in both directions.
    const float perPixel = (SliderValue(player, row) - before) / static_cast<float>(probe);
    // The handle didn't follow the probe, for instance at the end of its track. Going on would
    // divide by zero or run the wrong way.
    if (perPixel <= 0) break;
    const int pixels = static_cast<int>(std::lround((wanted - SliderValue(player, row)) / perPixel));
    if (pixels != 0) player.Down(handle).Do(fmt::format("move {} 0", pixels)).Do("up");
  }
}

// The layout as the store holds it, which may be its text.
Json StoredLayout(Player& player) {
  const Json stored = player.Ask("pref GamePlayUIProperty");
  return stored.IsString() ? Json::Parse(stored.AsString()) : stored;
}

// Goes through the pause card's options. Done leads back to the match itself, so the next step can
// tap the pause button again.
void OpenEditor(Player& player) {
  player.Tap("Hud/PauseButton").Tap("PauseButtons/Options").Tap("GameTab").Tap("Game/Actions/LayoutButton");
  player.Until("tappable HudLayout/Panel/Buttons/Done");
}

// Flips the tick, whatever it was: the first call in a match hides the button and the second one
// shows it again.
void TickSecondaryAttack(Player& player) {
  player.Tap("Hud/PauseButton").Tap("PauseButtons/Options").Tap("GameTab");
  player.Tap("Game/SecondaryAttack/Box").Tap("GameOptions/Window/Header/Close").Tap("PauseButtons/Resume");
}

// The match opens with a tutorial card. Enter is pressed only once the card can be tapped, as an
// earlier press could be lost and leave the card over the controls.
void EnterMatch(Player& player) {
  player.Tap("WaysToPlay/CareerButton").Tap("Tutorial 1/Play").UntilScene("Vuzad");
  player.Until("tappable Big/Next").Press("Enter");
}

TEST_F(HudLayout, TheFireButtonIsMovedSizedFadedSavedAndUndone) {
  Player& alice = Join("alice", {.options = {"--size=1280x720"}}).UntilScene("MENU");
  EnterMatch(alice);
  // Read before the editor opens; Reset has to bring the button back to this place at the end.
  const Vec3 from = alice.PlaceOf(std::string(kFire));
  OpenEditor(alice);

  alice.Down(std::string(kFire) + "/LayoutHandle").Do("move -300 -150").Do("up");
  const Vec3 moved = alice.PlaceOf(std::string(kFire));
  EXPECT_NEAR(moved.x, from.x - 300, 1);
  EXPECT_NEAR(moved.y, from.y + 150, 1) << "y grows upwards in the world";
  EXPECT_TRUE(alice.IsActive(std::string(kFire) + "/LayoutFrame"));
  SlideTo(alice, "Size", 150);
  EXPECT_EQ(SliderValue(alice, "Size"), 150);
  SlideTo(alice, "Opacity", 0.5f);
  EXPECT_NEAR(SliderValue(alice, "Opacity"), 0.5, 0.01);
  EXPECT_NEAR(alice.Get<float>('"' + std::string(kFire) + '"', "Group", "alpha"), 0.5, 0.02);
  alice.Tap("HudLayout/Panel/Buttons/Save").Tap("HudLayout/Panel/Buttons/Done");
  const Json stored = StoredLayout(alice);
  // The slider counts in percent and the store in factors, so 150 is kept as 1.5.
  EXPECT_EQ(stored["Fire"]["uiScale"]["x"].AsDouble(), 1.5);

  // The next match shows it there.
  alice.Tap("Hud/PauseButton").Tap("PauseButtons/Leave");
  alice.UntilScene("MENU");
  EnterMatch(alice);
  EXPECT_NEAR(alice.PlaceOf(std::string(kFire)).x, moved.x, 1);
  EXPECT_NEAR(alice.Get<float>('"' + std::string(kFire) + '"', "Group", "alpha"), 0.5, 0.02);

  // Undo steps back over the last step, here a drag.
  OpenEditor(alice);
  // A drag of 100 pixels down the window lowers y by 100. It isn't saved, so Undo has to lead back
  // to the saved place and not to the original one.
  alice.Down(std::string(kFire) + "/LayoutHandle").Do("move 0 100").Do("up");
  EXPECT_NEAR(alice.PlaceOf(std::string(kFire)).y, moved.y - 100, 1);
  alice.Tap("HudLayout/Panel/Buttons/Undo");
  alice.Await("the drag undone", [&] { return std::abs(alice.PlaceOf(std::string(kFire)).y - moved.y) < 1; });

  // Save isn't tapped after this: Reset must empty the stored layout by itself.
  alice.Tap("HudLayout/Panel/Buttons/Reset");
  alice.Await("an empty layout", [&] { return StoredLayout(alice).Dump() == "{}"; });
  EXPECT_NEAR(alice.PlaceOf(std::string(kFire)).x, from.x, 1);
}

// The secondary-attack button is hidden with its tick off, in the match and in the editor, and comes back at
// its saved place. The stick fades by the device, and the player's opacity must still hold.
TEST_F(HudLayout, TheSecondaryAttackTickAndTheStickKeepWhatThePlayerChose) {
  Player& alice = Join("alice", {.options = {"--size=1280x720"}}).UntilScene("MENU");
  EnterMatch(alice);
  const std::string secondFire(kSecondFire);
  ASSERT_TRUE(alice.IsActive(secondFire));
  const Vec3 from = alice.PlaceOf(secondFire);
  // The store keeps anchored positions, while PlaceOf gives places in the world. The same offset
  // of 120 and 60 is added to the first here and expected of the second at the end.
  const Json anchored = alice.Ask("get \"" + secondFire + "\" UIProperty reference")["defaultPos"];
  TickSecondaryAttack(alice);
  EXPECT_FALSE(alice.IsActive(secondFire)) << "hidden at once";
  alice.Tap("Hud/PauseButton").Tap("PauseButtons/Leave").UntilScene("MENU");

  // Written straight to the store from the menu while the button is hidden, so the next match has
  // to load a place for a control that it doesn't show. The doubled braces are single ones after
  // formatting.
  alice.Do(fmt::format(
      R"(set-pref GamePlayUIProperty {{"SecondFire":{{"uiAnchoredPosition":{{"x":{:.1f},"y":{:.1f},"z":0.0}},)"
      R"("uiScale":{{"x":1.0,"y":1.0,"z":1.0}},"uiTransparentValue":1.0}}}})",
      anchored["x"].AsDouble() + 120, anchored["y"].AsDouble() + 60));
  EnterMatch(alice);
  EXPECT_FALSE(alice.IsActive(secondFire)) << "the tick is stored";
  OpenEditor(alice);
  alice.UntilText("Tap a control to choose it.");
  // Try and not Tap, because the refusal is the expected result and Tap would wait for the target
  // first.
  EXPECT_FALSE(alice.Try("tap HudLayout/Panel/Size/Slider").ok) << "nothing chosen, nothing to size";
  EXPECT_FALSE(alice.IsActive(secondFire)) << "the editor offers no hidden control";
  EXPECT_FALSE(alice.Try("tap " + secondFire + "/LayoutHandle").ok);

  // Pressed and released without a move, which chooses the stick and leaves it where it is.
  alice.Down(std::string(kJoystick) + "/LayoutHandle").Do("up");
  alice.UntilText("Drag it to move it; size and fade it below.");
  SlideTo(alice, "Opacity", 0.5f);
  const auto stickAlpha = [&] {
    return alice.Get<float>('"' + std::string(kJoystick) + '"', "Group", "alpha");
  };
  alice.Wait(0.5);
  // 0.5 * 0.55 is 0.275. The slider below must still show 0.5, since it stands for the player's
  // part alone.
  EXPECT_NEAR(stickAlpha(), 0.5 * 0.55, 0.02) << "the keyboard's fade times the player's opacity";
  EXPECT_NEAR(SliderValue(alice, "Opacity"), 0.5, 0.01);
  alice.Tap("HudLayout/Panel/Buttons/Save").Tap("HudLayout/Panel/Buttons/Done").Wait(0.5);
  EXPECT_NEAR(stickAlpha(), 0.5 * 0.55, 0.02);

  // The second flip puts the tick back on, and the button must appear at the place that was stored
  // while it was hidden.
  TickSecondaryAttack(alice);
  ASSERT_TRUE(alice.IsActive(secondFire));
  const Vec3 shown = alice.PlaceOf(secondFire);
  EXPECT_NEAR(shown.x, from.x + 120, 1);
  EXPECT_NEAR(shown.y, from.y + 60, 1);
}

}  // namespace
}  // namespace Korvan
