/*
 * Names the controller's component types to Register in one call per group: movement, abilities,
 * abilities for items, health, items, camera and displays, input, and on-screen controls. It keeps
 * no state of its own. A new type has to be added to one of these lists, as nothing here finds it
 * by itself.
 */
#include "services/controller/module.h"

#include "services/controller/camera/camera_controller.h"
#include "services/controller/input/cursor.h"
#include "services/controller/input/key_shortcut.h"
#include "services/controller/input/locomotion_handler.h"
#include "services/controller/input/virtual_controls.h"
#include "services/controller/interactable.h"
#include "services/controller/items/item_abilities.h"
#include "services/controller/items/item_pickup.h"
#include "services/controller/items/item_respawner.h"
#include "services/controller/items/melee_weapon.h"
#include "services/controller/items/projectile.h"
#include "services/controller/items/shootable_weapon.h"
#include "services/controller/items/throwable_item.h"
#include "services/controller/monitors/crosshair_monitor.h"
#include "services/controller/movement/abilities.h"
#include "services/controller/movement/animator_monitor.h"
#include "services/controller/movement/respawner.h"

namespace Korvan {

void InstallController() {
  Register<Locomotion, AnimatorMonitor, Respawner, SpawnPoint, Interactable>();
  // Ability can be used as it is, without a subclass: it has no pure virtual, and its pose, speed
  // and flags are data.
  Register<Ability, SpeedChangeAbility, HeightChangeAbility, JumpAbility, DieAbility>();
  Register<UseAbility, ReloadAbility, AimAbility, EquipAbility, EquipVerifierAbility>();
  Register<AttributeManager, Health, CharacterHealth, Hitbox>();
  Register<Inventory, Item, ItemPickup, ItemRespawner, ShootableWeapon, MeleeWeapon, ThrowableItem,
           Projectile, Tracer>();
  // CharacterMonitor isn't registered; AttributeMonitor and CrosshairMonitor name it as their base
  // when they describe themselves.
  Register<CameraController, PerspectiveMonitor, AttributeMonitor, CrosshairMonitor>();
  Register<PlayerInput, LocomotionHandler, KeyShortcut, FreeCursor>();
  Register<VirtualControls, VirtualButton, VirtualJoystick, VirtualTouchPad>();
}

}  // namespace Korvan
