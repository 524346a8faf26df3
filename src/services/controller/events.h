#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace Korvan {

class Collider;
class Component;
class Item;

// Names an item or a kind of ammunition. Empty is none.
using ItemId = std::string;

// An event that each object has for itself, without any component:
//
//   Events::OnRespawn.Of(character).Add(this, &Scoreboard::Refresh);
template <class... Args>
class ObjectEvent {
 public:
  // Use the result at once.
  Event<Args...>& Of(const Ref<Object>& object) {
    std::erase_if(events, [](const Entry& entry) { return !entry.first; });
    for (Entry& entry : events) {
      if (entry.first == object) return entry.second;
    }
    return events.emplace_back(object, Event<Args...>()).second;
  }

  bool IsHeardOn(const Ref<Object>& object) const { return Find(object).HasListeners(); }
  void Raise(const Ref<Object>& object, const Args&... args) const { Find(object)(args...); }

 private:
  using Entry = std::pair<Ref<Object>, Event<Args...>>;

  // A copy, since a listener may add entries.
  Event<Args...> Find(const Ref<Object>& object) const {
    for (const Entry& entry : events) {
      if (object && entry.first == object) return entry.second;
    }
    return {};
  }

  std::vector<Entry> events;
};

// The controller's events. All are synchronous.
namespace Events {

// On the object with the health, after it has lost the amount: amount, position, force, attacker, collider.
inline ObjectEvent<float, Vec3, Vec3, Ref<Object>, Ref<Collider>> OnHealthDamage;
// On whatever a weapon hits, or on its nearest parent that listens: amount, position, force direction,
// attacker, weapon, collider.
inline ObjectEvent<float, Vec3, Vec3, Ref<Object>, Ref<Component>, Ref<Collider>> OnObjectImpact;
inline ObjectEvent<> OnRespawn;

// The rest are raised on the character.
// Identifier, amount, immediate, force equip.
inline ObjectEvent<ItemId, int, bool, bool> OnInventoryPickupItemIdentifier;
// Identifier and the new amount.
inline ObjectEvent<ItemId, int> OnInventoryAdjustItemIdentifierAmount;
// Weapon, ammunition and the rounds now loaded.
inline ObjectEvent<Ref<Item>, ItemId, int> OnItemUseConsumableItemIdentifier;
// True as the item comes into the hand, false as it leaves.
inline ObjectEvent<Ref<Item>, bool> OnItemUpdateDominantItem;
// Item and hand slot, which is 0.
inline ObjectEvent<Ref<Item>, int> OnAbilityWillEquipItem, OnAbilityUnequipItemComplete,
    OnInventoryRemoveItem;
inline ObjectEvent<Ref<Item>> OnInventoryAddItem;
// A shot, swing or throw, with the point it was aimed at. UsableItem::Replay shows it on a remote copy.
inline ObjectEvent<Ref<Item>, Vec3> OnItemUse;

// For the whole scene. Actor number and character.
inline Event<int, Ref<Object>> OnPlayerEnteredRoom;
inline Event<Ref<Object>> OnCameraAttachCharacter;

}  // namespace Events
}  // namespace Korvan
