/*
 * Plays practice-yard sessions in a running game and checks what it shows, stores and logs. The
 * parameter chooses only the input: Use and FireUntil send one intent as a key or as a tap, so
 * both runs share their expectations. JoinArmed stores a loadout before the yard opens, and the
 * steps that follow wait for a text or a log before they go on.
 */
#include "journeys/harness/journey.h"

namespace Korvan {
namespace {

enum class Device { Keyboard, Screen };

// PrintToStringParamName builds the test names from this text, so the texts must differ and hold
// only letters, digits or underscores.
void PrintTo(Device device, std::ostream* stream) {
  *stream << (device == Device::Keyboard ? "Keys" : "Touch");
}

// Each journey is played twice: by keyboard and mouse, and by the controls on the screen.
class PracticeYard : public Journey, public testing::WithParamInterface<Device> {
 protected:
  // A player who comes back to the yard with this loadout saved, and with these preferences.
  Player& JoinArmed(const std::string& slots, const OrderedMap<std::string, int>& preferences = {}) {
    // The preferences are stored from another scene, and the yard opens only with the Restart, so
    // it starts with them in place.
    Player& alice = Join("alice", {.scene = "Drive"});
    alice.SetPref("CharacterInfos",
                  R"({"characterRuntimeInfo": {"Character_Alex": {"characterRuntimeWeaponSlotList": {)" +
                      slots + "}}}}");
    for (const auto& [key, value] : preferences) alice.SetPref(key, value);
    alice.setup.scene = "Practice Yard";
    return alice.Restart().Wait(1.5);
  }

  static void Use(Player& player, const std::string& key, const std::string& control) {
    GetParam() == Device::Keyboard ? player.Press(key) : player.Tap(control);
  }

  // Holds the trigger until the condition is met and then lets go, so that the next step does not
  // begin with a weapon still firing.
  static void FireUntil(Player& player, const std::string& condition) {
    const bool keys = GetParam() == Device::Keyboard;
    player.Do(keys ? "key MouseLeft down" : "down Actions/Fire").Until(condition);
    player.Do(keys ? "key MouseLeft up" : "up").Wait(0.5);
  }

  static Json InHand(Player& player) { return player.Ask("character")["item"]; }
};

INSTANTIATE_TEST_SUITE_P(, PracticeYard, testing::Values(Device::Keyboard, Device::Screen),
                         testing::PrintToStringParamName());

TEST_P(PracticeYard, ANewAlexPaysOneEnergySprintsAndDiesOfTheFourteenthBlow) {
  Player& alice = Join("alice", {.scene = "Practice Yard"}).UntilText("1278");
  EXPECT_THAT(alice.Pref<std::string>("CharacterEnergyInfo"), testing::HasSubstr(R"("energyAmount":4)"));

  if (GetParam() == Device::Keyboard) {
    alice.Do("key W down").Do("key Shift down");
  } else {
    alice.Down("Joystick").Do("move 0 -70");
  }
  // Read while the key or the stick is still held; 5.35 to 5.45 passes.
  EXPECT_NEAR(FromJson<float>(alice.Wait(1).Ask("character")["speed"]), 5.4, 0.05);
  alice.Do(GetParam() == Device::Keyboard ? "key W up" : "up");

  // Two blows leave the number as it was, and the third takes 96 off: 1278 to 1182.
  EXPECT_TRUE(alice.Do("hurt 10").Do("hurt 10").Sees("1278"));
  EXPECT_TRUE(alice.Do("hurt 10").Sees("1182"));
  // Blows 4 to 13 bring the total to thirteen without a death; the next one is the fourteenth.
  for (int blow = 4; blow <= 13; ++blow) alice.Do("hurt 10");
  EXPECT_EQ(alice.Logged("Oyuncu öldü!"), 0);
  EXPECT_EQ(alice.Do("hurt 10").Logged("Oyuncu öldü!"), 1);
  EXPECT_EQ(alice.Do("hurt 10").Logged("Oyuncu öldü!"), 1) << "the dead take no more blows";
  EXPECT_FALSE(alice.Try("tap Slot1").ok) << "locked";

  Use(alice, "P", "PauseButton");
  // The second LEAVE answers whether to forfeit the energy.
  alice.Tap("LEAVE").Tap("LEAVE").UntilScene("MENU");
}

TEST_P(PracticeYard, ARifleRunsDryAndTheShopRefillsItOnceForAllThatIsLeft) {
  // One short of two refills at 150: the first leaves 149, which cannot pay for the second.
  Player& alice = JoinArmed(R"("Slot1": "RuntimeAssaultRifle_01")", {{"GameMode", 1}, {"Cash", 299}});
  EXPECT_TRUE(alice.Sees("35/70"));
  FireUntil(alice.Do("aim-at Dummy"), "text BUY AMMO");
  // Every round hits: 35 loaded and 70 in reserve make 105.
  EXPECT_EQ(alice.Logged("Playing hit sound."), 105);
  EXPECT_EQ(InHand(alice), "Body");

  Use(alice, "B", "ShopButton");
  Use(alice.UntilText("105"), "1", "150");
  EXPECT_EQ(alice.Pref("Cash"), 149);
  EXPECT_FALSE(alice.Sees("BUY AMMO"));
  // The empty rifle left the hand, so it has to be drawn again.
  Use(alice, "1", "Slot1");
  FireUntil(alice.UntilText("35/70"), "text BUY AMMO");

  Use(alice, "B", "ShopButton");
  Use(alice.UntilText("105"), "1", "150");
  EXPECT_EQ(alice.Pref("Cash"), 149);
  EXPECT_TRUE(alice.Sees("0/0"));
}

TEST_P(PracticeYard, WeaponsWearOutAndAZoneRestoresThem) {
  Player& alice =
      JoinArmed(R"("Slot1": "RuntimePistol_01", "Slot2": "RuntimeBat_01", "Slot3": "RuntimeGrenade_01")");
  FireUntil(alice.UntilText("1/3").Do("aim-at Target 1"), "text 1/0");
  EXPECT_EQ(alice.Wait(2).Ask("health Target 1"), 0);
  EXPECT_EQ(InHand(alice), "RuntimePistol_01");
  // Four rounds below the full 20/76 that the zone must give back.
  FireUntil(alice, "text 20/72");

  Use(alice, "Q", "Swap");
  FireUntil(alice.UntilText("3500").Do("walk-to Dummy 1.2").Do("aim-at Dummy"), "gone 3500");
  Use(alice.Do("run-to RefillZone 1.4"), "E", "REFILL");
  for (const char* full : {"20/76", "3500", "1/3"}) EXPECT_TRUE(alice.Sees(full)) << full;

  // The first round of blows only had to change the 3500; this one goes on until the bat is worn
  // out and leaves the hand.
  FireUntil(alice.Do("run-to Dummy 1.2").Do("aim-at Dummy"), "log dayanıklılığı bitti");
  EXPECT_EQ(InHand(alice), "Body");
  Use(alice, "3", "Slot3");
  // Taken before the throw, so the check needs no fixed health for this target.
  const Json whole = alice.Ask("health Target 4");
  FireUntil(alice.Do("aim-at Target 4"), "text 1/2");
  EXPECT_LT(FromJson<float>(alice.Wait(4).Ask("health Target 4")), FromJson<float>(whole)) << "it exploded";
  Use(alice.Do("run-to RefillZone 1.4"), "E", "REFILL");
  EXPECT_TRUE(alice.Sees("1/3"));
}

}  // namespace
}  // namespace Korvan
