/*
 * Gives controller tests a loaded scene with a player in it, and shorthand for driving that
 * player. The constructor installs the modules, loads the scene and looks up the player's
 * components, and the helpers then work through those references or through injected key changes.
 * Hold, StandAt and AimAt advance the world themselves, while Press, Lift, Arm and TargetAt leave
 * that to the caller.
 */
#pragma once

#include "engine/animation/module.h"
#include "engine/audio/module.h"
#include "engine/content/resources.h"
#include "engine/content/scenes.h"
#include "engine/input/inject.h"
#include "engine/input/module.h"
#include "engine/physics/module.h"
#include "engine/render/module.h"
#include "engine/ui/module.h"
#include "services/controller/camera/camera_controller.h"
#include "services/controller/health/health.h"
#include "services/controller/items/item_abilities.h"
#include "services/controller/module.h"
#include "support/world_test.h"

namespace Korvan {

// The practice yard, with the player on its start.
class YardTest : public WorldTest {
 protected:
  YardTest() {
    for (auto install : {InstallInput, InstallRender, InstallAudio, InstallUi, InstallAnimation,
                         InstallPhysics, InstallController}) {
      InstallOnce(install);
    }
    // The modules are installed once rather than for each test, so input left over from an earlier
    // test is cleared here.
    Input::Reset();
    Scenes::LoadNow("Controller Yard");
    player = FindObject("Player");
    locomotion = player->Get<Locomotion>();
    inventory = player->Get<Inventory>();
    health = player->Get<CharacterHealth>();
    Step(2);
  }

  static void Press(Key key) { Input::Inject(Input::KeyChange{key, true}); }
  static void Lift(Key key) { Input::Inject(Input::KeyChange{key, false}); }
  static void Hold(Key key, float seconds = kFrame) {
    Press(key);
    Play(seconds);
    Lift(key);
    // One more step lets the release be handled before the test goes on.
    Step();
  }

  void StandAt(Vec3 position, float yaw = 0) const {
    locomotion->Teleport(position, Euler({0, yaw, 0}));
    Step();
  }

  void AimAt(Vec3 point) const {
    // A turn can shift the aim origin, so the remaining angle is measured afresh on each pass. The
    // wanted angles hold pitch in x and yaw in y, while Look and Turn take yaw first, hence the
    // crossed components.
    for (int i = 0; i < 8; ++i) {
      const Vec3 wanted = EulerAngles(LookRotation(point - locomotion->AimOrigin()));
      locomotion->Turn(
          {DeltaAngle(locomotion->Look().x, wanted.y), DeltaAngle(locomotion->Look().y, wanted.x)});
      Step();
    }
  }

  // Puts one of the yard's weapons in the player's hand.
  template <class Weapon>
  Ref<Weapon> Arm(const std::string& name, std::vector<ItemAmount> amounts = {}) const {
    inventory->PickUp({{Resources::Require<Template>("Yard/" + name)}, std::move(amounts)}, true, true);
    return inventory->ActiveItem()->Get<Weapon>();
  }

  static Ref<Health> TargetAt(Vec3 position) {
    return Instantiate(Resources::Require<Template>("Yard/Target"), position, Euler({0, 180, 0}))
        ->Get<Health>();
  }

  Vec3 Position() const { return player->Position(); }

  Ref<Object> player;
  Ref<Locomotion> locomotion;
  Ref<Inventory> inventory;
  Ref<CharacterHealth> health;
};

}  // namespace Korvan
