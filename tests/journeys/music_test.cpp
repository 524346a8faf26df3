/*
 * Checks that the menu's music is heard, and that a mute stored before a restart keeps its level
 * at zero.
 */
#include "journeys/harness/journey.h"

namespace Korvan {
namespace {

using Music = Journey;

double MusicLevel(Player& player) { return player.Ask("audio")["music"].AsDouble(); }

TEST_F(Music, PlaysInTheMenuAndAStoredMuteKeepsTheNextStartSilent) {
  Player& alice = Join();
  alice.UntilScene("MENU").UntilLog("[MENU_MUZİK] Music is playing.");
  alice.Await("the menu's music", [&] { return MusicLevel(alice) > 0.01; });

  // The last two seconds give music that ignored the mute time to become audible.
  alice.SetPref("MuteSound", 1)
      .Restart()
      .UntilScene("MENU")
      .UntilLog("Music is muted in the database")
      .Wait(2);
  EXPECT_EQ(MusicLevel(alice), 0);
}

}  // namespace
}  // namespace Korvan
