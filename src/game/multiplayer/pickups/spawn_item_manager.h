#pragma once

#include <vector>

#include "game/multiplayer/pickups/pickup.h"

namespace Korvan {

class Button;

// Puts ammunition and health pickups on free points through the controller's own networked objects, and
// hands out what they give. The scene drives it: a button spawns, a respawner's event re-places a taken one,
// a pickup's own taking calls PickupItem.
class SpawnItemManager : public Component {
 public:
  static void Describe(Type<SpawnItemManager>& type);

  // Once, by whoever places the room's pickups: three of each kind on random free points.
  void SpawnItem();
  // A taken pickup's point is free again, and the pickup goes to a random one.
  void ChangePosition(const Ref<Object>& obj);
  void PickupItem(const Ref<PickUpItemTrigger>& trigger);
  // Works out what a pack would heal to, and spends it; the health itself stays.
  void UseHealth();

  bool isFirstSpawn = false;
  int healthItemCount = 0;

 private:
  void Spawn(std::vector<Ref<Object>>& objects, PickupItemType type);
  void MoveToRandomPoint(const Ref<Object>& obj, PickupItemType type);
  void GiveAmmo(PickUpItemTrigger& trigger);
  void GiveHealth(PickUpItemTrigger& trigger);
  void HealthControl() const;

  std::vector<Ref<Object>> spawnObject, spawnHealthObject;
  // The free ones.
  std::vector<Ref<Object>> spawnPoints;
  Ref<Button> healthButton;
};

}  // namespace Korvan
