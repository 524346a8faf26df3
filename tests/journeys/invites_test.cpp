/*
 * Plays the friends' codes and the shop of profile icons against a real server, and follows the
 * money through the players' prefs. Known brings a player to the menu with a session and without a
 * pending version gift, so that the sums in the tests come out exactly. Restarts in between show
 * that a code or a reward stays used up in a new process with the same saves. The icon tests share
 * the fixture and its helpers under another name.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "journeys/harness/journey.h"

namespace Korvan {
namespace {

class Invites : public Journey {
 protected:
  static Player& InMenu(Player& player) { return player.UntilScene("MENU").Until("tappable Rail/Invite"); }

  // Online, with the session that the second load begins.
  Player& Known(const std::string& name) {
    // The version's gift is marked as paid because it could change the balances. That step reads
    // the version off the menu, so it has to come after InMenu.
    return InMenu(Join(name)).UntilLog("User Saved To Server").GiftedForThisVersion();
  }

  static Player& OpenInvites(Player& player) {
    // Loads the menu anew, so it works from whatever screen the player is on.
    return player.Do("load MENU").Tap("Rail/Invite").Until("tappable Invite/Header/Back");
  }

  // Shares it, and reads it off the screen.
  static std::string OwnCode(Player& player) {
    // The log is cleared first: on a second call the line of the first share would end the wait
    // too early.
    player.Do("clear-log")
        .Tap("SHARE MY CODE")
        .UntilLog("geldi.")
        .UntilText("Stand-in for the phone's share sheet");
    return player.TextOf("IdPanel/Code");
  }

  static Player& Enter(Player& player, const std::string& typed) {
    player.Tap("EnterCode/Input");
    // Empties the field, so that a code refused before isn't joined to the next one.
    for (int i = 0; i < 16; ++i) player.Press("Backspace");
    return player.Type(typed).Tap("EnterCode/Object/Confirm");
  }

  // A balance that was never written reads as its default.
  static int Gold(Player& player) { return Stored(player, "Gold", 25); }
  static int Cash(Player& player) { return Stored(player, "Cash", 350); }
  static int Stored(Player& player, const std::string& key, int initial) {
    const Json value = player.Ask("pref " + key);
    return value.IsNull() ? initial : FromJson<int>(value);
  }

  static std::string Read(const std::string& file) {
    std::ostringstream text;
    // A file that can't be opened gives an empty text, so the search for the code fails as an
    // ordinary check.
    text << std::ifstream(file).rdbuf();
    return text.str();
  }
};

TEST_F(Invites, AFriendsCodeIsTakenOnceForGoldAndItsOwnerRedeemsAMilestoneOnce) {
  GoOnline();
  Player& alice = Known("alice");
  Player& bob = Known("bob");

  const std::string code = OwnCode(OpenInvites(alice));
  EXPECT_GE(code.size(), 4U);
  const std::string shared = alice.ProfileFolder() + "/share/";
  EXPECT_GT(std::filesystem::file_size(shared + "shared img.png"), 0U);
  EXPECT_NE(Read(shared + "shared text.txt").find("Referance ID: " + code), std::string::npos);
  EXPECT_EQ(OwnCode(alice), code) << "a code stays the player's";

  const std::string bobsCode = OwnCode(OpenInvites(bob));
  ASSERT_EQ(Gold(bob), 25);
  // The player's own code, a made-up one and one that is too short: all three must give the same
  // notice and leave the gold alone.
  for (const std::string& refused : {bobsCode, std::string("QQQQ99"), std::string("abc")}) {
    bob.Do("clear-log");
    // Waits until the notice is gone as well; otherwise the next round could take this one for its
    // own.
    Enter(bob, refused).UntilText("This code can't be used.").Until("gone This code can't be used.");
    EXPECT_EQ(Gold(bob), 25) << refused;
  }
  // Typed in small letters with blanks around it, the code must still be accepted. The cast to
  // unsigned char is needed because tolower is undefined for negative values.
  std::string lower = code;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  Enter(bob, "  " + lower + " ").Await("the entry closed", [&] {
    return !bob.IsActive("Invite/Body/Friends/Object/EnterCode");
  });
  // The 25 that an unwritten balance stands for, and 40 for the code.
  EXPECT_EQ(Gold(bob), 65);
  InMenu(bob.Restart()).UntilLog("Response Success");
  OpenInvites(bob);
  EXPECT_FALSE(bob.IsActive("Invite/Body/Friends/Object/EnterCode")) << "once is all";
  EXPECT_EQ(Gold(bob), 65);

  // The count of invited friends comes with the next log-in.
  InMenu(alice.Restart()).UntilLog("Response Success");
  // Read after the restart and before the claim, so that the difference is the reward of 1000 and
  // nothing else.
  const int cash = Cash(alice);
  OpenInvites(alice).Tap("Gifts/InviteGift(Clone)/Claim").Await("the reward was paid", [&] {
    return Cash(alice) == cash + 1000;
  });
  EXPECT_FALSE(alice.Get<bool>("Gifts/InviteGift(Clone)/Claim", "Button", "interactable"));
  EXPECT_TRUE(alice.IsActive("Gifts/InviteGift(Clone)/Plate/Tick"));
  // Another process with the same saves: the claim must still be closed and the cash unchanged.
  InMenu(alice.Restart()).UntilLog("Response Success");
  OpenInvites(alice);
  EXPECT_FALSE(alice.Get<bool>("Gifts/InviteGift(Clone)/Claim", "Button", "interactable"));
  EXPECT_EQ(Cash(alice), cash + 1000);
}

using IconShop = Invites;

TEST_F(IconShop, SellsAnIconAfterTheQuestionOnlyForItsPriceAndEquipsOwnedOnes) {
  GoOnline();
  // One less than the price of 300, so the first try must be refused and a single coin more must
  // be enough.
  Player& alice = Known("alice").SetPref("Gold", 299);
  const auto openShop = [&] {
    alice.Do("load MENU").Tap("Card/Portrait").Tap("ChangeIcon").Until("tappable Priced/Grid/5");
  };
  // Stops at the confirmation and leaves the outcome to the caller, who expects a refusal the
  // first time and a purchase the second.
  const auto buyFive = [&] {
    alice.Tap("Priced/Grid/5")
        .Tap("Chosen/Buy")
        .UntilText("Show this icon on your profile and on the boards?");
    EXPECT_THAT(alice.Texts(), testing::Contains("300"));
    alice.Tap("BuyIcon/Window/Body/Object/Confirm");
  };
  // The menu shows the character's portrait, which is no icon of the shop.
  const Json before = alice.Ask("pref CurrentIcon");
  openShop();
  EXPECT_THAT(alice.Texts(), testing::IsSupersetOf({"10.000", "300"}));
  buyFive();
  alice.UntilText("You don't have enough gold.");
  EXPECT_EQ(Gold(alice), 299);
  EXPECT_EQ(alice.Ask("pref CurrentIcon"), before);
  // Still the two icons owned from the start: the refused purchase added nothing.
  EXPECT_EQ(alice.Pref<std::string>("Icons"), R"(["0","1"])");
  alice.Tap("NotEnough/Window/Header/Close").SetPref("Gold", 300);
  buyFive();
  // Exactly 300 were there, so the balance goes to 0. The new icon is also put on at once, without
  // a tap on Select.
  alice.Await("it was bought", [&] { return Gold(alice) == 0; });
  EXPECT_EQ(alice.Pref<std::string>("CurrentIcon"), "5");
  EXPECT_TRUE(alice.IsActive("Chosen/Selected"));

  // An owned icon that isn't worn offers Chosen/Select, while the one in use shows
  // Chosen/Selected.
  alice.Tap("Free/Grid/1");
  EXPECT_TRUE(alice.IsActive("Chosen/Select"));
  alice.Tap("Chosen/Select").Await("it was chosen", [&] {
    return alice.Pref<std::string>("CurrentIcon") == "1";
  });
  alice.Tap("Priced/Grid/5").Tap("Chosen/Select");
  alice.Await("it was chosen again", [&] { return alice.Pref<std::string>("CurrentIcon") == "5"; });
  EXPECT_EQ(Gold(alice), 0) << "an owned icon costs nothing";

  // Closing and opening again builds the list once more, and only once.
  alice.Tap("ProfileIcons/Header/Back").Until("tappable ChangeIcon");
  for (const char* picture : {"Figure/Picture", "Portrait/Picture"})
    EXPECT_EQ(alice.Get(picture, "Image", "sprite"), "Sprites/CharacterSprites/6")
        << "the profile and the top bar";
  alice.Tap("ChangeIcon").Until("tappable Priced/Grid/5");
  // If a second opening added to the old list, there would be 48 and 4 here.
  EXPECT_EQ(alice.Get<int>("Priced/Grid", "Object", "children"), 24);
  EXPECT_EQ(alice.Get<int>("Free/Grid", "Object", "children"), 2);

  alice.Do("skip-clock 11").Do("pause on").Do("pause off").UntilLog("User Saved To Server");
  EXPECT_EQ(server.Ask("players").AsList().at(0)["icon"], "5") << "what others see of alice";

  // The menu's character, shown again, leaves the picture that she chose.
  alice.Do("load MENU").UntilLog("Karakter oluşturuldu").Until("tappable CHARACTERS");
  EXPECT_EQ(alice.Pref<std::string>("CurrentIcon"), "5");
  EXPECT_EQ(alice.Get("Portrait/Picture", "Image", "sprite"), "Sprites/CharacterSprites/6");
}

}  // namespace
}  // namespace Korvan
