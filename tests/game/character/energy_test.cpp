/*
 * Tests the energy that matches cost: how units refill over time, at the desk and away, and how
 * food, adrenaline, medicine and adverts change them. Launch stores a record and a last-seen date
 * and then starts a manager that credits the time between. Pass moves the replaced clock and the
 * world together, one second at a time. The last two tests read the same manager through the
 * energy bar and the popup.
 */
#include "game/character/energy/energy.h"

#include "engine/ui/ui.h"
#include "game/backend/data/saved/inventory.h"
#include "game/backend/player_manager.h"
#include "game/character/character_test.h"
#include "game/character/energy/energy_display.h"
#include "game/character/hooks.h"

namespace Korvan {
namespace {

const std::string kAlex = "Character_Alex";

class Energy : public CharacterTest {
 protected:
  // Lets World::Step(1) in Pass count as a whole second.
  Energy() { Time::SetMaxDelta(1); }
  // The manager reads the clock once more when the base destroys it.
  ~Energy() override { DateTime::ReplaceClock({}); }

  static void StoreRecord(const CharacterEnergyDBInfo& record, double secondsAgo = 0) {
    // LastDay is what time away is measured from, so a larger secondsAgo means a longer absence
    // and a negative one a date in the future.
    Database::CharacterEnergyInfo = {{kAlex, record}};
    Database::LastDay = DateTime::UtcNow() - TimeSpan::FromSeconds(secondsAgo);
  }
  // Starts the manager as the game does, from that record.
  void Launch(const CharacterEnergyDBInfo& record, double secondsAgo = 0) {
    // The old manager goes before the new record is stored, so nothing it does on its way out can
    // alter that record. It also has to go because a second manager does not survive beside the
    // first.
    DestroyNow(manager ? Owner(manager->Self()) : Owner::Nobody());
    // The store keeps whole seconds, so the date stands still on one.
    DateTime::ReplaceClock([this] { return DateTime::From({2030, 1, 25}) + TimeSpan::FromSeconds(passed); });
    // Needs the replaced clock, since LastDay is derived from it, and must come before Build,
    // since the manager starts from this record.
    StoreRecord(record, secondsAgo);
    manager = Build("{CharacterEnergyTestManager: {}}")->Get<CharacterEnergyTestManager>();
    World::Step(0);
  }
  void Pass(int seconds) {
    // The clock moves before each step, so the manager sees a date that agrees with the frame time
    // it is given.
    for (; seconds > 0; --seconds) ++passed, World::Step(1);
  }

  int Units() const { return manager->DBInfo(kAlex).energyAmount; }
  // -1 stands for no countdown, whether the character has no timer or has one that runs for
  // medicine alone.
  float Refill() const { return Timer() ? Timer()->characterEnergyFillingTime : -1; }
  float Medicine() const { return Timer() ? Timer()->characterEnergyUnlimitedTime : -1; }
  Ref<CharacterEnergyTimer> Timer() const { return manager->TimerOf(kAlex); }

  Ref<CharacterEnergyTestManager> manager;
  int passed = 0;
};

TEST_F(Energy, TimeAwayIsCredited) {
  // A record is units, seconds to the next unit and seconds of medicine. With {2, 100} and 650 s
  // away, 100 s give the third unit and 300 s the fourth; the other 250 s leave 50 of the next
  // 300. Refilling stops at 5, but a stored 17 is kept. A date in the future credits nothing, and
  // -7 units count as 0.
  const struct {
    CharacterEnergyDBInfo stored;
    double away;
    int units;
    float refill, medicine = -1;
  } cases[] = {
      {{2, 100}, 50, 2, 50},        {{2, 100}, 100, 3, 300}, {{2, 100}, 650, 4, 50},
      {{2, 100}, 700, 5, -1},       {{2, 100}, 701, 5, -1},  {{0, 100}, 6e10, 5, -1},
      {{2, 100}, -5000, 2, 100},    {{17}, 900, 17, -1},     {{5, -1, 1000}, 400, 5, -1, 600},
      {{5, -1, 1000}, 1000, 5, -1}, {{-7, 100}, 0, 0, 100},
  };
  for (const auto& [stored, away, units, refill, medicine] : cases) {
    SCOPED_TRACE(fmt::format("{} units, {} s away", stored.energyAmount.Get(), away));
    Launch(stored, away);
    EXPECT_EQ(Units(), units);
    EXPECT_EQ(Refill(), refill);
    EXPECT_EQ(Medicine(), medicine);
  }
}

TEST_F(Energy, SpendingKeepsARunningCountdownAndEveryRefillIsAnnounced) {
  Launch({5});
  manager->CharacterReduceEnergy(kAlex);
  // The first match starts a countdown of 300 s, of which 100 are left. The second match must not
  // restart it, so units arrive after 100 and 400 of the next 800 s, and the countdown then ends
  // at 5.
  Pass(200);
  manager->CharacterReduceEnergy(kAlex);
  EXPECT_EQ(Refill(), 100);

  std::vector<int> announced;
  CharacterEnergyTestManager::energyChanged.Add(manager, [&] { announced.push_back(Units()); });
  Pass(800);
  EXPECT_EQ(announced, (std::vector{4, 5}));
  EXPECT_EQ(Refill(), -1);
}

TEST_F(Energy, FoodStopsAtTheMaximumAndAdrenalineDoesNot) {
  Launch({3, 100});
  manager->UseFood(kAlex);
  EXPECT_EQ(Units(), 3) << "there was none";
  Database::CharacterFood = 2;
  manager->UseFood(kAlex);
  manager->UseFood(kAlex);
  EXPECT_EQ(Units(), 5);
  EXPECT_EQ(Refill(), -1);
  EXPECT_EQ(Database::CharacterFood, 0);

  Launch({2, 100});
  manager->BuyCharacterAdrenalin(kAlex);
  manager->UpdateEnergyByWatchAd(kAlex);
  manager->CharacterReduceEnergy(kAlex);
  // Longer than a full refill of 300 s, so a countdown left running above the maximum would show
  // in the total.
  Pass(400);
  EXPECT_EQ(Units(), 16);
}

TEST_F(Energy, MedicineMakesMatchesFreeAndASecondDoseStartsOver) {
  Launch({0, 2000});
  manager->BuyCharacterMedicine(kAlex);
  Pass(400);
  manager->BuyCharacterMedicine(kAlex);
  // A dose lasts 1000 s from the latest purchase; added to the 600 s left of the first, it would
  // still be running after the next second.
  Pass(999);
  EXPECT_TRUE(manager->CharacterHasEnoughEnergy());
  Pass(1);
  EXPECT_FALSE(manager->CharacterHasEnoughEnergy());
  // The refill runs on beneath the medicine: 2000 - 400 - 1000 = 600.
  EXPECT_EQ(Refill(), 600);

  Launch({3, 100, 50});
  manager->CharacterReduceEnergy(kAlex);
  EXPECT_EQ(Units(), 3);
}

TEST_F(Energy, NoSecondIsCreditedTwice) {
  // 150 s away turn {1, 100} into 2 units with 250 s to go, and 10 s of play leave 240. Loading
  // again must find that absence already settled, however often it is repeated.
  Launch({1, 100}, 150);
  Pass(10);
  manager->AddNewInfoDB("Character_Rico");
  for (int loads = 0; loads < 2; ++loads) {
    manager->LoadInfoTest();
    EXPECT_EQ(Units(), 2);
    EXPECT_EQ(Refill(), 240);
  }
}

TEST_F(Energy, TheServersCopyReplacesTheCountdownsAndKeepsUnknownCharacters) {
  Launch({1, 10, 500});
  Database::CharacterEnergyInfo = {{kAlex, {3, 200}}, {"Character_New", {1, 7}}};
  Managers::PlayerManager::ServerDataReceived();
  // Long enough for the old 10 s countdown to have paid out a unit, had it survived the server's
  // copy.
  Pass(20);
  EXPECT_EQ(Units(), 3);
  EXPECT_EQ(Medicine(), -1);

  // Pausing writes the running countdown back, 200 - 20 = 180. The character the game does not
  // know keeps its stored 7.
  World::NotifyPause(true);
  EXPECT_EQ(Database::CharacterEnergyInfo->At(kAlex).energyRemainingTime, 180);
  EXPECT_EQ(Database::CharacterEnergyInfo->At("Character_New").energyRemainingTime, 7);
}

TEST_F(Energy, ASecondManagerWritesNothing) {
  Launch({2, 100});
  const DateTime stored = Database::LastDay;
  const Ref<Object> second = Build("{CharacterEnergyTestManager: {}}");
  Pass(5);
  // The second manager's object has been destroyed, so the reference reads as null.
  EXPECT_FALSE(second);
  EXPECT_EQ(Database::LastDay.Get(), stored);
  EXPECT_EQ(CharacterEnergyTestManager::Instance(), manager);
}

TEST_F(Energy, TheBarShowsTheCreditedUnitsAndCountsTheMedicineDown) {
  Launch({2, 100, 755.4f});
  const Ref<Object> bar = Build("{use: ui/canvas, children: [{use: energy/bar}]}")->Child(0);
  const auto text = [&](const char* path) { return bar->FindChild(path)->Get<Text>()->GetText(); };
  // 755.4 - 1 = 754.4 s, and the fraction is dropped: 12 * 60 + 34 = 754.
  Pass(1);
  EXPECT_EQ(text("Medicine/Time"), "12:34");

  // The 650 s give two units as in the table above and leave 10 s of medicine, which the 11 s
  // below use up.
  StoreRecord({2, 100, 660}, 650);
  Managers::PlayerManager::ServerDataReceived();
  EXPECT_EQ(text("Amount"), "4/5");
  Pass(11);
  EXPECT_FALSE(bar->FindChild("Medicine")->IsActive());
}

TEST_F(Energy, AGuardedButtonOpensThePopupWhoseAdvertGivesOneUnit) {
  Launch({0, 66});
  const Ref<Object> screen = Build(R"(
use: ui/canvas
CharacterEnergyListener: {notEnoughEnergyPanel: ./Plain}
children:
  - {name: Plain, active: false}
  - {use: ui/button, name: Play, onClick: [{call: Play.SetActive, with: false}]}
  - {use: ui/button, name: Gate, onClick: [{call: /.CharacterHasEnoguhEnergy, with: Play}]}
  - {use: energy/popup})");
  const auto part = [&](const char* name) { return screen->FindDescendant(name); };
  std::function<void()> reward;
  // Keeps the reward instead of running it, so the test decides when the advert has been watched.
  CharacterHooks::ShowAd.Connect([&](Owner, std::function<void()> given) { reward = std::move(given); });
  Pass(1);

  // Without energy the guard opens the plain panel and the popup and leaves Play alone.
  part("Gate")->Get<Button>()->Click();
  EXPECT_TRUE(part("Play")->IsActive() && part("Plain")->IsActive());
  EXPECT_EQ(part("Countdown")->Get<Text>()->GetText(), "01:05");
  EXPECT_FALSE(part("Food")->Get<Button>()->Interactable());
  part("Advert")->Get<Button>()->Click();
  EXPECT_TRUE(part("Popup")->IsActive()) << "until the advert has been watched";
  reward();
  CharacterHooks::ShowAd.Connect({});
  EXPECT_FALSE(part("Popup")->IsActive());
  EXPECT_EQ(Units(), 1);
  // The advert's unit does not touch the running countdown.
  EXPECT_EQ(Refill(), 65);

  // With a unit available the guard lets Play's own click through, and that click hides Play.
  part("Gate")->Get<Button>()->Click();
  EXPECT_FALSE(part("Play")->IsActive());
}

}  // namespace
}  // namespace Korvan
