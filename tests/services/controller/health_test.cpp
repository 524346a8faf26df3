#include "engine/animation/animator.h"
#include "services/controller/health/health_events.h"
#include "services/controller/hooks.h"
#include "services/controller/yard_test.h"
#include "services/device/preferences.h"

namespace Korvan {
namespace {

class Hurting : public YardTest {
 protected:
  Hurting() {
    Events::OnHealthDamage.Of(player).Add(player, [this](float amount, auto...) { taken.push_back(amount); });
  }
  ~Hurting() override {
    ControllerHooks::cutDamage.Connect({});
    ControllerHooks::blocksTeamDamage.Connect({});
  }

  std::vector<float> taken;
};

TEST_F(Hurting, TheCutComesFirstThenTheHitboxTheShieldAndTheHealth) {
  ControllerHooks::cutDamage.Connect([](Health&, float amount) { return amount - 2; });
  player->Send("ReceiveDamage", 12.f);
  EXPECT_EQ(health->HealthValue(), 100);
  health->Damage({.amount = 22, .collider = player->GetInChildren<SphereCollider>()});
  EXPECT_THAT(taken, testing::ElementsAre(10, 30));
  EXPECT_EQ(health->ShieldValue(), 0);
  EXPECT_EQ(health->HealthValue(), 80);
}

TEST_F(Hurting, AtZeroItRefusesDamageButHeals) {
  health->onDeath.Add(player, [] { FAIL() << "isAlive suppresses death"; });
  health->Damage(500);
  health->Damage(5);
  EXPECT_EQ(taken.size(), 1);
  EXPECT_TRUE(health->Heal(500));
  EXPECT_EQ(health->HealthValue(), 100);
  EXPECT_EQ(health->ShieldValue(), 0);
  for (const float nonsense : {-5.f, NAN}) health->Damage(nonsense);
  health->invulnerable = true;
  health->Damage(5);
  EXPECT_EQ(health->HealthValue(), 100);
}

TEST_F(Hurting, TheGatesDropDamageAndARouteComesBeforeThem) {
  const Ref<Object> other = Build("{tag: Player}");
  Preferences::SetInt("FriendlyFire", 0);
  health->Damage({.amount = 1, .attacker = other});
  health->Damage(2);
  Preferences::Remove("FriendlyFire");
  health->Damage({.amount = 3, .attacker = other});
  ControllerHooks::blocksTeamDamage.Connect([](const Ref<Object>&) { return true; });
  health->Damage({.amount = 4, .attacker = other});
  health->route = [&](const DamageInfo& damage) { taken.push_back(-damage.amount); };
  health->Damage({.amount = 5, .attacker = other});
  EXPECT_THAT(taken, testing::ElementsAre(2, 3, -5));
}

TEST_F(Hurting, AnEnemyDiesOnceAndLivesAgainWhenItsAttributeIsReset) {
  const Ref<Health> zombie = TargetAt({-30, 0, 0});
  int deaths = 0;
  zombie->onDeath.Add(player, [&] { ++deaths; });
  for (int life = 1; life <= 2; ++life) {
    for (int hit = 0; hit < 3; ++hit) zombie->Damage(60);
    EXPECT_EQ(deaths, life);
    EXPECT_TRUE(zombie->enemyAnimator->GetBool("dead") && zombie->Self().IsActive());
    zombie->HealthAttribute().Reset();
    EXPECT_FALSE(zombie->enemyAnimator->GetBool("dead"));
    EXPECT_EQ(zombie->Self().layer, Layers::kEnemy);
  }
}

}  // namespace
}  // namespace Korvan
