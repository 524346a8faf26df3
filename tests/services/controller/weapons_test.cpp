#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "services/controller/health/health_events.h"
#include "services/controller/items/item_events.h"
#include "services/controller/items/melee_weapon.h"
#include "services/controller/items/projectile.h"
#include "services/controller/items/shootable_weapon.h"
#include "services/controller/items/throwable_item.h"
#include "services/controller/monitors/crosshair_monitor.h"
#include "services/controller/yard_test.h"

namespace Korvan {
namespace {

using testing::ElementsAre;

class CountMonitor : public ItemMonitor {
 public:
  std::vector<std::string> lines;

 private:
  void OnUseConsumableItemIdentifier(Ref<Item>, const ItemId&, int loaded) override {
    lines.push_back(fmt::format("loaded {}", loaded));
  }
  void OnAdjustItemIdentifierAmount(const ItemId&, int amount) override {
    lines.push_back(fmt::format("reserve {}", amount));
  }
};

class Weapons : public YardTest {
 protected:
  Weapons() { StandAt({-30, 0, 0}); }

  std::vector<std::string>& Counts() const {
    const auto monitor = Object::Create("Monitor")->Add<CountMonitor>();
    monitor->OnAttachCharacter(player);
    return monitor->lines;
  }
  ItemId InHand() const { return inventory->ActiveItem()->identifier; }
};

TEST_F(Weapons, APickupsRoundsAreLoadedWhateverTheTemplatesClip) {
  const auto rifle = Arm<ShootableWeapon>("Rifle", {{"RuntimeAssaultRifle_01", 1}, {"Bullets", 60}});
  EXPECT_FALSE(rifle->HasStarted());
  rifle->SetClipSize(60);
  const auto shotgun = Arm<ShootableWeapon>("Shotgun", {{"Shells", 10}});
  Step();
  EXPECT_EQ(rifle->LoadedRounds(), 60);
  EXPECT_EQ(inventory->Amount("Bullets"), 0);
  EXPECT_EQ(inventory->Amount("RuntimeAssaultRifle_01"), 1);
  EXPECT_EQ(shotgun->LoadedRounds(), 3);
  EXPECT_EQ(inventory->Amount("Shells"), 7);
  rifle->RemoveLoadedRounds();
  EXPECT_EQ(rifle->LoadedRounds() + inventory->Amount("Bullets"), 0);
}

// Hands over a loadout as the character starts, and notes the order in which the items then start.
class Quartermaster : public Component {
 public:
  struct Tag : Component {
    void Start() override { Find<Quartermaster>()->started.push_back(Get<Item>()->identifier); }
  };

  void Start() override {
    for (const char* name : {"Yard/Axe", "Yard/Rifle"}) {
      Get<Inventory>()->PickUp({{Resources::Require<Template>(name)}}, true, true);
      Get<Inventory>()->ActiveItem()->Self().Add<Tag>();
    }
    started.push_back("handed over");
  }

  std::vector<std::string> started;
};

TEST_F(Weapons, AModelThatIsNotPlayedStandsInTheAirAndItsItemsStartAfterTheHandOver) {
  Register<Quartermaster, Quartermaster::Tag>();
  const Ref<Object> model = Build(
      "{use: controller/character, playable: false, position: [0, 9, 0], Quartermaster: {}, "
      "override: {Fists: {Tag: {}}}}");
  Hold(Key::W, 0.5f);
  EXPECT_THAT(model->Get<Quartermaster>()->started,
              ElementsAre("handed over", "Body", "RuntimeFireAxe_01", "RuntimeAssaultRifle_01"));
  EXPECT_EQ(model->Position(), Vec3(0, 9, 0));
}

TEST_F(Weapons, EveryRoundIsFiredAndReloadsReportLoadedBeforeReserve) {
  const auto rifle = Arm<ShootableWeapon>("Rifle", {{"Bullets", 2}});
  rifle->SetClipSize(2);
  inventory->Adjust("Bullets", 1);
  const auto& counts = Counts();
  Hold(Key::MouseLeft, 4);
  EXPECT_THAT(counts, ElementsAre("loaded 1", "loaded 0", "loaded 1", "reserve 0", "loaded 0"));
  EXPECT_NE(inventory->ItemSetOf(inventory->ActiveItem(), true), Inventory::kNoItemSet);
  inventory->Adjust("Bullets", 5);
  Play(2);
  EXPECT_EQ(rifle->LoadedRounds(), 2) << "ammunition reached an empty gun";
}

TEST_F(Weapons, TheRateOfFireIsTheSameAtAnyFrameRate) {
  const auto rifle = Arm<ShootableWeapon>("Rifle", {{"Bullets", 200}});
  rifle->SetClipSize(200);
  for (const int rate : {24, 60, 144}) {
    const int before = rifle->LoadedRounds();
    Press(Key::MouseLeft);
    for (int frame = 0; frame < 3 * rate; ++frame) World::Step(1.f / static_cast<float>(rate));
    Lift(Key::MouseLeft);
    Play(0.5f);
    EXPECT_NEAR(before - rifle->LoadedRounds(), 3 / rifle->useRate, 1) << rate;
  }
}

TEST_F(Weapons, AShotLandsUnderTheCrosshairAndAHeadCountsDouble) {
  const auto rifle = Arm<ShootableWeapon>("Rifle", {{"Bullets", 30}});
  const Ref<Health> zombie = TargetAt({-22, 0, 30});
  std::vector<std::string> order;
  ShootableWeapon::OnHitSound.Add(player, [&] { order.push_back("sound"); });
  ShootableWeapon::OnHitEffect.Add(player, [&](Vec3 point) {
    order.push_back("effect");
    EXPECT_LT(glm::distance(Vec2(Camera::Main()->WorldToViewport(point)), Vec2(0.5f)), 0.001f);
  });
  Events::OnHealthDamage.Of(zombie->Self())
      .Add(player, [&](float amount, Vec3, Vec3, auto attacker, auto collider) {
        order.push_back(fmt::format("{} by {} on {}", amount, attacker->name, collider->Self().name));
      });
  for (const auto& collider : zombie->Self().GetAllInChildren<Collider>()) {
    Play(2);
    AimAt(collider->WorldCenter());
    EXPECT_TRUE(Find<CrosshairMonitor>()->IsOnTarget());
    Hold(Key::MouseLeft);
  }
  EXPECT_THAT(order, ElementsAre("sound", "effect", "20 by Player on Target(Clone)", "sound", "effect",
                                 "40 by Player on Head"));

  rifle->range = 25;
  CameraController::Current()->SetLookDistance(25);
  Play(2);
  AimAt({-22, 1, 30});
  EXPECT_FALSE(Find<CrosshairMonitor>()->IsOnTarget());
  Hold(Key::MouseLeft);
  EXPECT_EQ(zombie->HealthValue(), 40);
}

TEST_F(Weapons, ImpactsReachWhatHasNoHealthAndWhatDamagesItselfOnce) {
  Arm<ShootableWeapon>("Shotgun", {{"Shells", 3}})->damage = 40;
  const Ref<Object> bottle = Build("{position: [-30, 1, 3], children: [{BoxCollider: {}}]}");
  const Ref<Health> zombie = TargetAt({-33, 0, 0});
  zombie->damagesItself = true;
  int impacts = 0;
  Events::OnObjectImpact.Of(bottle).Add(player, [&] { ++impacts; });
  Events::OnObjectImpact.Of(zombie->Self()).Add(player, [&](float amount, auto...) {
    zombie->Damage(amount);
  });
  for (const Vec3& point : {Vec3(-30, 1, 3), Vec3(-33, 0.9f, 0)}) {
    AimAt(point);
    Hold(Key::MouseLeft);
    Play(2);
  }
  EXPECT_EQ(impacts, 1);
  EXPECT_EQ(zombie->HealthValue(), 60);
}

TEST_F(Weapons, ASwingHitsEachTargetAheadOnceAndMayBreakTheWeapon) {
  const auto axe = Arm<MeleeWeapon>("Axe");
  axe->damage = 10;
  const auto left = TargetAt({-30.5f, 0, 1.2f}), right = TargetAt({-29.4f, 0, 1.4f}),
             behind = TargetAt({-30, 0, -1});
  int hits = 0;
  axe->impact.Add(player, [&](float, const Ref<Object>& object) {
    EXPECT_EQ(object->tag, "Enemy");
    if (++hits < 3) return;
    player->Get<UseAbility>()->TryStop(true);
    inventory->Remove("RuntimeFireAxe_01");
  });
  for (int swing = 0; swing < 2; ++swing) {
    Hold(Key::MouseLeft);
    Play(1);
  }
  EXPECT_THAT((std::array{left->HealthValue(), right->HealthValue(), behind->HealthValue()}),
              ElementsAre(80, 90, 100));
  EXPECT_EQ(InHand(), "Body");
  EXPECT_FALSE(axe || player->FindDescendant("Model"));
}

TEST_F(Weapons, GrenadesCountDownAndTheirBlastStopsAtWalls) {
  Arm<ThrowableItem>("Grenade", {{"RuntimeGrenade_01", 1}, {"RuntimeGrenade_01", 1}});
  const auto& counts = Counts();
  inventory->Adjust("RuntimeGrenade_01", 1);
  const auto near = TargetAt({-31, 0, 13}), far = TargetAt({-34, 0, 13}), sheltered = TargetAt({-27, 0, 13});
  Build("{position: [-28, 1.5, 13], BoxCollider: {size: [0.3, 3, 8]}}");
  AimAt({-30, 0, 12});
  Hold(Key::MouseLeft);
  Play(3);
  EXPECT_EQ(near->HealthValue(), 0);
  EXPECT_THAT(far->HealthValue(), testing::AllOf(testing::Gt(10), testing::Lt(70)));
  EXPECT_EQ(sheltered->HealthValue(), 100);
  Hold(Key::MouseLeft, 3);
  EXPECT_THAT(counts, ElementsAre("reserve 2", "reserve 1", "reserve 0"));
  EXPECT_EQ(inventory->ItemSetOf(inventory->ActiveItem(), true), Inventory::kNoItemSet);
}

TEST_F(Weapons, TheLaterOfTwoRequestsInAFrameWinsAndEndsAReload) {
  const auto rifle = Arm<ShootableWeapon>("Rifle", {{"Bullets", 0}});
  const int axe = inventory->ItemSetOf(Arm<Item>("Axe"));
  const auto equip = player->Get<EquipAbility>();
  EXPECT_TRUE(equip->Equip(0, true));
  EXPECT_TRUE(equip->Equip(inventory->ItemSetOf(rifle->Get<Item>())));
  EXPECT_FALSE(equip->Equip(Inventory::kNoItemSet, true));
  inventory->Adjust("Bullets", 5);
  Play(1);
  EXPECT_EQ(InHand(), "RuntimeAssaultRifle_01");
  EXPECT_TRUE(player->Get<ReloadAbility>()->IsActive());
  equip->Equip(axe);
  Play(2);
  EXPECT_EQ(rifle->LoadedRounds(), 0);
  EXPECT_FALSE(rifle->Get<Item>()->Model()->IsActive());
}

TEST_F(Weapons, ARemoteCopyShowsEverythingAndHurtsNobody) {
  const Ref<Object> copy = Build("{use: controller/character, name: Copy}");
  const auto remote = copy->Get<Locomotion>();
  remote->SetRemote(true);
  Events::OnInventoryAddItem.Of(player).Add(copy, [&](const Ref<Item>& item) {
    copy->Get<Inventory>()->PickUp({{Resources::Require<Template>(item->Source())}}, true, true);
  });
  Events::OnItemUse.Of(player).Add(copy, [&](const Ref<Item>&, Vec3 target) {
    copy->Get<Inventory>()->ActiveItem()->Usable()->Replay(target);
  });
  Arm<ShootableWeapon>("Launcher", {{"Rockets", 1}})->damage = 30;
  const Ref<Health> zombie = TargetAt({-30, 0, 15});
  Hold(Key::C);
  AimAt({-30, 1, 15});
  CharacterPose pose = locomotion->Pose();
  pose.position.x += 3;
  remote->ShowPose(pose);
  Hold(Key::MouseLeft);
  EXPECT_EQ(FindAll<Projectile>().size(), 2);
  Hold(Key::W, 1);
  EXPECT_NEAR(zombie->HealthValue(), 70, 1);
  EXPECT_EQ(copy->Position(), pose.position);
  EXPECT_EQ(remote->Height(), locomotion->Height());
}

}  // namespace
}  // namespace Korvan
