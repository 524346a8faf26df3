/*
 * Plays errands in the online town from signing up to the reward. SignUp brings the server up and
 * adds the first player, StartCoop or Arrive waits until the town is ready, and Accept takes an
 * errand from the giver at a given path. ExpectReward compares the stored gains with the amounts
 * on the screen, so each test needs players who have earned nothing before.
 */
#include "journeys/harness/journey.h"

namespace Korvan {
namespace {

class QuestsOnVuzad : public Journey {
 protected:
  Player& SignUp() {
    GoOnline();
    return NewPlayer("alice");
  }
  // For a further player on a server that SignUp has already brought up; each player is given a
  // different seed.
  Player& NewPlayer(const std::string& name, int seed = 1) {
    return Join(name, {.seed = seed}).UntilLog("User Saved To Server").PastTheGifts();
  }
  // The horde would make every errand a matter of luck.
  static Player& Arrive(Player& player, int characters) {
    player.UntilScene("Vuzad").Until(fmt::format("characters {}", characters)).Do("hide Online/Zombies");
    return player.Until("tappable Actions/Fire").Wait(1);
  }
  // From the menu into a room of her own.
  static Player& StartCoop(Player& alice) {
    return Arrive(alice.Tap("PLAY ONLINE").Tap("CREATE ROOM").Tap("START GAME"), 1);
  }

  // Cash, experience and metal parts, beyond a new player's. What never changed is not stored.
  static std::vector<int> Earned(Player& player) {
    // A stored cash of 400 counts as 50 earned, since 350 was there at the start; a missing value
    // counts as 0.
    const auto gain = [&](const std::string& key, int initial) {
      const Json stored = player.Ask("pref " + key);
      return stored.IsNull() ? 0 : FromJson<int>(stored) - initial;
    };
    return {gain("Cash", 350), gain("Xp", 0), gain("CharacterMetalPart", 0)};
  }
  // Waits for the log of the stored experience before reading the gains, which must match exactly
  // in the order cash, experience, metal parts.
  static void ExpectReward(Player& player, const std::vector<int>& reward) {
    player.UntilText("QUEST COMPLETE").UntilLog("Exp miktarı başarıyla güncellendi");
    EXPECT_EQ(Earned(player), reward);
    for (const int amount : reward) EXPECT_THAT(player.Texts(), testing::Contains(std::to_string(amount)));
    player.ExpectCleanTexts();
  }

  // Empty if nobody stands at any of these places.
  static std::string GiverAt(Player& player, std::initializer_list<std::string> places) {
    for (const std::string& place : places) {
      if (player.IsActive("Givers/" + place)) return "Givers/" + place;
    }
    return {};
  }
  // Waits until the offer has closed, so that the next step does not act on a panel still open.
  static void Accept(Player& player, const std::string& giver) {
    player.Do("travel-to " + giver + "/Giver 1.4").Tap("ACCEPT").Until("gone ACCEPT").Wait(0.1);
  }
  // The hand-in goes as she steps into it, which ends the walk.
  static void HandIn(Player& player, const std::string& giver) {
    player.Do("travel-to " + giver + "/Giver/HandIn");
  }
};

TEST_F(QuestsOnVuzad, TwentyTwoBottlesPayTheSecondTierAndAnAdvertDoublesIt) {
  Player& alice = StartCoop(SignUp());
  Accept(alice, "Givers/Square");
  // Fewer than all 25 still pay, and by steps: 15 bottles bring 45, 620 and 3 in the last test, 22
  // bring 50, 680 and 3.
  alice.Do("break-bottles 22").UntilText("22/25");
  ExpectReward(alice, {50, 680, 3});

  // The advert doubles cash and parts, 50 to 100 and 3 to 6, but leaves the experience at 680.
  alice.Tap("WATCH AN ADVERT: x2").Await("the double", [&] { return Earned(alice)[0] == 100; });
  EXPECT_THAT(Earned(alice), testing::ElementsAre(100, 680, 6));
  alice.Until("tappable CLAIM");
  EXPECT_FALSE(alice.Try("tap WATCH AN ADVERT: x2").ok);
  alice.Tap("CLAIM").Until("gone 22/25").Press("P").Tap("LEAVE").Tap("LEAVE").UntilScene("MENU");
  // The restart shows that the doubled reward was stored and is not paid again.
  EXPECT_THAT(Earned(alice.Restart().UntilScene("MENU")), testing::ElementsAre(100, 680, 6));
}

TEST_F(QuestsOnVuzad, AnAbortPaysNothingAndThenScrapPays) {
  Player& alice = StartCoop(SignUp());
  Accept(alice, "Givers/Square");
  // Sixteen bottles are enough for a reward, as 15 pay in the last test, so the zeros below come
  // from the abort. The minute leaves time for a late payment to show.
  alice.Do("break-bottles 16").Press("X").Tap("ABANDON").Until("gone Shoot the bottles").Wait(0.1);
  alice.Do("travel-to \"Spawner/Start 3\"").Wait(60);
  EXPECT_THAT(Earned(alice), testing::Each(0));

  // The giver may stand at either place, so the game is asked which one is active.
  const std::string giver = GiverAt(alice, {"TownHall", "Gardens"});
  Accept(alice, giver);
  alice.UntilText("Go to the search area").Do("travel-to \"Piece 1\" 0.2").Do("travel-to \"Piece 2\" 0.2");
  HandIn(alice.UntilText("Bring the scrap back"), giver);
  ExpectReward(alice, {70, 1000, 3});
}

TEST_F(QuestsOnVuzad, TheRescuePaysAndTheServerClosesTheOthers) {
  server.options = {"--infos", home.Write("infos.json", R"({"online_missions_list": [0, 1, 6]})")};
  // The server's lists come with the load of an account that exists.
  Player& alice = StartCoop(SignUp().Restart().UntilLog("Emit Callback GET_USER"));
  // The places where the other tests find their givers must be empty here.
  EXPECT_EQ(GiverAt(alice, {"Square", "CarPark", "TownHall", "Gardens"}), "");

  const std::string giver = GiverAt(alice, {"Court", "Courtyard", "Camp", "Depot"}),
                    wounded = giver + "/Friend";
  Accept(alice, giver);
  alice.Do("fight 4").Do("travel-to " + wounded).UntilText("HOLD TO LIFT");
  alice.Do("key F down").UntilText("Lead your friend back").Do("key F up");
  // She stops 5 away from the giver, short of the hand-in, and goes on only when the friend is
  // less than 4 behind her.
  HandIn(alice.Do("travel-to " + giver + "/Giver 5")
             .Await("the friend following",
                    [&] { return glm::distance(alice.PlaceOf(wounded), alice.Place()) < 4; }),
         giver);
  ExpectReward(alice, {70, 1150, 3});
}

TEST_F(QuestsOnVuzad, TwoPlayersAtOneGiverEachPlayTheirOwn) {
  Player &alice = SignUp(), &bob = NewPlayer("bob", 2);
  alice.Tap("PLAY ONLINE").Tap("CREATE ROOM");
  bob.Tap("PLAY ONLINE").Tap("FIND ROOM").Tap("JOIN");
  // Starting before bob shows up in the room would leave him out of the game.
  alice.UntilText("bob").Tap("START GAME");
  for (Player* player : {&alice, &bob}) Arrive(*player, 2);

  Accept(alice, "Givers/Square");
  EXPECT_FALSE(bob.Sees("Shoot the bottles"));
  alice.Do("break-bottles 15").Do("travel-to \"Spawner/Start 3\"");
  Accept(bob, "Givers/Square");
  bob.Do("break-bottles 2");
  ExpectReward(alice, {45, 620, 3});
  // Bob's log counts his own 2 bottles and not alice's 15 as well, and her reward adds nothing to
  // his balances.
  EXPECT_THAT(Earned(bob.UntilLog("Vurduğu şişe sayısı 2")), testing::Each(0));
}

}  // namespace
}  // namespace Korvan
