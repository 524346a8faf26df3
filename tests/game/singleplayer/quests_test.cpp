/*
 * Plays the online quests from the offer to the payment, and then the shooting galleries. Deal
 * enters a room and loads the quests; a test then walks the character to a giver, accepts, and
 * plays the goal by teleporting and striking. Results are read from the panels, the log and the
 * cash gained since the last snapshot. After a quest ends the givers stay away for a while, so a
 * test has to await the next dealing before it accepts again.
 */
#include <set>

#include "app/modules.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/backend/data/external_database.h"
#include "game/backend/data/saved/currencies.h"
#include "game/character/scene_locator.h"
#include "game/singleplayer/quests/bottle_quest.h"
#include "game/singleplayer/quests/dealer.h"
#include "game/singleplayer/quests/galleries.h"
#include "game/singleplayer/quests/markers.h"
#include "game/singleplayer/quests/rescue_quest.h"
#include "game/singleplayer/quests/rewards.h"
#include "services/controller/health/impact.h"
#include "services/controller/movement/locomotion.h"
#include "services/device/preferences.h"
#include "support/relay/local_relay.h"
#include "support/world_test.h"

namespace Korvan {
namespace {

using enum OnlineQuestType;

// The quests on bare ground, with a character that is put where the test wants it.
class Quests : public WorldTest {
 protected:
  // Stored preferences are cleared so that nothing saved earlier reaches a test. The ground is 1
  // thick and centred at -0.5, which puts its top at height 0. The character starts at the spot
  // that GoAway returns to.
  Quests() {
    InstallModules();
    Preferences::Clear();
    Build("{name: Ground, BoxCollider: {size: [140, 1, 140], center: [0, -0.5, 0]}}");
    character =
        Build("{use: controller/character, position: [0, 0, -30], CharacterHealth: {invulnerable: true}}");
    Build("{name: Scene, QMSceneManager: {}}")->Get<QMSceneManager>()->characterGameObject = character;
  }

  // The room comes first: quests loaded outside one deal no givers.
  void Deal() {
    relay.Enter();
    Load();
  }
  void Load() {
    quests = Build("{use: quests/quests}");
    // The snapshot is what Earned subtracts. Tests that measure several rounds take it again.
    cash = Database::Cash;
    Step(2);
  }

  Ref<Object> At(std::string_view path) const { return quests->Resolve(path); }
  bool Shown(std::string_view path) const { return At(path)->IsActive(); }
  std::string TextAt(std::string_view path) const { return At(path)->Get<Text>()->PlainText(); }
  void Click(std::string_view path) const { At(path)->Get<Button>()->Click(); }
  int Earned() const { return Database::Cash - cash; }
  static int Givers() { return static_cast<int>(FindAll<OnlineQuestPosition>().size()); }

  // Lands 0.8 m to the side so that the character does not stand inside what it visits, then plays
  // 0.2 s for the arrival to be noticed.
  void GoTo(Vec3 place) {
    character->Get<Locomotion>()->Teleport(place + Vec3(0.8f, 0, 0), Quat(1, 0, 0, 0));
    Play(0.2f);
  }
  void GoAway() { GoTo({0, 0, -30}); }
  // Returns the whole position, under which the tests find Giver, Friend and HandIn. An offer that
  // was not dealt throws, so the test ends there instead of going on without a quest.
  Ref<Object> Visit(OnlineQuestType type) {
    for (const Ref<OnlineQuestPosition>& position : FindAll<OnlineQuestPosition>()) {
      if (position->onlineQuestType != type) continue;
      GoTo(position->Self().FindChild("Giver")->Position());
      return position->Self();
    }
    throw std::logic_error("nobody offers that");
  }
  Ref<Object> Accept(OnlineQuestType type) {
    const Ref<Object> position = Visit(type);
    Click("Accept");
    return position;
  }
  // Walks off after the abort, so that the character is not already standing at a giver when the
  // next ones are dealt.
  void Abort() {
    At("QuestHud")->Send("QuestAborted");
    GoAway();
  }
  // Goes one frame at a time, so the clock read afterwards gives the moment of dealing to the
  // frame.
  void AwaitDealing() {
    while (Givers() == 0) Step();
  }

  // A shotgun's pellets, all in one frame.
  static void Shoot(const Object& target, float damage = 1, int pellets = 3) {
    const Ref<Collider> collider = target.GetInChildren<Collider>();
    for (int i = 0; i < pellets; ++i) Strike({.amount = damage, .collider = collider});
  }
  void BreakBottles(int count) {
    // Each bottle must stand elsewhere than the one before, and the first must not stand at the
    // origin, where last begins. The 0.55 s after a hit has to be enough for the next bottle,
    // since the loop uses it at once.
    for (Vec3 last{0}; count-- > 0; Play(0.55f)) {
      const Object& bottle = Find<OnlineQuestShootBottle>()->Self();
      EXPECT_NE(std::exchange(last, bottle.Position()), bottle.Position());
      Shoot(bottle);
    }
  }
  void GatherScrap() {
    for (const char* piece : {"Piece 1", "Piece 2"}) GoTo(At(piece)->Position());
  }

  Rooms::LocalRelay relay;
  Ref<Object> character, quests;
  int cash = 0;
};

TEST_F(Quests, AreDealtOnlyInARoomAndNotWhenClosedOrWithoutAPlace) {
  Load();
  EXPECT_EQ(Givers(), 0);

  relay.Enter();
  const auto dealer = quests->Get<OnlineQuestPositionGenerator>();
  dealer->SetupQuest();
  EXPECT_EQ(Givers(), 6);

  // Closing quests 1 and 4 takes two of the six givers away.
  ExternalDatabase::infosFromServer = OrderedMap<std::string, std::string>{{"online_missions_list", "[1,4]"}};
  dealer->SetupQuest();
  EXPECT_EQ(Givers(), 4);
  EXPECT_EQ(Logged("kapatılmış. GörevID 1 FindScrapQuest"), 1);

  // The old quests go first so that their givers are not counted with the new ones. The added
  // quest 7 has no position to be offered at, and the closed list still holds, so the count stays
  // 4.
  DestroyNow(quests);
  quests = Build(
      "{use: quests/quests, children: [{OnlineQuestShoot: {onlineQuestID: 7, onlineQuestShootGame: "
      "BottleGame}}]}");
  Step(2);
  EXPECT_EQ(Givers(), 4);
}

TEST_F(Quests, AnOfferClosesOnLeavingAndAnAnswerSendsGiversAway) {
  Deal();
  Visit(FindScrapQuest);
  EXPECT_TRUE(Shown("Description/scrap"));
  EXPECT_FALSE(Shown("Description/bottle"));
  GoAway();
  EXPECT_FALSE(Shown("Description"));

  Visit(FindScrapQuest);
  Click("Decline");
  // Declining removes that one giver, 6 - 1 = 5, and half a minute brings no replacement.
  // Accepting then removes the others and keeps the accepted position.
  Play(30);
  EXPECT_EQ(Givers(), 5);
  Accept(RescueQuest);
  EXPECT_EQ(Givers(), 1);
}

TEST_F(Quests, TwoResetsDealOnceAfterAPause) {
  Deal();
  // Each round resets twice, and the two resets must end in a single dealing.
  for (int round = 0; round < 3; ++round) {
    Abort();
    Abort();
    const double reset = Time::Now();
    AwaitDealing();
    // Allows 9.7 to 24.3 s. The clock is read after the aborts, which play 0.2 s each, so the
    // measured pause is a little shorter than the real one.
    EXPECT_NEAR(Time::Now() - reset, 17, 7.3);
    const Ref<Object> position = Accept(FindScrapQuest);
    // The allowed pauses span 14.6 s, so a dealing still pending from the other reset would show
    // up within these 15 s as extra givers.
    Play(15);
    EXPECT_EQ(Givers(), 1);
    EXPECT_TRUE(position->IsActive());
  }
}

TEST_F(Quests, BottlesCountOnceAndPayTheirTier) {
  Deal();
  // Fewer than 15 bottles fail and pay nothing; the other counts fall into three tiers. Each
  // bottle takes three pellets, so counting pellets would turn 14 bottles into 42 and pay them.
  for (const auto& [bottles, pay] : {std::pair{14, 0}, {15, 45}, {29, 55}, {40, 60}}) {
    cash = Database::Cash;
    Accept(ShootToObjectQuest);
    BreakBottles(bottles);
    while (!Shown("Reward") && !Shown("Failed")) Step();
    EXPECT_EQ(Earned(), pay) << bottles;
    EXPECT_EQ(Shown("Failed"), pay == 0);
    if (pay > 0) Click("Claim");
    GoAway();
    Play(2);
    EXPECT_FALSE(Shown("Failed") || Shown("Reward") || Shown("Step"));
    AwaitDealing();
  }
}

TEST_F(Quests, ABottleHitAtTheLastMomentStartsNoOther) {
  Deal();
  Accept(ShootToObjectQuest);
  // The hit lands at about 59.8 s, and the 0.55 s that BreakBottles plays afterwards carries the
  // clock over the minute. The next bottle would be due in that time and must not come.
  Play(59.8f);
  BreakBottles(1);
  EXPECT_TRUE(Shown("Failed"));
  EXPECT_FALSE(Find<OnlineQuestShootBottle>());
}

TEST_F(Quests, AnAbortLeavesNothingRunningOrShownAndPaysNothing) {
  Deal();
  // The position is switched on again before looking, because a part left running under an
  // inactive parent would otherwise stay hidden from these checks.
  const auto expectIdle = [&](const Ref<Object>& position) {
    Abort();
    AwaitDealing();
    position->SetActive(true);
    EXPECT_TRUE(QuestGoal::All().empty());
    EXPECT_FALSE(Find<OnlineQuestRescueZombie>());
    for (const char* part : {"Step", "Reward", "Failed", "Lift"}) EXPECT_FALSE(Shown(part)) << part;
    EXPECT_FALSE(At("Counter")->ActiveSelf());
  };

  Ref<Object> position = Accept(ShootToObjectQuest);
  // Sixteen bottles would already pay, so the abort has to forfeit them. The extra shot leaves a
  // broken bottle whose successor is still to come.
  BreakBottles(16);
  Shoot(Find<OnlineQuestShootBottle>()->Self());
  expectIdle(position);

  position = Accept(FindScrapQuest);
  GoTo(At("Piece 1")->Position());
  EXPECT_EQ(TextAt("Count"), "1/2");
  expectIdle(position);

  position = Accept(FindScrapQuest);
  // Both pieces are gathered but not handed in, so this abort falls in the last step of the quest.
  GatherScrap();
  expectIdle(position);

  position = Accept(RescueQuest);
  GoTo(position->FindChild("Friend")->Position());
  EXPECT_TRUE(Shown("Lift"));
  expectIdle(position);

  // Waits as long as the scrap quest's own limit, so a countdown left running by any of the aborts
  // would expire and be logged.
  Play(300);
  EXPECT_EQ(Logged("Süre doldu") + Logged("başarısız"), 0);
  EXPECT_EQ(Earned(), 0);
}

TEST_F(Quests, ScrapFailsAfterFiveMinutesUnlessItWasHandedIn) {
  Deal();
  Accept(FindScrapQuest);
  // The clock counts up: after 299.5 s it shows 299 whole seconds, which is 04:59. One more second
  // crosses the five minutes.
  Play(299.5f);
  EXPECT_EQ(TextAt("Clock"), "04:59");
  Play(1);
  EXPECT_TRUE(Shown("Failed"));
  GoAway();
  Play(2);
  AwaitDealing();

  const Ref<Object> position = Accept(FindScrapQuest);
  EXPECT_NE(At("Piece 1")->Position(), At("Piece 2")->Position());
  GatherScrap();
  GoTo(position->FindChild("Giver")->Position());
  // The time runs past the limit again, but the scrap is handed in. The log must still hold only
  // the failure of the first round.
  Play(301);
  EXPECT_TRUE(Shown("Reward"));
  EXPECT_EQ(Logged("başarısız"), 1);
  // The failed round paid nothing, so the 140 comes from the second one, with the advert asked for
  // twice.
  for (int advert = 0; advert < 2; ++advert) quests->Get<OnlineQuestRewardManager>()->RewardWithAds();
  EXPECT_EQ(Earned(), 140);
}

TEST_F(Quests, TheLiftNeedsAWholeHoldAndTheBesiegersAreHurtOnce) {
  Deal();
  const Ref<Object> position = Accept(RescueQuest);
  const Ref<Health> besieger = At("Besieger 1")->Get<Health>();
  // A single pellet of 22 leaves 100 - 22 = 78. The abort at the end must bring the besieger back
  // to 100.
  Shoot(besieger->Self(), 22, 1);
  EXPECT_EQ(besieger->HealthValue(), 78);

  GoTo(position->FindChild("Friend")->Position());
  const auto button = At("Lift")->Get<OnlineQuestRescueButton>();
  const auto hold = [&](float seconds) {
    button->OnPointerDown({});
    Play(seconds);
    button->OnPointerUp({});
    return position->FindDescendant("HandIn")->IsActive();
  };
  // Two holds of 4.9 s add up to 9.8 s, but letting go in between starts the count anew.
  EXPECT_FALSE(hold(4.9f));
  EXPECT_FALSE(hold(4.9f));
  button->OnPointerDown({});
  // The health is written directly because the character was built invulnerable.
  character->Get<Health>()->HealthAttribute().SetValue(0);
  Play(5.1f);
  EXPECT_FALSE(button->Self().IsActive()) << "one who is down lifts nobody";
  character->Get<Health>()->Refill();
  // The press made before going down was not released. It must not go on counting after the
  // refill, or the lift would be done by now and the next check would fail.
  Play(5.1f);
  EXPECT_FALSE(hold(1));
  EXPECT_TRUE(hold(5.1f));
  EXPECT_TRUE(position->FindDescendant("Gun")->IsActive());
  EXPECT_FALSE(button->Self().IsActive());

  Abort();
  EXPECT_EQ(besieger->HealthValue(), 100);
}

using Galleries = Quests;

// No room is entered, so the galleries have to run without one.
TEST_F(Galleries, FillToTheirLimitAndReplaceEachTargetOnce) {
  Load();
  Play(40);
  const auto hens = FindAll<ChickenBurst>();
  ASSERT_EQ(hens.size(), 5);
  EXPECT_EQ(FindAll<Broken>().size(), 10);

  // The three pellets must count as one hit: 5 - 1 = 4 hens, with the feathers already gone after
  // 1.9 s. Twelve more seconds bring one hen back and not three.
  Shoot(hens[0]->Self());
  Play(1.9f);
  EXPECT_EQ(FindAll<ChickenBurst>().size(), 4);
  EXPECT_FALSE(At("Feathers(Clone)"));
  Play(12);
  std::set<float> places;
  // Five different x values show that the new hen took the free place and did not share one.
  for (const auto& hen : FindAll<ChickenBurst>()) places.insert(hen->Self().Position().x);
  EXPECT_EQ(places.size(), 5);
  EXPECT_EQ(FindAll<ChickenBurst>().size(), 5);
}

TEST_F(Galleries, ABallBreaksABottleAndGoes) {
  const Ref<Object> bottle = Build("{use: galleries/green_bottle}");
  // The test gives the ball no push. A Ref turns false once its object is destroyed, which is how
  // both endings are seen: the bottle's within 1 s, the ball's within 4.1 s.
  const Ref<Object> ball = Build("{use: galleries/ball, position: [0, 0.4, 2]}");
  Play(1);
  EXPECT_FALSE(bottle);
  Play(3.1f);
  EXPECT_FALSE(ball);
}

}  // namespace
}  // namespace Korvan
