/*
 * Plays the six tutorials as a newcomer would, then the ways off that path: touch controls, death,
 * replay, a continue, a skip and an older save. Read steps through the pages that hold the player
 * up, and the walk, fight and key commands carry out what the lesson asks for. Win closes a lesson
 * and checks progress, pay and energy together. Most of the state lies in preferences, so some
 * tests write these first and restart to begin further on.
 */
#include "journeys/harness/journey.h"

namespace Korvan {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::Not;

constexpr int kStartingCash = 350, kPay = 40;

class Tutorial : public Journey {
 protected:
  static Player& Read(Player& player, const std::string& text) {
    // Waiting for the button as well as the text keeps Enter from being pressed too early. Waiting
    // for the text to go keeps the next step from matching the page just read.
    player.UntilText(text).Until("tappable Big/Next").ExpectCleanTexts();
    return player.Press("Enter").Until("gone " + text);
  }

  static void Win(Player& player, int tutorial) {
    player.Do("fight").UntilText("YOU WIN");
    // Counts on every earlier tutorial having been won once in the same save: after the third, the
    // index is 4 and the cash 350 + 3 * 40 = 470.
    EXPECT_EQ(player.Pref("TutorialLevelIndex"), tutorial + 1);
    EXPECT_EQ(player.Pref("Cash"), kStartingCash + tutorial * kPay);
    EXPECT_TRUE(player.Sees("5/5")) << "it cost energy";
  }

  Player& JoinTutorial(int tutorial) {
    Player& player = Join("alice", {.scene = "MENU"});
    // The player joins in the menu first so that there is a running game to take the preferences;
    // the changed scene counts from the restart on.
    player.SetPref("GameMode", 2).SetPref("CurrentLevel", tutorial).setup.scene = "Vuzad";
    return player.Restart();
  }
};

TEST_F(Tutorial, LeadsANewcomerFromTheFirstSightOfTheMenuToTheCareer) {
  Player& alice = Join("alice", {.newcomer = true});
  alice.Tap("I ACCEPT").UntilText("Start with the tutorial").Tap("CAREER").UntilText("FIRST STEPS").Wait(0.1);
  // ElementsAre matches the whole list, so a second tutorial open for play would fail here too.
  EXPECT_THAT(alice.Buttons("/Tutorials/"), ElementsAre(EndsWith("Tutorial 1/Play")));
  EXPECT_THAT(alice.Buttons("LevelsTab"), IsEmpty());
  alice.Tap("START");

  Read(alice, "Welcome to Vuzad").UntilText("with W A S D").Do("walk-to Phases/Walk");
  alice.UntilText("Move the mouse").Do("walk-to Phases/Turn");
  alice.UntilText("Hold SHIFT").Do("run-to Phases/Sprint");
  alice.UntilText("Something moved").Do("walk-to Phases/Lookout");
  Read(alice.Wait(2.1), "A zombie!").UntilText("left mouse button");
  Win(alice, 1);

  // The menu knows where she left off.
  alice.Tap("MainMenu").UntilText("Your next tutorial").Tap("CAREER").UntilText("TAKE AIM").Wait(0.1);
  EXPECT_THAT(alice.Buttons("/Tutorials/"), ElementsAre(EndsWith("Tutorial 2/Play")));
  alice.Tap("START");
  Read(alice, "Every bullet counts").UntilText("right mouse button").Do("fight 1");
  alice.UntilText("Press R").Press("R").Do("walk-to Phases/Light");
  Win(alice, 2);

  alice.Tap("NextLevel");
  for (const char* text : {"Lily is lying", "In co-op", "Reviving takes"}) Read(alice, text);
  // The two holds add up to 5.5 seconds and still do not revive her, while a single hold of 5.1
  // does: letting go loses the progress.
  alice.Do("walk-to Phases/Rescue 1").UntilText("HOLD TO REVIVE").Hold("F", 4.5).Hold("F", 1);
  EXPECT_TRUE(alice.Sees("Go to Lily"));
  // Walking off must take the prompt away, and coming back must allow a fresh try.
  alice.Do("walk-to Lesson(Clone)/Start").Until("gone HOLD TO REVIVE").Do("walk-to Phases/Rescue 1");
  alice.Hold("F", 5.1).UntilText("Kill all");
  Win(alice, 3);

  alice.Tap("NextLevel");
  Read(alice, "Your pistol is empty").UntilText("0/0").Do("walk-to Phases/Light");
  Read(alice, "An ammunition box").Do("walk-to Phases/Refill 1.5").Until("tappable RefillButton").Press("E");
  alice.UntilText("Kill all");
  Win(alice, 4);

  alice.Tap("NextLevel");
  Read(alice, "Lily can walk").Do("walk-to Phases/Light").UntilText("An ambush");
  Win(alice, 5);
  // She has to have kept up with the player through the ambush, not stayed where she was.
  EXPECT_LT(glm::distance(alice.PlaceOf("Lily"), alice.Place()), 6);
  // One tutorial is still to come. A preference that has not been stored passes as well, since it
  // differs from 1.
  EXPECT_NE(alice.Ask("pref TutorialCompleted"), Json(1));

  alice.Tap("NextLevel");
  for (const char* text : {"Clear this street", "Keep moving"}) Read(alice, text);
  Win(alice, 6);
  alice.UntilText("TUTORIAL COMPLETE").Tap("NextLevel").UntilText("The career is open");
  alice.Tap("CAREER").UntilText("SECURE THE AREA").Wait(0.1);
  EXPECT_THAT(alice.Buttons("/Levels/"),
              ElementsAre(EndsWith("Secure/Items/Level 1"), EndsWith("Capture/Items/Level 1")));
  EXPECT_THAT(alice.Buttons("TutorialTab"), IsEmpty());
  EXPECT_TRUE(alice.Sees("%6"));
  alice.Tap("Career/Header/Back").Wait(0.1);
  EXPECT_FALSE(alice.Sees("The career is open"));
}

TEST_F(Tutorial, NamesTheControlsOfTheDeviceInUse) {
  Player& alice = JoinTutorial(1);
  Read(alice, "Welcome to Vuzad").UntilText("with W A S D");
  // Touching the stick changes the wording to touch controls in the middle of the lesson; the key
  // press below changes it back.
  alice.Down("Joystick").Do("move 0 -50").UntilText("Drag the stick").UntilText("Drag the screen").Do("up");
  alice.Press("W").UntilText("Move the mouse");
}

TEST_F(Tutorial, GoesOnAfterADeathAndAReplayNeitherPaysNorMovesTheList) {
  Player& alice = JoinTutorial(6);
  const auto begin = [&] {
    for (const char* text : {"Clear this street", "Keep moving"}) Read(alice, text);
  };
  begin();
  alice.Do("hurt 5000").UntilText("YOU LOSE").Until("gone Kill all");
  EXPECT_FALSE(alice.IsActive("TryAgain/EnergyCost")) << "a tutorial costs no energy";
  alice.Tap("TRY AGAIN");
  begin();
  // The restart opens the same tutorial again, which makes the second win a replay.
  alice.Do("fight").UntilText("YOU WIN").Restart();
  begin();
  alice.Do("fight").UntilText("YOU WIN");
  EXPECT_EQ(alice.Pref("TutorialLevelIndex"), 7);
  // Two wins give 350 + 40 = 390, not 430. The first five were not played in this save, so they
  // add nothing.
  EXPECT_EQ(alice.Pref("Cash"), kStartingCash + kPay);
}

TEST_F(Tutorial, AnAdvertBuysALostOneBackAndASkipLeadsIntoTheCareer) {
  // By way of the menu, where the adverts are set up.
  Player& alice = Join("alice", {.scene = "MENU"}).SetPref("TutorialLevelIndex", 2).Restart();
  alice.Tap("CAREER").Tap("START");
  Read(alice, "Every bullet counts").UntilText("right mouse button").Do("hurt 5000").UntilText("YOU LOSE");
  // The fight goes on at the step where she fell; a fresh start would show "Every bullet counts"
  // again.
  alice.Tap("CONTINUE").Until("gone YOU LOSE").UntilText("right mouse button").Do("fight 1");
  alice.UntilText("Press R").Do("hurt 5000").Tap("SKIP LEVEL").UntilText("SECURE THE AREA");
  EXPECT_EQ(alice.Get("Loader", "LevelLoader", "targetLevel"), "sa3");
  // She starts with 25 gold and the skip takes 15.
  EXPECT_EQ(alice.Pref("Gold"), 25 - 15);
  EXPECT_EQ(alice.Pref("SALevel"), 3);
}

TEST_F(Tutorial, OpeningTheCareerKeepsTheLevelsThatWerePaidFor) {
  Player& alice = Join("alice", {.scene = "MENU"});
  // A save that has finished the tutorials and already stands at level 4 of one list, with nothing
  // set for the other. The first must stay at 4 and the second open at 1.
  alice.SetPref("TutorialLevelIndex", 7).SetPref("TutorialCompleted", 1).SetPref("SALevel", 4);
  alice.Restart().Tap("CAREER").UntilText("SECURE THE AREA");
  EXPECT_EQ(alice.Pref("SALevel"), 4);
  EXPECT_EQ(alice.Pref("AALevel"), 1);
  alice.Restart().Tap("CAREER").UntilText("SECURE THE AREA");
  EXPECT_FALSE(alice.Sees("The career is open"));
}

TEST_F(Tutorial, TheGuidePagesToItsEndAndStartsOver) {
  Player& alice = Join("alice", {.scene = "MENU"});
  alice.Tap("OpenGuide");
  for (const char* page : {"1 / 4", "2 / 4", "3 / 4", "4 / 4"}) {
    // The page's first digit tells the last one, whose button closes the guide instead of turning
    // the page.
    const bool last = page[0] == '4';
    EXPECT_EQ(alice.UntilText(page).TextOf("NextPage/Label"), last ? "CLOSE" : "NEXT") << page;
    alice.Tap("NextPage");
  }
  EXPECT_THAT(alice.Buttons(), Not(Contains(EndsWith("NextPage"))));
  alice.Tap("OpenGuide").UntilText("1 / 4");
}

}  // namespace
}  // namespace Korvan
