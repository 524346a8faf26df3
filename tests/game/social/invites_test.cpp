/*
 * Plays the friend invite screen and the profile icon shop as a player would, and checks what is
 * shown, what is paid and what is saved. Each fixture's Open builds a canvas named Menu around one
 * prefab, and Part looks things up beneath that canvas, so a test has to call Open first. Taps and
 * typed codes go in through the real buttons and fields, while the replies are handed over by the
 * test itself through server->Reply. That lets a test change the scene between a request and its
 * answer. Balances and owned icons live in the static Database, which the tests read directly.
 */
#include <filesystem>
#include <fstream>

#include "engine/render/texture.h"
#include "engine/ui/inspect.h"
#include "game/backend/data/database.h"
#include "game/backend/data/external_database.h"
#include "game/backend/data/saved/currencies.h"
#include "game/backend/data/saved/inventory.h"
#include "game/backend/data/saved/rewards.h"
#include "game/backend/data/saved/standing.h"
#include "game/backend/player_manager.h"
#include "game/backend/sign_in/network_connection_status.h"
#include "game/menus/module.h"
#include "game/social/icons/profile_icon_manager.h"
#include "game/social/invites/invite_gift.h"
#include "game/social/invites/invite_screen.h"
#include "game/social/social_test.h"
#include "services/device/share_sheet.h"
#include "services/settings/settings.h"

namespace Korvan {
namespace {

// Also inactive ones, by the end of their path.
Ref<Object> Part(std::string_view path) { return FindObject("Menu")->Resolve(path); }

// The position in the list sets how many friends a milestone needs: index 0 asks for one friend
// and index 3, the lockpicks, for four. The kind plays no part in that, so gold can appear at
// index 1 and again at index 4.
constexpr char kMilestones[] =
    R"([{"type": 0, "Money": 12500}, {"type": 1, "Gold": 25}, {"type": 2, "Scrap": 60},
    {"type": 6, "Lockpick": 3}, {"type": 1, "Gold": 100}])";

// The sign-in flag is static and outlives the fixture, so the destructor clears what the
// constructor set. Without that, later tests in the same process would start out signed in.
class InviteScreen : public SocialTest {
 protected:
  InviteScreen() { NetworkConnectionStatus::IsAuthencticated = true; }
  ~InviteScreen() override { NetworkConnectionStatus::IsAuthencticated = false; }

  // May be called again within one test. The earlier menu is destroyed and a step run before the
  // next is built, because Part finds the canvas by its name and must not meet the old one. The
  // friend count and the reward list are written before Build, so the screen finds them when it
  // wakes.
  static void Open(int completed, std::string_view milestones = kMilestones) {
    if (const auto earlier = FindObject("Menu")) {
      Destroy(earlier);
      Step();
    }
    BeginSession();
    ExternalDatabase::inviteCompleteFriendCount = completed;
    OrderedMap<std::string, std::string> infos;
    // An empty argument leaves the key out altogether instead of storing an empty list, which is
    // how a test gets a server that sent no milestones.
    if (!milestones.empty()) infos["invite_rewards"] = std::string(milestones);
    ExternalDatabase::infosFromServer = infos;
    Build(R"({use: ui/canvas, name: Menu, MenuRotationController: {}, children: [{use: Prefabs/Invite}]})");
    Step();
  }
  // Looks the gifts up afresh on each call, so it also returns the right ones after a second Open
  // or after the screen has filled its list again.
  static std::vector<Ref<InviteGiftObject>> Milestones() {
    return Part("Gifts")->GetAllInChildren<InviteGiftObject>();
  }
  static bool CanClaim(int index) {
    return Milestones().at(index)->Self().FindChild("Claim")->Get<Button>()->Interactable();
  }
  static void Enter(const std::string& typed) {
    Find<InputField>()->SetText(typed);
    Click("EnterCode/Object/Confirm");
  }
};

TEST_F(InviteScreen, MilestonesUpToTheCountOfInvitedFriendsCanBeClaimedAndShowTheirAmounts) {
  Open(2);
  ASSERT_EQ(Milestones().size(), 5U);
  for (int index = 0; index < 5; ++index) EXPECT_EQ(CanClaim(index), index < 2) << index;
  // Binding the returned vector to a const reference keeps it alive until the end of the test.
  const auto& gifts = Milestones();
  EXPECT_EQ(gifts[0]->Self().FindChild("Amount")->Get<Text>()->GetText(), "12.500");
  EXPECT_EQ(gifts[0]->Self().FindChild("Friends")->Get<Text>()->GetText(), "1 friend");
  EXPECT_EQ(gifts[3]->Self().FindChild("Friends")->Get<Text>()->GetText(), "4 friends");
  const Object& lockPick = gifts[3]->Self();
  // Lockpicks are shown as a number in Count, and the Amount label that the money gift uses is
  // hidden.
  EXPECT_TRUE(lockPick.FindChild("Count")->IsActive());
  EXPECT_FALSE(lockPick.FindChild("Amount")->IsActive());
  EXPECT_EQ(lockPick.FindChild("Count/Value")->Get<Text>()->GetText(), "3");
  EXPECT_NEAR(EulerAngles(lockPick.FindChild("Plate/Gift")->LocalRotation()).z, -45, 0.01);
  EXPECT_FALSE(Part("NoGifts")->IsActive());
}

TEST_F(InviteScreen, AMilestoneIsPaidOnceAndNeverEarlyAndWithoutTheServersListThereAreNone) {
  Open(1);
  // Calling Claim directly goes past the disabled button, so this tests the check inside Claim.
  // Gold starts at 25, and a payment would have made it 50.
  Milestones()[1]->Claim();
  EXPECT_EQ(Database::Gold, 25) << "milestone 1 needs two friends";
  const int saveNumber = Database::LocalKayitVersiyon;
  // The button pays the first gift and the direct call after it tries the same one again. Cash
  // goes from 350 to 12850, so 12500 was added once, and the single SET_USER shows that the second
  // try saved nothing either.
  Click("Gifts/InviteGift(Clone)/Claim");
  Milestones()[0]->Claim();
  EXPECT_EQ(Database::Cash, 350 + 12500);
  EXPECT_EQ(Database::RedeemedGifts.Get(), std::vector<int>{0});
  EXPECT_GT(Database::LocalKayitVersiyon, saveNumber);
  EXPECT_EQ(server->Count("SET_USER"), 1);
  EXPECT_TRUE(Milestones()[0]->Self().FindChild("Plate/Tick")->IsActive());
  EXPECT_FALSE(CanClaim(0));

  Open(1, "");
  EXPECT_TRUE(Milestones().empty());
  EXPECT_TRUE(Part("NoGifts")->IsActive());
  // The list arrives after the screen was built without one. UserDataReceived is what makes the
  // open screen read it and replace the NoGifts notice.
  ExternalDatabase::infosFromServer = OrderedMap<std::string, std::string>{{"invite_rewards", kMilestones}};
  Managers::PlayerManager::UserDataReceived();
  EXPECT_EQ(Milestones().size(), 5U) << "a load that comes in while the screen is open";
}

TEST_F(InviteScreen, AFriendsCodeIsTrimmedBoundedAndPaysFortyGoldOnceEvenAfterTheScreenIsGone) {
  Open(0);
  // Length is judged after trimming: " abc " counts as three characters and is refused on the
  // spot, while "  abcd " further down leaves four and is sent.
  for (const char* tooShort : {"", "    ", " abc "}) Enter(tooShort);
  EXPECT_EQ(server->Count("CONFIRM_INVITE"), 0);
  EXPECT_TRUE(Part("WrongCode")->IsActive());
  Play(2.5);
  EXPECT_FALSE(Part("WrongCode")->IsActive());

  Enter("  abcd ");
  EXPECT_EQ(server->Last("CONFIRM_INVITE")["invite_code"], "abcd");
  server->Reply("CONFIRM_INVITE", R"({"status": 0, "description": "no_such_code"})");
  EXPECT_TRUE(Part("WrongCode")->IsActive());
  EXPECT_EQ(Database::Gold, 25);

  // The code is cut to 16 characters, so the XYZ at the end of these 19 is lost. Tabs are trimmed
  // like spaces, and letters outside ASCII come through whole.
  EXPECT_EQ(KVShare::TypedCode(" 0123456789abcdefXYZ"), "0123456789abcdef");
  EXPECT_EQ(KVShare::TypedCode("\tçççç "), "çççç");
  // The screen is destroyed while the request is still waiting. The reply must therefore be
  // handled without it: gold goes from 25 to 65 although there is no screen left to show it.
  Enter("ABCDEF");
  Destroy(Part("Invite"));
  Step();
  server->Reply("CONFIRM_INVITE", R"({"status": 1})");
  EXPECT_EQ(Database::Gold, 65);
  EXPECT_TRUE(Database::IsInvitedByFriend);

  Open(0);
  EXPECT_FALSE(Part("EnterCode")->IsActive());
  // The two requests counted are "abcd" and "ABCDEF". Once an invite has been paid, even a direct
  // call past the hidden form sends no third.
  Part("Invite")->Get<KVShare>()->SendClaimInviteFromFriend();
  EXPECT_EQ(server->Count("CONFIRM_INVITE"), 2);
}

TEST_F(InviteScreen, TheCodeAndWhereItWasSharedShowLiterallyAndTheFileHoldsTheMessage) {
  // The exchange installs a temporary folder and returns the old one, which is put back on the
  // last line. The tag in the folder's name tests that the path, too, is shown as it is spelled.
  const std::string dataFolder =
      std::exchange(Settings::Current().dataFolder, testing::TempDir() + "<b>invites");
  // Files left by an earlier run would spoil the check below that no picture was written.
  std::filesystem::remove_all(Device::ShareFolder());
  Open(0);
  Click("Share");
  server->Reply("NEW_INVITE_CODE", R"({"status": 1, "inviteCode": "<b>AB</b>12"})");
  Play(0.1);
  EXPECT_EQ(TextOf("IdPanel/Code"), "<b>AB</b>12");
  EXPECT_FALSE(Part("Waiting")->IsActive());
  const std::string notice = TextOf("SharedWhere");
  // The notice is rich text, so the path stands in it escaped. The text file is plain, and there
  // the code is expected with its tags untouched.
  EXPECT_NE(notice.find(Text::Escape(Device::ShareFolder())), notice.npos);
  EXPECT_NE(notice.find("the text is in"), notice.npos) << "nothing draws here, so there is no picture";
  std::ifstream file(Device::ShareFolder() + "/shared text.txt");
  const std::string text{std::istreambuf_iterator<char>(file), {}};
  EXPECT_EQ(
      text,
      "FRIEND INVITE\n\nEnter your friends code, join the game and enjoy the Quenmires experience with your "
      "friend!\nReferance ID: <b>AB</b>12\nStore Link: https://korvan.example/get\n");
  EXPECT_FALSE(std::filesystem::exists(Device::ShareFolder() + "/shared img.png"));
  Settings::Current().dataFolder = dataFolder;
}

class IconShop : public SocialTest {
 protected:
  IconShop() { InstallOnce(InstallMenus); }

  // Unlike the invite screen's Open, this sets no data. A test puts the icon and balances it needs
  // into Database itself.
  static void Open() {
    Build(
        R"({use: ui/canvas, name: Menu, MenuRotationController: {}, children: [{use: Prefabs/ProfileIcons}]})");
    Play(1);
  }
  static Ref<ProfileIconManager> Shop() { return Find<ProfileIconManager>(); }
  static void Tap(const std::string& id) { Part("Grid/" + id)->Get<Button>()->Click(); }
  static int Icons(std::string_view grid) { return FindObject(grid)->ChildCount(); }
};

TEST_F(IconShop, ListsEveryIconOnceByPriceAndSellsOneForItsPrice) {
  Database::CurrentIcon = "Character_Alex";
  Open();
  EXPECT_EQ(Icons("Free/Grid"), 2);
  EXPECT_EQ(Icons("Priced/Grid"), 24);
  EXPECT_EQ(Part("Grid/2/cashGoldIcon/Price")->Get<Text>()->GetText(), "10.000");
  EXPECT_FALSE(Part("Grid/1/cashGoldIcon")->IsActive()) << "owned";

  // No icon is the current one, so the first tap has none to unmark.
  Tap("5");
  EXPECT_TRUE(Part("Chosen/Buy")->IsActive());
  EXPECT_EQ(TextOf("Chosen/Buy/Price/Amount"), "300");
  EXPECT_TRUE(Part("Grid/5/Chosen")->IsActive());
  // The balance equals the price exactly, so the sale must be allowed at 300 and leave 0.
  Database::Gold = 300;
  const int saveNumber = Database::LocalKayitVersiyon;
  // Buying takes two steps: AreUSure opens the question for the tapped icon, and BuyButton pays,
  // makes the icon the current one and closes the question.
  Shop()->AreUSure();
  EXPECT_TRUE(Part("BuyIcon")->IsActive());
  Shop()->BuyButton();
  EXPECT_EQ(Database::Gold, 0);
  EXPECT_TRUE(Database::CheckIcon("5"));
  EXPECT_EQ(Database::CurrentIcon.Get(), "5");
  EXPECT_GT(Database::LocalKayitVersiyon, saveNumber);
  EXPECT_FALSE(Part("BuyIcon")->IsActive());
  EXPECT_TRUE(Part("Chosen/Selected")->IsActive());

  // Icon 1 is owned but not current, so it offers Select. Going back to 5 shows Selected, because
  // buying it had already made it current.
  Tap("1");
  EXPECT_TRUE(Part("Chosen/Select")->IsActive());
  EXPECT_FALSE(Part("Grid/5/Chosen")->IsActive());
  Tap("5");
  EXPECT_TRUE(Part("Chosen/Selected")->IsActive());

  // Emptying and loading again must give the same counts of 2 and 24. Icons left over from the
  // first load would show up here as duplicates.
  Shop()->DestroyProfileIcon();
  Shop()->Load();
  Play(1);
  EXPECT_EQ(Icons("Free/Grid"), 2);
  EXPECT_EQ(Icons("Priced/Grid"), 24);
  EXPECT_TRUE(Part("Grid/5/Chosen")->IsActive()) << "the current icon";
}

}  // namespace
}  // namespace Korvan
