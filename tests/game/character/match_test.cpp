/*
 * These tests play whole situations of a match in the practice scene and read the outcome from the
 * HUD texts, the stored values and the scene's singletons. Most begin with the fixture's Begin,
 * which saves a loadout, loads the scene and fills the two handles that the helpers rely on.
 * Preferences that shape the match are set before it. After that a test injects keys or touches,
 * or calls the slots and the inventory directly, and lets simulated time pass before it checks.
 * The tests that skip Begin build just the objects they need and must not use those handles.
 */
#include "character_test.h"
#include "engine/content/scenes.h"
#include "engine/input/inject.h"
#include "engine/input/module.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/ui/inspect.h"
#include "engine/ui/ui.h"
#include "game/backend/data/saved/inventory.h"
#include "game/character/definitions/characters.h"
#include "game/character/definitions/items.h"
#include "game/character/hooks.h"
#include "game/character/hud/hit_feedback.h"
#include "game/character/hud/weapon_hud.h"
#include "game/character/match/character_info_controller.h"
#include "game/character/match/probes.h"
#include "game/character/match/setup.h"
#include "game/character/match/state_manager.h"
#include "game/character/scene_locator.h"
#include "game/character/weapons/slot_manager.h"
#include "services/controller/input/player_input.h"
#include "services/controller/input/virtual_controls.h"
#include "services/controller/items/melee_weapon.h"
#include "services/controller/items/shootable_weapon.h"
#include "services/controller/movement/abilities.h"
#include "services/controller/movement/locomotion.h"
#include "services/device/preferences.h"
#include "support/backend/stored_by_name.h"

namespace Korvan {
namespace {

constexpr char kRifle[] = "RuntimeAssaultRifle_01", kPistol[] = "RuntimePistol_01";
constexpr char kBat[] = "RuntimeBat_01", kSword[] = "RuntimeSword_01";

class Match : public CharacterTest {
 protected:
  Match() { InstallOnce(InstallInput); }

  // The order matters: the record has to exist before its slot list can be replaced, and both come
  // before the scene loads, because the match arms the character from what is saved. The
  // assignment replaces the new character's base weapon instead of adding to it, so an empty
  // loadout means bare fists. The handles are fetched after 1.2 seconds, when the scene has had
  // time to set up its character.
  void Begin(CharacterRuntimeWeaponSlotInfo loadout = {{"Slot1", kRifle}}) {
    Saved().AddNewCharacter(kDefaultCharacter);
    Saved().CurrentRecord()->characterRuntimeWeaponSlotList = std::move(loadout);
    Scenes::LoadNow("Practice Yard");
    Play(1.2f);
    own = QMSceneManager::Instance()->CharacterComponents;
    slots = CharacterWeaponSlotManager::Instance();
  }

  // The path is resolved from the object named Match and has to end at an object with a Text.
  static std::string Shown(std::string_view path) {
    return FindObject("Match")->Resolve(path)->Get<Text>()->GetText();
  }
  // Returns two steps after the key is released, so that the release has been handled when the
  // caller checks. The key is down for the given seconds, which lets a test stop just short of a
  // time limit or just past it.
  static void Hold(Key key, float seconds) {
    Input::Inject(Input::KeyChange{key, true});
    Play(seconds);
    Input::Inject(Input::KeyChange{key, false});
    Step(2);
  }

  // By the inventory and by the slots, which must agree.
  std::string InHand() const {
    // A mismatch is recorded as a failure but does not end the test, which still gets the
    // inventory's answer.
    EXPECT_EQ(slots->currentItemInfo->itemMainManager, own.inventory->ActiveItem());
    return own.inventory->ActiveItem()->identifier;
  }
  // Equips the gun first, so that it runs dry in the hand, then takes the loaded rounds and the
  // reserve. The reserve stops at zero although 1000 are taken: 20 rounds added afterwards count
  // as 20.
  void Empty(const char* gun) const {
    const CharacterItemInfo& item = *slots->Record(gun)->itemInfo;
    item.Equip(true, true);
    item.usableItem->RemoveLoadedRounds();
    own.inventory->Adjust(item.itemConsumableIdentifier, -1000);
    Step(2);
  }
  // Calls the weapon's impact directly, so that a hit needs neither a swing nor a target within
  // reach.
  void Strike(const char* weapon, const char* target) const {
    slots->GetItem(weapon)->Get<MeleeWeapon>()->impact(1, FindObject(target));
  }

  // Both stay unset until Begin has run.
  CharacterComponents own;
  Ref<CharacterWeaponSlotManager> slots;
};

TEST_F(Match, EveryWeaponCanBeCarriedAndUsed) {
  Begin({});
  // Keeps the character alive through whatever the weapons do when they are used at close
  // quarters.
  own.characterHealth->invulnerable = true;
  for (const auto& [name, entry] : CharacterItemManager::Instance()->itemInfo) {
    if (name == kFists) continue;
    SCOPED_TRACE(name);
    own.inventory->PickUp(entry.MakePickup());
    Step(2);
    slots->ChangeWeapon(entry.SlotName());
    Play(0.5f);
    // Stops the test here on a mismatch, because the lines below would otherwise use and count a
    // weapon that is not in the hand.
    ASSERT_EQ(InHand(), name);
    const int before = slots->Record(name)->weaponAmount;
    slots->GetItem(name)->Usable()->Use();
    Play(0.4f);
    // A single use costs a gun or a thrown weapon one round from its total. A melee weapon has no
    // rounds, so its amount stays 0.
    EXPECT_EQ(slots->Record(name)->weaponAmount, entry.As<MeleeItemDefinition>() ? 0 : before - 1);
    // Takes the weapon away again, so that the next one of the same slot meets a free slot.
    slots->RemoveItem(name, false);
  }
}

// The unknown name must not hold up the rest: the slots still report completion and the rifle
// before it is in the hand.
TEST_F(Match, AWeaponThatTheCatalogueLacksIsSkipped) {
  Begin({{"Slot1", kRifle}, {"Slot2", "RuntimeSpoon"}});
  EXPECT_TRUE(slots->isCompleted);
  EXPECT_EQ(InHand(), kRifle);
}

// This mode and level override the saved rifle and bat with a single pistol without rounds. The
// energy of 5 is still whole after the start, which is what free means here.
TEST_F(Match, TheFourthTutorialIsFreeAndGivesOneEmptyGunWhateverIsSaved) {
  Preferences::SetInt("GameMode", 2);
  Preferences::SetInt("CurrentLevel", 4);
  Begin({{"Slot1", kRifle}, {"Slot2", kBat}});
  EXPECT_TRUE(slots->isCompleted);
  EXPECT_EQ(InHand(), kPistol);
  EXPECT_EQ(Shown("Slot1/Amount"), "0/0");
  EXPECT_EQ(Database::CharacterEnergyInfo.Get().At(kDefaultCharacter).energyAmount, 5);

  // Brings the zone to the character instead of walking there. Holding E for two seconds then
  // fills the pistol from 0/0 to 24 loaded and 72 in reserve.
  FindObject("RefillZone")->SetPosition({0, 0, 1.2f});
  Play(0.1f);
  Hold(Key::E, 2);
  EXPECT_EQ(Shown("Slot1/Amount"), "24/72");
}

TEST_F(Match, OnlyTheOwnCharacterOpensTheRefillZone) {
  Begin();
  const Ref<Object> zone = FindObject("RefillZone");
  const Ref<Object> copy = Build("{use: controller/character, name: Copy}");
  // Marking the copy as remote is what sets it apart from the player's own character. It has to
  // happen before the copy is put into the zone, or it would enter as an ordinary character.
  copy->Get<Locomotion>()->SetRemote(true);
  copy->SetPosition(zone->Position());
  Play(0.5f);
  EXPECT_FALSE(FindObject("RefillButton")) << "another player's copy stands in it";

  // Now the zone moves to the own character, which shows that the button was missing because of
  // who stood there and not because the zone was dead.
  zone->SetPosition(own.characterInfoController->Self().Position());
  Play(0.1f);
  EXPECT_TRUE(FindObject("RefillButton"));
}

// Once dry, the rifle gives way to the fists and the shop button appears. Of the two kinds added,
// the rifle counts just the 20 heavy rounds and ignores the 7 light ones. They show as 0/20
// because they go to the reserve and nothing is loaded while the gun is put away. With rounds to
// fire again, the shop button goes.
TEST_F(Match, AmmunitionReachesADryGunThatIsPutAway) {
  Preferences::SetInt("GameMode", 1);
  Begin();
  Empty(kRifle);
  EXPECT_EQ(InHand(), kFists);
  EXPECT_TRUE(FindObject("ShopButton"));
  own.inventory->Adjust("LightAmmo", 7);
  own.inventory->Adjust("HeavyAmmo", 20);
  EXPECT_EQ(slots->GetCurrentWeaponNameBySlotName(WeaponAmmoType::HeavyAmmo)->weaponAmount, 20);
  EXPECT_EQ(Shown("Slot1/Amount"), "0/20");
  EXPECT_FALSE(FindObject("ShopButton"));
}

TEST_F(Match, TheOfferForTwoGunsShowsWhatItCharges) {
  Begin({{"Slot1", kRifle}, {"Slot4", kPistol}});
  Empty(kRifle);
  Empty(kPistol);
  slots->OpenShopPanel();
  EXPECT_EQ(Shown("Offer 3/Buy/Price"), "300");
  // One coin short of the price, nothing is charged and 299 stay. With exactly 300 the purchase
  // goes through and leaves 0. The refused attempt comes first, while both guns are still empty.
  for (const auto& [cash, left] : {std::pair{299, 299}, {300, 0}}) {
    SetStoredInt("Cash", cash);
    slots->BuyConsumableItem(true, "");
    EXPECT_EQ(StoredInt("Cash"), left);
  }
  // Both guns are full again: 35 + 70 rounds for the rifle and 24 + 72 for the pistol.
  EXPECT_EQ(slots->Record(kRifle)->weaponAmount + slots->Record(kPistol)->weaponAmount, 105 + 96);
}

TEST_F(Match, AMeleeWeaponWearsOnlyOnEnemiesAndBreaksOnTheNinthOrTenth) {
  Begin({{"Slot2", kBat}});
  // Twenty blows on the scenery leave the full 3500, twice as many as would break the bat on an
  // enemy.
  for (int i = 0; i < 20; ++i) Strike(kBat, "Landing");
  EXPECT_EQ(Shown("Slot2/Wear/Left"), "3500");
  int hits = 0;
  // The record disappears when the bat breaks, which ends the loop. The limit of 20 ends it too if
  // the bat never does.
  for (; slots->Record(kBat) && hits < 20; ++hits) Strike(kBat, "Dummy");
  // The wear of a blow is not fixed, so two results are right. Ten blows use up 3500 at an average
  // of 350 or more, and nine at about 389 or more.
  EXPECT_THAT(hits, testing::AnyOf(9, 10));
  Step();
  EXPECT_EQ(InHand(), kFists);
}

TEST_F(Match, APickedUpMeleeWeaponIsCarriedRepairedOrSwapped) {
  Begin();
  // Plays the pickup with a bare object in place of the weapon on the ground, which must be
  // inactive as soon as the call returns. The three steps let the change of weapons finish.
  const auto pickUp = [&](const char* weapon, bool isInSlot) {
    const Ref<Object> lying = Object::Create("Pickup");
    slots->ChangeMeleeWeapon(weapon, lying, isInSlot);
    EXPECT_FALSE(lying->IsActive());
    Step(3);
  };
  // With a gun in the hand, a bat for a free slot is carried without being drawn. Picking up the
  // same bat again after a blow brings its wear back to 3500.
  pickUp(kBat, false);
  EXPECT_EQ(InHand(), kRifle);
  Strike(kBat, "Dummy");
  pickUp(kBat, true);
  EXPECT_EQ(Shown("Slot2/Wear/Left"), "3500");

  // The bat has to be in the hand for this case: a different melee weapon then takes its place
  // there, and the bat leaves the inventory.
  slots->ChangeWeapon("Slot2");
  Step(3);
  pickUp(kSword, true);
  EXPECT_EQ(InHand(), kSword);
  EXPECT_FALSE(own.inventory->FindItem(kBat));

  slots->RemoveItem(kSword, false);
  pickUp(kBat, false);
  EXPECT_EQ(InHand(), kBat) << "into an empty hand";
}

// A use takes five seconds of holding, so the test stays 0.1 seconds to either side of that. The
// first hold is long enough but comes at full health. The second comes after damage but ends
// early, and the weapon must be visible again afterwards.
TEST_F(Match, OnlyAWholeHoldUsesAHealthItem) {
  int used = 0;
  CharacterHooks::UseHealth.Connect([&] { ++used; });
  Begin();
  CharacterWeaponUIManager::Instance()->ChangeHealthAmount(2, 2);
  Hold(Key::H, 5.1f);
  EXPECT_EQ(used, 0) << "at full health";
  own.characterHealth->Damage(60);
  Hold(Key::H, 4.9f);
  EXPECT_EQ(used, 0) << "let go";
  EXPECT_TRUE(own.inventory->ActiveItem()->Model()->IsActive());
  // Eleven seconds would cover two spans of five, yet the hold counts as one use.
  Hold(Key::H, 11);
  EXPECT_EQ(used, 1);
  // The callback refers to a local counter, so it must be disconnected before the test returns.
  CharacterHooks::UseHealth.Connect({});
}

TEST_F(Match, OnlyTheDownedCanBeRevivedAndOnlyForFifteenSeconds) {
  Begin();
  CharacterInfoController& character = *own.characterInfoController;
  Attribute& health = own.characterHealth->HealthAttribute();
  // Health at zero is not enough to be revived: without ActiveCrawl before it, StopCrawl leaves
  // the health at zero.
  health.SetValue(0);
  character.StopCrawl();
  EXPECT_EQ(health.Value(), 0);

  // The time limit is tried from both sides, at 14.9 and at 15.1 seconds. In time, the character
  // stands up idle with 35 health. Too late, it stays at 0 and dies, which is why that case comes
  // last.
  for (const bool inTime : {true, false}) {
    health.SetValue(0);
    character.ActiveCrawl();
    // A request to sprint while the character is down must not start the ability.
    VirtualJoystick::characterSprintEvent(true);
    EXPECT_FALSE(own.characterSpeedAbility->IsActive());
    Play(inTime ? 14.9f : 15.1f);
    character.StopCrawl();
    EXPECT_EQ(health.Value(), inTime ? 35 : 0);
    EXPECT_EQ(CharacterStateManager::Instance()->currentState,
              inTime ? CharacterState::Idle : CharacterState::Die);
  }
}

TEST_F(Match, AFingerOnTheSecondFireButtonShootsUntilItLifts) {
  Begin();
  // Puts finger 1 down for 0.3 seconds and lifts it for as long. The height is flipped because
  // injected touches count it from the opposite edge to the points used here. The centre of the
  // screen is the same either way.
  const auto touch = [](Vec2 point) {
    for (const bool down : {true, false}) {
      Input::Inject(Input::Touch{1, {point.x, Screen::Size().y - point.y}, down});
      Play(0.3f);
    }
  };
  EXPECT_ANY_THROW(Ui::TapPoint("SecondFire")) << "it takes a first touch to bring it out";
  touch(Screen::Size() / 2.f);
  touch(Ui::TapPoint("SecondFire"));
  // Read 0.3 seconds after the finger has lifted. It must differ from the full 35/70, as shots
  // were fired, and stay the same over the next 0.3 seconds, as the shooting has stopped.
  const std::string left = Shown("Slot1/Amount");
  EXPECT_NE(left, "35/70");
  Play(0.3f);
  EXPECT_EQ(Shown("Slot1/Amount"), left);
}

TEST_F(Match, SmoothingSpreadsADragOverMoreFramesAndTurnsJustAsFar) {
  Begin();
  own.touchInput->lookAccelerationThreshold = 0;
  own.touchInput->lookSmoothWeight = 1;
  const Object& camera = QMSceneManager::Instance()->mainCamera->Self();
  std::vector<float> atOnce, inTheEnd;
  // The same drag of 100 pixels runs first without smoothing and then over four steps, so index 0
  // holds the plain result and index 1 the smoothed one. The first touch puts the finger down and
  // the second moves it. The direction is taken anew in each round, so the turn of the first does
  // not count in the second.
  for (const int steps : {1, 4}) {
    own.touchInput->lookSmoothSteps = steps;
    const Vec3 before = camera.Forward();
    for (const float x : {0, 100}) {
      Input::Inject(Input::Touch{1, Screen::Size() / 2.f + Vec2(x, 0), true});
      Step();
    }
    atOnce.push_back(Angle(before, camera.Forward()));
    Play(1);
    inTheEnd.push_back(Angle(before, camera.Forward()));
    // Lifts the finger, so that the next round starts a new drag instead of continuing this one.
    Input::Inject(Input::Touch{1, Screen::Size() / 2.f + Vec2(100, 0), false});
    Step();
  }
  // After one frame the smoothed turn is less than half of the plain one. A second later both have
  // turned equally far, to within 0.1.
  EXPECT_LT(atOnce[1], atOnce[0] / 2);
  EXPECT_NEAR(inTheEnd[1], inTheEnd[0], 0.1f);
}

TEST_F(Match, TheStateSwitchesTheFirstControlOfEachListedObject) {
  // Both carries a Button and a VirtualButton, of which just the VirtualButton follows the state.
  // Die is not in its list and so counts as off. Lock has neither states nor a control and must
  // simply be passed over.
  const auto hud = Build(R"(
use: ui/canvas
CharacterStateManager:
  lockPanel: Lock
  uiList: [{uiObject: Both, stateList: {Idle: true, Crawl: false}}, {uiObject: Lock}]
children: [{name: Lock}, {name: Both, Button: {}, VirtualButton: {action: Fire}}])");
  for (const CharacterState state : {CharacterState::Crawl, CharacterState::Idle, CharacterState::Die}) {
    CharacterInfoTest::characterStateEvent(state);
    CharacterStateManager::Instance()->ChangeUIState();
    EXPECT_EQ(hud->FindChild("Both")->Get<VirtualButton>()->Enabled(), state == CharacterState::Idle);
    EXPECT_TRUE(hud->FindChild("Both")->Get<Button>()->Enabled());
  }
}

TEST_F(Match, ALevelCanGoOnAfterADeathWhichItHearsOf) {
  Begin();
  // A listener made for the test switches on its child when the death is announced, as a level
  // would show its losing screen.
  const Ref<Object> lose = Build(R"(
    GameEventListener: {Event: Events/PlayerDied, Response: [{call: ./Screen.SetActive, with: true}]}
    children: [{name: Screen, active: false}])");
  own.characterHealth->Damage(1000);
  EXPECT_TRUE(lose->Child(0)->IsActive());
  EXPECT_GT(FindObject("DamageFlash")->Get<Image>()->GetColor().a, 0.9f);

  own.characterInfoController->ResetCharacter();
  EXPECT_EQ(Shown("Health/Number"), "1278");
  // The character must be able to move again after the reset: a second of walking takes it beyond
  // 1.5. By then the red of the damage has faded completely.
  Hold(Key::W, 1);
  EXPECT_GT(own.characterGo->Position().z, 1.5f);
  EXPECT_LE(FindObject("DamageFlash")->Get<Image>()->GetColor().a, 0);
}

TEST_F(Match, ThePausePanelStopsTimeUntilItGoes) {
  Begin();
  Hold(Key::P, 0.1f);
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(FindObject("Pause")->Resolve("Window/Header/Title")->Get<Text>()->GetText(), "PAUSED");
  EXPECT_FALSE(FindObject("Pause")->Resolve("Window/Body/Online")->IsActive());
  // The scene is loaded again without closing the panel first, so the time scale has to recover
  // when the panel goes along with its scene.
  Scenes::LoadNow("Practice Yard");
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Match, TheProbesAnswer) {
  Begin();
  Build("{position: [0, 1, 0], SphereCollider: {isTrigger: true}, Interactable: {}, InteractOutput: {}}");
  const auto demo = Build("CharacterAbilityDemo: {}")->Get<CharacterAbilityDemo>();
  demo->character = own.characterGo;
  // After this call a press of Space must leave the character on the ground.
  demo->AbilityChange();
  Hold(Key::Space, 0.1f);
  EXPECT_TRUE(own.characterLocomotion->IsGrounded());
  EXPECT_EQ(Logged("Interact!"), 1);
}

TEST_F(Match, HitEffectsComeBackToTheirPoolAfterTwoSeconds) {
  const auto pool =
      Build("VisualEffectManager: {_bloodEffect: match/blood, _amountToPool: 3}")->Get<VisualEffectManager>();
  Step();
  // Four hits meet a pool of three. The fourth finds nothing free and must not enlarge the pool,
  // so there are still three children at the end. At 1.9 seconds all are in use, and at 2.1
  // seconds one can be had again.
  for (int i = 0; i < 4; ++i) ShootableWeapon::OnHitEffect(Vec3(0));
  Play(1.9f);
  EXPECT_FALSE(pool->GetPooledObject());
  Play(0.2f);
  EXPECT_TRUE(pool->GetPooledObject());
  EXPECT_EQ(pool->Self().ChildCount(), 3);
}

}  // namespace
}  // namespace Korvan
