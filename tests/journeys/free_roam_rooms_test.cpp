#include "journeys/harness/journey.h"

namespace Korvan {
namespace {

class FreeRoamRooms : public Journey {
 protected:
  FreeRoamRooms() { GoOnline(); }

  Player& Arrive(const std::string& name) { return Join(name, {.seed = ++seed}); }
  // Past the gifts, whose popups come with a later load of the player's data and would take a tap.
  static Player& OpenOnline(Player& player) {
    return player.UntilLog("User Saved To Server").PastTheGifts().Tap("PLAY ONLINE");
  }
  static Player& FindRooms(Player& player) {
    return player.Tap("Find/FindRoom").Until("tappable Rooms/Header/Join");
  }
  // From the list of rooms.
  static Player& JoinWithPassword(Player& player, const std::string& room, const std::string& password) {
    player.Tap(room).Tap("Rooms/Header/Join").Tap("Password/Window/Body/Input").Type(password);
    return player.Tap("Password/Window/Body/Buttons/Enter");
  }

  int seed = 0;
};

TEST_F(FreeRoamRooms, APasswordRoomAtNightTakesInOnlyItsGuestsAndGoesToVuzadTogether) {
  Player &alice = Arrive("alice"), &bob = Arrive("bob"), &carol = Arrive("carol"), &dave = Arrive("dave");
  // Nothing is being played yet.
  OpenOnline(dave).Tap("Random").UntilText("No free-roam room is being played right now.").Tap("OK");

  OpenOnline(alice).Tap("OPEN A ROOM").UntilText("alice's Room").Until("tappable Settings/RoomName");
  alice.Tap("Settings/RoomName").Type("Night Walk").Press("Enter");
  alice.Tap("Settings/Password").Type("owl77").Press("Enter").Tap("Weathers/Night");

  OpenOnline(bob);
  FindRooms(bob).UntilText("Night Walk");
  JoinWithPassword(bob, "Night Walk", "sparrow")
      .UntilText("That password is wrong.")
      .Do("shot /tmp/k_wrong.png");
  bob.Tap("CANCEL");
  JoinWithPassword(bob, "Night Walk", "owl77").Until("tappable Room/Header/Back");
  for (Player* player : {&alice, &bob}) {
    player->Until("tappable Room/Header/Back").UntilText("alice").UntilText("bob");
    EXPECT_EQ(player->Get<int>("Players/Cards", "Object", "children"), 2);
  }
  // What the lobby and its members see of the password is a salted digest.
  const std::string published = bob.Ask("room")["properties"]["Password"].AsString();
  EXPECT_NE(published.find(':'), std::string::npos);
  EXPECT_EQ(published.find("owl77"), std::string::npos);
  EXPECT_EQ(alice.Logged("owl77"), 0);
  EXPECT_EQ(bob.Logged("owl77"), 0);

  OpenOnline(carol);
  JoinWithPassword(FindRooms(carol), "Night Walk", "owl77").Until("tappable Room/Header/Back");
  alice.UntilText("carol").Tap("Cards/carol/Actions/Kick");
  carol.UntilText("You are no longer in the room.").Tap("OK");
  FindRooms(carol).UntilText("Night Walk");
  alice.Until("gone carol");

  alice.Tap("Header/Start");
  for (Player* player : {&alice, &bob}) {
    player->UntilScene("Vuzad").Until("characters 2").UntilText("alice").UntilText("bob");
    EXPECT_EQ(player->Get<float>("Environment", "Environment", "fogEnd"), 55);
  }
  // At random only a room without a password is found, once it is being played.
  dave.Tap("Random").UntilText("No free-roam room is being played right now.").Tap("OK");
  carol.Tap("Rooms/Header/Back").Tap("OPEN A ROOM").Tap("Header/Start").UntilScene("Vuzad");
  dave.Tap("Random").UntilScene("Vuzad").Until("characters 2").UntilText("carol");
}

}  // namespace
}  // namespace Korvan
