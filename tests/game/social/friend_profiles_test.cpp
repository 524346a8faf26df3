/*
 * Checks how a player's profile is asked for and shown, and how the friends' list builds and
 * reuses its rows. ShowProfile sends WHO_IS_THIS for an id, and a good reply opens a view while
 * the object that asked still exists. The list takes its names from ExternalDatabase and fills
 * over time.
 */
#include "game/backend/data/external_database.h"
#include "game/shell/panels/menu_rotation_controller.h"
#include "game/social/friend_rooms/friend_rows.h"
#include "game/social/profile/profile_view.h"
#include "game/social/social_test.h"

namespace Korvan {
namespace {

using Menu::Profile::ProfileView;

constexpr char kBob[] = R"({"status": 1, "current_icon": "Character_Rico", "person_username": "<b>bob</b>{0}",
                            "stats": {"Xp": 900}})";

// The menu's profile views and row pools, with a list of the friends' profiles.
class FriendProfiles : public SocialTest {
 protected:
  FriendProfiles() {
    menu = Build(R"(
      use: ui/canvas
      name: Menu
      MenuRotationController: {}
      children:
        - {name: Pools, DvObjectPooler: {pools: {use: menu/pools}}}
        - {name: Popups, children: [{use: Profile/popups}]}
        - use: widgets/pooled_list
          name: Friends
          active: false
          FriendProfilePanelGrid: {gridRect: ./Viewport/Content})");
    Step(5);
  }
  Ref<Object> List() const { return menu->Resolve("Friends"); }
  // Views are counted even when inactive, but rows only when active, so rows resting in the pool
  // are left out.
  static int Views() { return static_cast<int>(FindAll<ProfileView>(Include::Inactive).size()); }
  static int Rows() { return static_cast<int>(FindAll<FriendProfilePanel>().size()); }
  static void Cache(std::vector<std::string> names) {
    std::vector<KVFriendPlayerData> friends;
    for (const std::string& name : names) friends.push_back({.username = name, .idnumber = "id " + name});
    ExternalDatabase::FriendInfos = friends;
  }

  Ref<Object> menu;
};

TEST_F(FriendProfiles, AnAnswerOpensAViewEachTimeAndARefusalOrADeadOwnerNone) {
  const Ref<Object> owner = Build("{name: Row}");
  // The same id is asked for twice, and each answer adds a view of its own.
  for (int view = 0; view < 2; ++view) {
    FriendProfilePanel::ShowProfile(*owner, "7");
    server->Reply("WHO_IS_THIS", kBob);
  }
  Step();
  EXPECT_EQ(Views(), 2);
  EXPECT_EQ(server->Last("WHO_IS_THIS")["idnumber"], Json("7"));
  const Ref<ProfileView> view = FindAll<ProfileView>().front();
  EXPECT_EQ(view->Self().FindDescendant("Nickname")->Get<Text>()->PlainText(), "<b>bob</b>{0}");
  EXPECT_EQ(view->Self().Parent(), FindObject("Profiles"));

  FriendProfilePanel::ShowProfile(*owner, "7");
  server->Reply("WHO_IS_THIS", R"({"status": 0})");
  FriendProfilePanel::ShowProfile(*owner, "7");
  // The owner goes between request and reply, so the answer must open nothing: the count stays at
  // 2.
  Destroy(owner);
  Step();
  server->Reply("WHO_IS_THIS", kBob);
  Step();
  EXPECT_EQ(Views(), 2);
}

// Four cached names with "bob" twice give three rows.
TEST_F(FriendProfiles, TheListBuildsOneRowANameSlowlyAndForgetsAFriendWhoLeft) {
  Cache({"bob", "carol", "bob", "<color=#FF0000>dan"});
  List()->SetActive(true);
  Step();
  // One frame is too short for a first row; a second is enough for all three.
  EXPECT_EQ(Rows(), 0);
  Play(1);
  EXPECT_EQ(Rows(), 3);
  EXPECT_EQ(FindAll<FriendProfilePanel>().back()->Self().FindDescendant("Name")->Get<Text>()->PlainText(),
            "<color=#FF0000>dan");

  Click("FriendProfilePanel(Clone)/View");
  EXPECT_EQ(server->Last("WHO_IS_THIS")["idnumber"], Json("id bob"));

  List()->SetActive(false);
  // The cache changes while the list is off, and switching it on again reads it afresh.
  Cache({"carol"});
  List()->SetActive(true);
  Play(1);
  EXPECT_EQ(Rows(), 1);
  EXPECT_EQ(FindAll<FriendProfilePanel>().front()->Friend().username, "carol");
}

}  // namespace
}  // namespace Korvan
