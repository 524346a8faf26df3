/*
 * Plays co-op on one map with separate clients in a shared room, and compares what one player does
 * with what the others then see. The host creates a room, the guest joins it from the list, and
 * both wait until two characters exist before anything is tested. Durations are measured in game
 * seconds or on the room's clock, not in real time.
 */
#include "journeys/harness/journey.h"

namespace Korvan {
namespace {

class CoopOnVuzad : public Journey {
 protected:
  // Slow enough for a starved player to get a team-mate up in time.
  CoopOnVuzad() { GoOnline(3); }

  // Each player gets a seed of their own: 1, 2, 3 in order of arrival.
  Player& Arrive(const std::string& name) { return Join(name, {.seed = ++seed}); }
  static Player& OpenOnline(Player& player) {
    return player.UntilLog("User Saved To Server").Tap("PLAY ONLINE");
  }
  // The guest can find the room only after the host has made it, and the host starts once the
  // guest's name shows, so neither goes in alone.
  static void StartTogether(Player& host, Player& guest) {
    OpenOnline(host).Tap("CREATE ROOM").Tap("Weathers/Night");
    OpenOnline(guest).Tap("FIND ROOM").UntilText(host.Name() + "'s room").UntilText("1/6").Tap("JOIN");
    host.UntilText(guest.Name()).Tap("START GAME");
    for (Player* player : {&host, &guest}) player->UntilScene("Vuzad").Until("characters 2");
  }

  // No zombie and no quest gets in the way.
  static void Quieten(std::initializer_list<Player*> players) {
    for (Player* player : players) player->Do("hide Online/Zombies").Do("hide Online/Quests");
  }

  static float HealthOf(Player& player, const std::string& path) {
    return FromJson<float>(player.Ask("health " + path));
  }
  static std::string Supply(const std::string& name) { return "Online/Supplies/" + name; }
  // A pack that has been taken is still there to be asked about, but its body is inactive.
  static bool Lies(Player& player, const std::string& name) {
    return player.IsActive(Supply(name) + "/Body");
  }
  static void StepOn(Player& player, const std::string& name) {
    player.Await(name, [&] { return Lies(player, name); });
    const Vec3 place = player.PlaceOf(Supply(name));
    player.Do(fmt::format("visit {} {} 0", place.x, place.z)).Wait(0.2);
  }

  int seed = 0;
};

TEST_F(CoopOnVuzad, TwoMeetAtNightAndTheHordeOutlivesTheHost) {
  Player &alice = Arrive("alice"), &bob = Arrive("bob");
  StartTogether(alice, bob);
  for (Player* player : {&alice, &bob}) {
    player->UntilText("alice").UntilText("bob");
    // The host alone chose night, so the same fog on bob's side shows that the choice reached him.
    EXPECT_EQ(player->Get<float>("Environment", "Environment", "fogEnd"), 55);
  }

  // The guest goes to meet the zombies, and the host's brains hurt him.
  const std::string zombie = "Horde/Zombie 530";
  bob.Await("the horde", [&] { return bob.PlaceOf(zombie).y > -1; });
  const Vec3 lair = bob.PlaceOf(zombie);
  bob.Do(fmt::format("visit {} {} 0", lair.x, lair.z)).UntilLog("Alınan hasar 10,");

  // The second LEAVE answers whether to forfeit the energy.
  alice.Press("P").Tap("LEAVE").Tap("LEAVE");
  const double left = bob.GameSeconds();
  // Until now the host's brains moved the zombies. Bob's copy being switched on means that he has
  // taken over the horde, which must happen within two game seconds.
  bob.Until("characters 1").Await("a brain", [&] {
    return bob.Get<bool>('"' + zombie + '"', "KestrumAIBehaviors", "enabled");
  });
  EXPECT_LT(bob.GameSeconds() - left, 2);
  alice.UntilScene("MENU");
  // The game goes on, and she can come back.
  alice.Tap("PLAY ONLINE").Tap("FIND ROOM").Tap("JOIN").UntilScene("Vuzad").Until("characters 2");
}

TEST_F(CoopOnVuzad, TheDownedAreHelpedUpOrDieAndReturn) {
  Player &alice = Arrive("alice"), &bob = Arrive("bob");
  StartTogether(alice, bob);
  Quieten({&alice, &bob});
  alice.Do("walk-to @bob 1.5");
  // Kept as the mark for full health: a revival gives back 35, a return after dying the whole.
  const float whole = HealthOf(bob.Wait(0.5), "@bob");

  bob.Do("hurt 1000");
  const double held = alice.UntilText("HOLD TO REVIVE").GameSeconds();
  alice.Do("key F down");
  bob.Until("gone YOU ARE DOWN");
  EXPECT_FLOAT_EQ(HealthOf(bob, "@bob"), 35);
  // Both times come from alice's client; the hold must take between 4.95 and 5.25 seconds.
  const double revived = alice.LoggedAt("kaldırma button işlemi tamamlandı");
  // A command or two late at most.
  EXPECT_NEAR(revived - held, 5.1, 0.15);
  alice.Until("gone HOLD TO REVIVE").Do("key F up");

  // Down again, and left alone until the end.
  const double died = bob.Do("hurt 1000").UntilText("BACK IN").GameSeconds();
  bob.Until("gone BACK IN");
  EXPECT_NEAR(bob.GameSeconds() - died, 4.95, 0.15);
  EXPECT_EQ(HealthOf(bob, "@bob"), whole);
  alice.Await("bob whole again", [&] { return HealthOf(alice, "@bob") == whole; })
      .Until("gone HOLD TO REVIVE");
}

TEST_F(CoopOnVuzad, PickupsAreSharedAlsoWithALatecomer) {
  Player &alice = Arrive("alice"), &bob = Arrive("bob"), &carol = Arrive("carol");
  StartTogether(alice, bob);
  Quieten({&alice, &bob});
  const std::vector<std::string> packs{"Health 1", "Health 2", "Health 3"};
  for (const std::string& pack : packs) bob.Await(pack, [&] { return Lies(bob, pack); });

  const auto clock = [&] { return alice.Ask("room")["clock"].AsDouble(); };
  for (const std::string& pack : {packs[0], packs[1]}) {
    const double before = clock();
    StepOn(alice, pack);
    // A taken pack comes back 10 to 20 seconds later on the room's clock: taken at 100, it returns
    // between about 110 and 120.
    const auto returnsAt = [&] {
      return bob.Get<float>('"' + Supply(pack) + '"', "PickupItemPun", "activeTime");
    };
    bob.Await("its new time", [&] { return returnsAt() >= before + 10; });
    EXPECT_FALSE(Lies(bob, pack));
    EXPECT_LE(returnsAt(), clock() + 20);
  }
  // Alice already carries two, the most she can, so the third stays where it is for bob as well.
  StepOn(alice, packs[2]);
  alice.UntilLog("Taşıyacağı maksimum").UntilText("2/2").Do("visit 0 -14 0");
  EXPECT_TRUE(Lies(bob, packs[2]));
  alice.Do("hurt 70").Do("key H down").UntilText("1/2").Do("key H up");

  OpenOnline(carol).Tap("FIND ROOM").UntilText("2/6").Tap("JOIN").UntilScene("Vuzad").Until("characters 3");
  for (const char* name : {"Health 1", "Health 2", "Health 3", "Light 1", "Heavy 4", "Bat"}) {
    for (Player* player : {&bob, &carol}) {
      // The first two packs may still be away, so their return is awaited before places are
      // compared.
      player->Await(name, [&] { return Lies(*player, name); });
      EXPECT_EQ(player->PlaceOf(Supply(name)), alice.PlaceOf(Supply(name))) << name;
    }
  }
}

}  // namespace
}  // namespace Korvan
