#pragma once

#include "engine/core/component.h"
#include "services/controller/effects.h"
#include "services/controller/items/item_id.h"

namespace Korvan {

class Inventory;
class Locomotion;
class UsableItem;
struct DamageInfo;

// How the figure holds an item: the animator's `weapon`.
enum class Grip { Fists, Pistol, Rifle, Launcher, Melee, Throwable };
KORVAN_ENUM(Grip, Fists, Pistol, Rifle, Launcher, Melee, Throwable)

// The root of something that a character carries. It stays active below the character, while its model
// moves to the hand and shows only when equipped.
class Item : public Component {
 public:
  static void Describe(Type<Item>& type);

  // Empty once it has been removed.
  Ref<Inventory> Holder() const { return holder; }
  Ref<UsableItem> Usable() const { return usable; }
  // The third-person object. There is no first-person one, and fists have neither.
  Ref<Object> Model() const { return model; }
  // The resource name of the template that it was made from; "" if it came with the character.
  const std::string& Source() const { return source; }

  void OnCreate() override;
  void OnDestroy() override;

  ItemId identifier;
  Grip grip = Grip::Fists;

 private:
  friend class Inventory;

  Ref<Object> model;
  Ref<Inventory> holder;
  Ref<UsableItem> usable;
  std::string source;
};

// What an item does when the trigger is pulled.
class UsableItem : public Component {
 public:
  static void Describe(Type<UsableItem>& type);

  // In the weapon, outside the inventory's amounts.
  virtual int LoadedRounds() const { return 0; }
  // Discards them.
  virtual void RemoveLoadedRounds() {}
  virtual bool HasAmmunition() const { return true; }

  bool IsReady() const { return Time::Now() >= readyAt; }
  // At what is under the crosshair.
  void Use();
  // Shows a use that happened elsewhere: it spends nothing and hurts nobody.
  void Replay(Vec3 target);
  // Breaks off a swing or a throw that has not landed or left the hand.
  void Cancel() { StopRoutines(); }

  void OnCreate() override { item = Get<Item>(); }

  // Seconds between uses.
  float useRate = 0.5f;
  float damage = 10;
  float force = 2;

 protected:
  virtual float Reach() const = 0;
  virtual void Perform(Vec3 target, bool forReal) = 0;

  Locomotion& Character() const;
  // This weapon's damage and force, from its character.
  DamageInfo Blow();
  // Starts a swing or a throw, and gives the seconds until it lands or lets go.
  float WindUp(std::string_view trigger) const;
  // Where something leaves the weapon, or short of that if the weapon pokes through a wall.
  Vec3 LaunchPoint(Vec3 from) const;

  Ref<Item> item;
  Cue cue;

 private:
  double readyAt = 0;
};

}  // namespace Korvan
