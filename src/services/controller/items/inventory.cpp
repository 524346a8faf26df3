/*
 * Keeps a character's items and counts, and decides what is shown in hand. Items enter through
 * Add, either found below the character on waking or made from a pickup's templates, and each gets
 * a place in `sets`. `amounts` is kept apart from that by identifier, so ammunition that has no
 * item is counted too. Show derives the model's visibility and the animator's grip from the active
 * item, its amount and the put-away flag, which is why Hold, Adjust and SetPutAway each call it.
 */
#include "services/controller/items/inventory.h"

#include <algorithm>
#include <climits>

#include "engine/animation/animator.h"
#include "services/controller/items/item_abilities.h"
#include "services/controller/items/item_events.h"
#include "services/controller/items/shootable_weapon.h"
#include "services/controller/movement/locomotion.h"

namespace Korvan {
namespace {

constexpr int kHandSlot = 0;

// The item must have a holder. The count is that of the item itself, not of its ammunition, so a
// gun without rounds is not spent.
bool IsSpent(const Item& item) { return item.Holder()->Amount(item.identifier) == 0; }

}  // namespace

void Inventory::Describe(Type<Inventory>& type) { type.Field("hand", &Inventory::hand); }

void Inventory::Wake() {
  for (const Ref<Item>& item : Self().GetAllInChildren<Item>()) Add(item);
}

int Inventory::Amount(const ItemId& identifier) const {
  const int* amount = amounts.Find(identifier);
  return amount ? *amount : 0;
}

void Inventory::Adjust(const ItemId& identifier, int change) {
  if (identifier.empty()) return;
  // Summed in 64 bits, so nothing overflows before the clamp: 3 with a change of -5 gives 0, and
  // INT_MAX with 1 stays INT_MAX.
  const int amount =
      static_cast<int>(std::clamp<std::int64_t>(std::int64_t{Amount(identifier)} + change, 0, INT_MAX));
  amounts[identifier] = amount;
  // The count may have reached or left 0, which hides or shows the item in hand.
  Show();
  Events::OnInventoryAdjustItemIdentifierAmount.Raise(Self(), identifier, amount);
}

void Inventory::Add(const Ref<Item>& item) {
  if (item->holder) return;
  item->holder = this;
  sets.push_back(item);
  // Counts as at least one, while a larger amount from before is kept: 5 stays 5. No adjustment
  // event is raised for this.
  amounts[item->identifier] = std::max(Amount(item->identifier), 1);
  if (!item->Self().IsInside(Self())) item->Self().SetParent(Self());
  if (item->model) {
    item->model->SetActive(false);
    if (hand) item->model->SetParent(hand);
  }
  Events::OnInventoryAddItem.Raise(Self(), item);
  if (!active) Hold(item);
}

Ref<Item> Inventory::Make(const Shared<Template>& original) {
  const Ref<Item> described = original ? original->Root()->Get<Item>() : nullptr;
  if (!described) throw DataError("a pickup lists something that is no item");
  // Checked on the template, before anything is made, so a duplicate leaves no copy in the scene.
  if (FindItem(described->identifier)) return {};
  const Ref<Item> item = Instantiate(original, Self())->Get<Item>();
  item->source = original->ResourceName();
  Add(item);
  return item;
}

void Inventory::PickUp(const Pickup& pickup, bool immediate, bool forceEquip) {
  std::vector<Ref<Item>> newItems;
  for (const Shared<Template>& original : pickup.items) {
    if (const Ref<Item> item = Make(original)) newItems.push_back(item);
  }
  for (auto each = pickup.amounts.begin(); each != pickup.amounts.end(); ++each) {
    const auto last = pickup.amounts.end();
    // Skips an amount that is listed again further on: of A 5, B 1, A 9, only B 1 and A 9 are
    // received.
    if (std::ranges::find(each + 1, last, each->identifier, &ItemAmount::identifier) != last) continue;
    Receive(*each, newItems);
    Events::OnInventoryPickupItemIdentifier.Raise(Self(), each->identifier, each->amount, immediate,
                                                  forceEquip);
  }
  if (!forceEquip || pickup.items.empty()) return;
  // Looked up by identifier, since the last item listed may have been carried before and not made
  // here.
  const Ref<Item> last = FindItem(pickup.items.back()->Root()->Get<Item>()->identifier);
  Get<EquipAbility>()->Equip(ItemSetOf(last), true, immediate);
}

// Only items made by the same pickup are matched, so rounds for a gun that was carried before go
// to the amounts instead of its clip.
void Inventory::Receive(const ItemAmount& received, const std::vector<Ref<Item>>& newItems) {
  for (const Ref<Item>& item : newItems) {
    // Adding the item has counted one already.
    if (item->identifier == received.identifier) return Adjust(received.identifier, received.amount - 1);
    // All of them, since the game sets the real clip size only when the gun starts.
    const auto gun = item->usable.As<ShootableWeapon>();
    if (gun && gun->ammunition == received.identifier) return gun->SetLoaded(std::max(received.amount, 0));
  }
  Adjust(received.identifier, received.amount);
}

void Inventory::Remove(const ItemId& identifier, int amount) {
  if (amount > 0) return Adjust(identifier, -amount);
  const Ref<Item> item = FindItem(identifier);
  amounts.Erase(identifier);
  if (!item) return;
  // Emptied, not erased, so that the other items keep their set numbers.
  sets[ItemSetOf(item)] = nullptr;
  if (item == active) Hold(Items().empty() ? nullptr : Items().front());
  item->holder = nullptr;
  Events::OnInventoryRemoveItem.Raise(Self(), item, kHandSlot);
  Destroy(item->model);
  Destroy(item->Self());
}

std::vector<Ref<Item>> Inventory::Items() const {
  std::vector<Ref<Item>> items = sets;
  std::erase(items, Ref<Item>());
  return items;
}

Ref<Item> Inventory::FindItem(const ItemId& identifier) const {
  const auto found =
      std::ranges::find_if(sets, [&](auto& item) { return item && item->identifier == identifier; });
  return found == sets.end() ? nullptr : *found;
}

int Inventory::ItemSetOf(const Ref<Item>& item, bool validOnly) const {
  const auto found = std::ranges::find(sets, item);
  // An empty item has to be refused here, as it would match the place of a removed one.
  if (!item || found == sets.end() || (validOnly && IsSpent(*item))) return kNoItemSet;
  return static_cast<int>(found - sets.begin());
}

Ref<Item> Inventory::ItemOfSet(int set) const {
  return set >= 0 && set < std::ssize(sets) ? sets[set] : nullptr;
}

void Inventory::Hold(const Ref<Item>& item) {
  if (item == active) return;
  // Switched before the events below, so their listeners already find the new item active.
  const Ref<Item> before = std::exchange(active, item);
  if (before && before->usable) before->usable->Cancel();
  if (before && before->model) before->model->SetActive(false);
  Show();
  if (before) {
    Events::OnItemUpdateDominantItem.Raise(Self(), before, false);
    Events::OnAbilityUnequipItemComplete.Raise(Self(), before, kHandSlot);
  }
  if (item) Events::OnItemUpdateDominantItem.Raise(Self(), item, true);
}

void Inventory::SetPutAway(bool value) {
  putAway = value;
  Show();
}

void Inventory::Show() const {
  const bool inHand = active && !putAway && !IsSpent(*active);
  if (active && active->model) active->model->SetActive(inHand);
  if (const auto animator = Get<Locomotion>()->animator) {
    animator->SetFloat("weapon", static_cast<float>(inHand ? active->grip : Grip::Fists));
  }
}

}  // namespace Korvan
