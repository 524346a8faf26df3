/*
 * Tests the driving of the game itself: the commands other journeys rely on, sent to a small scene
 * made for them. Try hands back a refusal to be looked at, while Ask returns a command's answer as
 * JSON. Between them the tests fix what a tap may reach, when time moves, what outlives a quit or
 * a kill, and how a fault in the game becomes a failed journey.
 */
#include <gtest/gtest-spi.h>

#include "engine/render/texture.h"
#include "journeys/harness/journey.h"
#include "services/settings/files.h"

namespace Korvan {
namespace {

using testing::HasSubstr;

class Driving : public Journey {
 protected:
  Player& Start(const std::string& name = "alice") { return Join(name, {.scene = "Drive"}); }
  // A running total, so tests compare two readings and not the number itself.
  static int Frames(Player& player) { return FromJson<int>(player.Ask("stats")["frames"]); }
  static DateTime Clock(Player& player) { return FromJson<DateTime>(player.Ask("clock")); }
};

TEST_F(Driving, TapsReachOnlyWhatAPlayerCouldTap) {
  Player& alice = Start();
  EXPECT_THAT(alice.Try("tap LOCKED").error, HasSubstr("disabled"));
  EXPECT_FALSE(alice.Try("tap A POPUP").ok);
  EXPECT_THAT(alice.Ask("buttons").Dump(), HasSubstr("/Canvas/Left Side/Open"));

  alice.Do("tap OPEN IT").UntilText("A POPUP");
  // The full path names the same button as before the popup, so the refusal is for being covered
  // and not for being absent.
  EXPECT_THAT(alice.Try("tap /Canvas/Left Side/Open").error, HasSubstr("covered"));
  alice.Tap("Close").Until("gone A POPUP");
}

TEST_F(Driving, TypingAndDraggingReachTheWidgets) {
  Player& alice = Start();
  // Backspace takes the x and leaves the space before it. Letters of several bytes stand on both
  // sides, so a deletion by bytes would show.
  alice.Tap("Name").Type("çay x").Press("Backspace").Type("ก");
  EXPECT_EQ(alice.Get("Left Side/Name", "InputField", "text"), "çay ก");
  alice.Down("Volume").Do("move 400 0").Do("up");
  EXPECT_EQ(alice.Get<float>("Volume", "Slider", "value"), 1);
}

TEST_F(Driving, ABadCommandIsRefusedAndTheGameGoesOn) {
  Player& alice = Start();
  const std::pair<const char*, const char*> cases[] = {
      {"dance", "unknown command"},
      {"wait", "usage: wait SECONDS"},
      {"wait soon", "usage"},
      {"wait -1", "usage"},
      {"key Hyper down", "no key"},
      {"key W sideways", "usage"},
      {"get Nobody Text text", "no object"},
      {"get Open Slider value", "has no Slider"},
      {"get Volume Slider colour", "no field"},
      {"set-pref key", "usage"},
      {"until scene Nowhere", "no scene"},
      {"until log never", "timed out after 60 s"},
  };
  // One player takes all the cases, so each also shows that the refusal before it left the game
  // running. The last command is well formed and fails only when its time runs out.
  for (const auto& [command, error] : cases)
    EXPECT_THAT(alice.Try(command).error, HasSubstr(error)) << command;
}

TEST_F(Driving, FramesAndTheDateAdvanceOnlyInsideCommands) {
  Player& alice = Start();
  const int frames = Frames(alice);
  const DateTime before = Clock(alice);
  alice.Wait(90);
  Skip(TimeSpan::FromDays(1));
  // 90 s at 60 frames a second make 5,400 frames. The skipped day adds none of them, but adds
  // 86,400 s to the clock: 86,490 in all.
  EXPECT_EQ(Frames(alice) - frames, 90 * 60);
  EXPECT_EQ((Clock(alice) - before).TotalSeconds(), 86'490);
  // At least, and not exactly, because starting again takes time of its own.
  EXPECT_GE((Clock(alice.Restart()) - before).TotalSeconds(), 86'490);
}

TEST_F(Driving, AtSpeedFramesRunBetweenCommandsBesideARealServer) {
  GoOnline();
  Player& alice = Start();
  const int frames = Frames(alice);
  ASSERT_GT(Frames(alice.Wait(0.1)), frames);
  server.Restart();
  // The wait of 0.1 s accounts for about six frames at 60 a second; those beyond must have run
  // while the server restarted and no command was given.
  EXPECT_GT(Frames(alice), frames + 6);
  EXPECT_TRUE(serverPort.Answers());
}

TEST_F(Driving, QuittingSavesAndAKillDoesNot) {
  Player& alice = Start();
  // Restart quits and so saves the 5; the 6 is set after it and lost with the kill.
  alice.SetPref("a key", "kept").SetPref("number", 5).Restart().SetPref("number", 6).Kill().Start();
  EXPECT_EQ(alice.Pref<std::string>("a key"), "kept");
  EXPECT_EQ(alice.Pref("number"), 5);
  EXPECT_TRUE(Start("bob").Ask("pref number").IsNull());
}

TEST_F(Driving, AFaultLetsThePlayerGoOnAndFailsTheJourney) {
  Player& alice = Start().Do("fault").Tap("OPEN IT").UntilText("A POPUP");
  // TearDown is called by hand to catch its complaint. The fault is then declared, or the
  // fixture's own TearDown would fail the test.
  EXPECT_NONFATAL_FAILURE(TearDown(), "had 1 faults and not 0");
  alice.ExpectFaults(1);
}

TEST_F(Driving, AShotIsThePictureOfTheFrame) {
  const std::string file = Home() + "/a shot.png";
  Player& alice = Join("alice", {.scene = "Drive", .options = {"--size=640x360"}});
  // No drawing is done until a shot asks for it, which the count after the shot confirms.
  EXPECT_EQ(alice.Ask("stats")["draw_calls"], 0);
  alice.Do("shot " + file);

  const Pixels shot = Pixels::Decode(Files::Read(file).value());
  EXPECT_EQ(shot.width, 640);
  // Red well above blue near the top left corner rules out both an upside-down picture and swapped
  // colour channels.
  EXPECT_GT(shot.At(70, 34).r, shot.At(70, 34).b + 0.4f) << "the orange button is at the top left";
  EXPECT_GT(alice.Ask("stats")["draw_calls"].AsInt(), 0);
  EXPECT_FALSE(alice.Try("shot /nowhere/shot.png").ok);
}

}  // namespace
}  // namespace Korvan
