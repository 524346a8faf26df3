/*
 * Takes whole players through sign-in, saving and loading against a real server that the tests
 * stop, kill and give orders to. A player is driven by taps and texts, and what happened is read
 * from its log, its preferences and the server's list of players. Most tests start from Veteran,
 * who has 700 gold saved on both sides. Which side wins a load depends on the save number,
 * LocalKayitVersiyon on the device and save_number on the server.
 */
#include <filesystem>
#include <fstream>
#include <random>

#include "app/pacer.h"
#include "journeys/harness/journey.h"
#include "support/stranger.h"

namespace Korvan {
namespace {

constexpr int kGoldOfAPack = 600;

class Account : public Journey {
 protected:
  // Quit can be tapped only when no notice or popup covers the menu, so this waits for those to be
  // gone as well.
  static Player& InMenu(Player& player) { return player.UntilScene("MENU").Until("tappable Quit"); }
  static Player& ChooseGold(Player& player) { return player.Tap("gold2/Buy").Until("tappable PAY"); }

  // A player whom the server knows, with some progress saved there.
  Player& Veteran() {
    GoOnline();
    Player& alice = InMenu(Join("alice")).UntilLog("New User Created ").GiftedForThisVersion();
    alice.SetPref("Gold", 700).SetPref("LocalKayitVersiyon", 20);
    Upload(alice);
    // It takes a load of a known player to begin the session.
    return InMenu(alice.Restart()).UntilLog("Server Data Dismissed");
  }

  void Upload(Player& player) {
    // The log is cleared first, or the wait at the end could be met by an earlier upload. Pausing
    // the app is what sends the save.
    player.Do("clear-log")
        .Do("skip-clock 11")
        .Do("pause on")
        .Do("pause off")
        .UntilLog("User Saved To Server");
  }
  int ServersSaveNumber() { return FromJson<int>(server.Ask("players").AsList().at(0)["save_number"]); }
};

TEST_F(Account, AFirstLaunchShakesHandsMakesThePlayerAndShowsThePrivacyNoticeOnce) {
  GoOnline();
  Player& alice = Join("alice", {.newcomer = true}).UntilScene("MENU").UntilLog("New User Created ");
  const std::string log = alice.Log();
  std::size_t at = 0;
  for (const char* step : {"SOCKET CONNECTED", "Emit Callback VERIFICATION", "Emit Callback GET_USER",
                           "no_user", "Emit Callback SET_USER", "New User Created "}) {
    // Each search starts where the last step was found, so the steps must also stand in this
    // order.
    ASSERT_NE(at = log.find(step, at), log.npos) << step;
  }
  EXPECT_EQ(server.Ask("players").AsList().at(0)["idnumber"].AsString(), alice.Pref<std::string>("IdNumber"));

  InMenu(alice.Tap("I ACCEPT"));
  EXPECT_THAT(alice.Texts(), testing::IsSupersetOf({"25", "350"}));
  InMenu(alice.Restart()).UntilLog("Response Success");
  EXPECT_FALSE(alice.Sees("YOUR PRIVACY"));
  EXPECT_EQ(server.Ask("players").AsList().size(), 1);
}

TEST_F(Account, TheMenuUploadsEveryFiveMinutes) {
  Player& alice = Veteran();
  // The number is raised above the 20 that Veteran uploaded, so that 33 on the server can only
  // come from the upload awaited here.
  alice.SetPref("LocalKayitVersiyon", 33).Do("clear-log");
  Skip(TimeSpan::FromMinutes(5));
  alice.UntilLog("User Saved To Server");
  EXPECT_GE(ServersSaveNumber(), 33);
}

TEST_F(Account, ASecondDeviceTakesTheNewerSave) {
  Player& phone = Veteran();
  const std::string folder = Home() + "/profiles/tablet";
  std::filesystem::create_directories(folder);
  // The account file alone makes the tablet the same player. It has no save of its own, so the 700
  // gold must come from the server.
  std::filesystem::copy(phone.ProfileFolder() + "/account", folder);

  Player& tablet = InMenu(Join("tablet")).UntilLog("Server Data Choosed").UntilText("700");
  EXPECT_EQ(tablet.Pref<std::string>("IdNumber"), phone.Pref<std::string>("IdNumber"));
  EXPECT_EQ(tablet.Pref<std::string>("Username"), "alice");
}

TEST_F(Account, PlayWithTheServerDownIsKeptWhenItReturns) {
  Player& alice = Veteran().Quit();
  server.Stop();
  // Save number 40 is reached while the server still holds an older one, so the device's copy must
  // win once they meet again.
  InMenu(alice.Start()).SetPref("Gold", 950).SetPref("LocalKayitVersiyon", 40).Restart();
  InMenu(alice);

  server.Start();
  alice.UntilLog("Server Data Dismissed (Local kayit daha guncel)");
  EXPECT_EQ(alice.Pref("Gold"), 950);
  Upload(alice);
  EXPECT_GT(ServersSaveNumber(), 40);
}

// A save number of 0 on the server would win the next load, whatever was played since.
TEST_F(Account, WhatANewPlayerBuysOfflineOutranksTheFirstUpload) {
  GoOnline();
  Player& alice = Join("alice", {.scene = "MENU"}).UntilLog("New User Created ").Kill();
  EXPECT_GT(ServersSaveNumber(), 0);
  server.Stop();
  ChooseGold(alice.Start().Tap("STORE")).Tap("PAY").UntilText("SUCCESFULLY").Kill();

  server.Start();
  EXPECT_EQ(alice.Start().UntilLog("Server Data Dismissed").Pref("Gold"), 25 + kGoldOfAPack);
}

// For more kills, repeat it: --gtest_repeat=25.
TEST_F(Account, KillsAmidPurchasesAndLoadsLoseNothingThatWasConfirmed) {
  constexpr int kKills = 8;
  std::random_device random;
  GoOnline();
  Player& alice = InMenu(Join("alice", {.scene = "MENU"})).GiftedForThisVersion();

  for (int kill = 0; kill < kKills; ++kill) {
    ChooseGold(alice.Tap("STORE"));
    const double start = SteadySeconds();
    alice.Tap("PAY").UntilText("SUCCESFULLY");
    const double purchaseSeconds = SteadySeconds() - start;
    const int confirmed = alice.Tap("CLAIM").Pref("Gold");

    // A random moment within the time the last purchase took, so that over many rounds the kill
    // falls before, during and after the writing. Even rounds interrupt a purchase, odd ones a
    // load.
    const double moment = std::uniform_real_distribution(0.0, purchaseSeconds)(random);
    if (kill % 2 == 0) {
      ChooseGold(alice).KillAmid("tap PAY", moment);
    } else {
      alice.Restart().KillAmid("wait 1", moment);
    }
    if (kill % 4 == 0) server.Kill(), server.Start();

    alice.Start().UntilLog(":LocalNo");
    const Json purchases = Json::Parse(alice.Pref<std::string>("InAppPurchasedInfo"));
    // The gold and the count of packs must have been saved together: with three packs counted, it
    // has to be 25 + 3 * 600 = 1825. A kill between the two would break the sum.
    ASSERT_EQ(alice.Pref("Gold"), 25 + kGoldOfAPack * purchases["gold2"]["amountPurchased"].AsInt());
    // Not an exact match, since the interrupted purchase may or may not have gone through. Only
    // what the player saw confirmed must still be there.
    ASSERT_GE(alice.Pref("Gold"), confirmed);
  }
  EXPECT_THAT(alice.Log(), testing::Not(testing::ContainsRegex("damaged|tampered|FromJson Error")));
}

TEST_F(Account, AKilledServerIsGreetedAgainAndAStaleTokenRenewed) {
  Player& alice = Veteran().Do("clear-log");
  server.Kill();
  server.Start();
  alice.UntilLog("SOCKET DISCONNECTED").UntilLog("Emit Callback VERIFICATION").UntilLog("Response Success");
  EXPECT_EQ(alice.Pref("Gold"), 700);

  alice.Do("clear-log");
  // From here the server no longer accepts the player's token. The client has to ask for a new one
  // and verify again, and the upload shows that the session works afterwards.
  server.Ask("stale");
  // It is the beat of the menu that finds out.
  alice.UntilLog("New_token request emit").UntilLog("Emit Callback VERIFICATION");
  Upload(alice);
}

TEST_F(Account, ADamagedSaveIsToldOnceAndKeptAndTheServersCopyComesBackAfterAnOfflineStart) {
  Player& alice = Veteran().Quit();
  const std::string save = alice.ProfileFolder() + "/preferences.json";
  // A file cut off in the middle, as by a failed write. The gold is still 700 without the server's
  // help being awaited, and the broken file is kept under a new name.
  std::ofstream(save, std::ios::trunc) << "{\"checksum\": 1";
  alice.Start().UntilScene("MENU").UntilText("SAVE DAMAGED");
  EXPECT_TRUE(alice.Sees(save + ".damaged-1"));
  EXPECT_EQ(alice.Pref("Gold"), 700);
  InMenu(alice.Tap("OK").Restart());
  EXPECT_FALSE(alice.Sees("SAVE DAMAGED"));

  alice.Quit();
  server.Stop();
  // With both copies broken and the server down, nothing is left to load. The main file becomes
  // damaged-2, because damaged-1 is taken from the first time, and the gold returns only when the
  // server does.
  for (const char* copy : {"/preferences.json", "/preferences.spare.json"})
    std::ofstream(alice.ProfileFolder() + copy, std::ios::trunc) << "damaged";
  alice.Start().UntilText("SAVE DAMAGED");
  EXPECT_TRUE(alice.Sees(alice.ProfileFolder() + "/preferences.spare.json.damaged-1"));
  EXPECT_TRUE(std::filesystem::exists(save + ".damaged-2"));
  alice.Tap("OK");
  server.Start();
  alice.Await("the server's copy", [&] { return alice.Ask("pref Gold") == 700; });
}

TEST_F(Account, ABanWipesTheDeviceForGood) {
  Player& alice = Veteran().SetPref("Lang", 2).Quit();
  server.Ask("ban alice");
  // Lang 2 was set before, so the warning comes in German. The second start shows that the wipe
  // lasts: Banned is still 1 and there is no gold entry at all.
  alice.Start().UntilText("Dieses Konto ist gesperrt").Tap("OK").Kill().Start();
  EXPECT_EQ(alice.Pref("Banned"), 1);
  EXPECT_TRUE(alice.Ask("pref Gold").IsNull());
}

// A device that has yet to accept the privacy notice must not hide behind it why the account is shut out.
TEST_F(Account, OnAFreshDeviceABanOrASuspensionIsReadBeforeThePrivacyNotice) {
  struct Case {
    const char* order;
    const char* device;
    const char* warning;
  };
  GoOnline();
  Player& phone = InMenu(Join("phone")).UntilLog("New User Created ").Quit();
  // Both orders hit the same account, each read on a device of its own. The date depends on the
  // day of the run, so only the first digits of its year are compared.
  for (const Case& shut : {Case{"suspend phone 86400", "tablet", "suspended until 20"},
                           Case{"ban phone", "laptop", "This account is banned"}}) {
    SCOPED_TRACE(shut.order);
    server.Ask(shut.order);
    const std::string folder = Home() + "/profiles/" + shut.device;
    std::filesystem::create_directories(folder);
    std::filesystem::copy(phone.ProfileFolder() + "/account", folder);

    Player& device = Join(shut.device, {.newcomer = true}).UntilText(shut.warning);
    // The warning must be gone before the notice can be accepted, which proves the order of the
    // two.
    InMenu(device.Tap("OK").Until(std::string("gone ") + shut.warning).Tap("I ACCEPT")).Quit();
  }
}

TEST_F(Account, AFailedSignInIsReadBeforeThePrivacyNotice) {
  const std::string folder = Home() + "/profiles/alice";
  std::filesystem::create_directories(folder);
  // An account file that has lost its id makes the sign-in fail.
  std::ofstream(folder + "/account").flush();
  InMenu(Join("alice", {.newcomer = true}).UntilText("Signing in failed").Tap("OK").Tap("I ACCEPT"));
}

TEST_F(Account, OnlyASuspensionIsAnnouncedAndItCostsNothing) {
  Player& alice = Veteran();
  server.Ask("mute alice 86400");
  // The log shows that the mute did arrive, so the missing text means it was kept quiet and not
  // that it came late.
  EXPECT_FALSE(InMenu(alice.Restart()).UntilLog("BanType: 2").Sees("suspended"));
  server.Ask("suspend alice 86400");
  alice.Restart().UntilText("suspended until 20").Tap("OK");
  EXPECT_EQ(alice.Pref("Gold"), 700);
}

TEST_F(Account, AfterAResetOrderTheMenuServesANewPlayer) {
  Player& alice = Veteran().Quit();
  server.Ask("reset alice");
  InMenu(alice.Start().UntilLog("Response Reset")).Until("gone 700").Wait(2);
  EXPECT_THAT(alice.Texts(), testing::IsSupersetOf({"25", "350"}));
  EXPECT_THAT(alice.Pref<std::string>("CharacterInfos"), testing::HasSubstr("RuntimePistol_01"));
}

TEST_F(Account, AnotherProgramOnTheServersPortIsNamedRatherThanWaitedFor) {
  // Holds the server's port for the whole test, so the client reaches something that answers but
  // isn't the game's server.
  const Stranger stranger(serverPort.Number(), Stranger::Manner::WebServer);
  Player& alice = InMenu(Join()).UntilLog("another program most likely holds that port");
  alice.Tap("PLAY ONLINE")
      .UntilText("PORT IN USE")
      .UntilText("Another program holds " + serverPort.Address());
  alice.ExpectCleanTexts().Tap("OK").Until("gone PORT IN USE");
  EXPECT_FALSE(alice.Sees("Try again in a moment"));
  EXPECT_EQ(alice.Logged("another program most likely holds"), 1) << "it is told once, not at every attempt";
}

TEST_F(Account, TheGateLetsThisVersionThroughAndOffersARetry) {
  Player& alice = Join("alice", {.scene = "ConnectionGate"});
  alice.Tap("Play").UntilText("Playing online");
  alice.Tap("Offline").Tap("TRY AGAIN").UntilLog("LOGIN PROCESS STARTED").Until("gone NO CONNECTION");
  alice.Tap("Waiting").Tap("Connecting").Until("gone CONNECTING");
}

}  // namespace
}  // namespace Korvan
