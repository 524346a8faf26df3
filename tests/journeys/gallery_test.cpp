/*
 * Walks one player through the gallery's pages, working each kind of widget by taps, drags and
 * typing, and reads the values back from the components.
 */
#include "journeys/harness/journey.h"

namespace Korvan {
namespace {

using GalleryJourney = Journey;

TEST_F(GalleryJourney, APlayerTapsDragsAndTypesThroughEveryWidget) {
  Player& alice = Join("alice", {.scene = "Gallery"});
  EXPECT_FALSE(alice.Tap("Vibration").Get<bool>("Vibration", "Toggle", "isOn"));
  EXPECT_FALSE(alice.Try("tap Locked").ok);

  alice.Down("Music/Track/Handle").Do("move 900 0").Do("up");
  EXPECT_EQ(alice.Get<int>("Level", "Slider", "value"), 100);
  EXPECT_EQ(alice.Tap("Old Town").Tap("Rail Yard").Get<int>("Map", "Dropdown", "value"), 2);
  alice.Tap("Who goes there?").Type("Işık the Brave").Press("Enter");
  // The field keeps 12 of the 14 characters typed. They are counted as letters: the same text
  // takes 14 bytes.
  EXPECT_EQ(alice.TextOf("Greeting"), "Işık the Bra");

  alice.Tap("DELETE");
  // The question opened by the first DELETE covers the page; the second DELETE is its answer.
  EXPECT_FALSE(alice.Try("tap PLAY").ok);
  alice.Tap("DELETE").UntilText("Deleted");

  EXPECT_FALSE(alice.Tap("LANGUAGES").Sees("Polski"));
  alice.Down("Deutsch").Do("move 0 -400").Do("up").UntilText("Polski");
  alice.Tap("LISTS").UntilText("No requests yet");
  EXPECT_FALSE(alice.Tap("Messages").Sees("GALLERY"));
  EXPECT_TRUE(alice.Tap("Back").Sees("GALLERY"));

  for (const char* tab : {"CONTROLS", "LANGUAGES", "LISTS"}) {
    alice.Tap(tab).ExpectCleanTexts();
  }
}

}  // namespace
}  // namespace Korvan
