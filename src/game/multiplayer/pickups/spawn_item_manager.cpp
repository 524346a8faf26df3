/*
 * Places ammo and health pickups on random points and gives the own character what they hold. The
 * list spawnPoints holds the free points: MoveToRandomPoint removes the one it uses, and
 * ChangePosition puts a pickup's former point back before drawing again. SpawnItem makes the first
 * placement, and PickupItem sorts a taken pickup by its kind. Health packs are a plain count,
 * which HealthControl shows on the button and the HUD after each change.
 */
#include "game/multiplayer/pickups/spawn_item_manager.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/ui/button.h"
#include "game/character/definitions/characters.h"
#include "game/character/definitions/items.h"
#include "game/character/hud/weapon_hud.h"
#include "game/character/saved/saved_characters.h"
#include "services/controller/health/health.h"
#include "services/controller/items/item_respawner.h"
#include "services/controller_network/location_monitor.h"

namespace Korvan {
namespace {

constexpr int kEachKind = 3, kMaxHealthPacks = 2;
constexpr int kLightRounds = 20, kHeavyRounds = 50;
constexpr float kPackHeals = 15;

// Outside a room the player places his own, as the room's master does inside one.
bool PlacesPickups() { return !Rooms::InRoom() || Rooms::IsMaster(); }

const CurrentCharacterProperties& Own() {
  return CharacterRuntimeItemInfoManager::Instance()->currentCharacterProperties;
}

// Searches inactive children too, because a taken pickup's body is hidden. A pickup without a
// trigger is a mistake in the scene's data and throws.
PickUpItemTrigger& TriggerOf(const Ref<Object>& pickup) {
  const auto trigger = pickup->GetInChildren<PickUpItemTrigger>(Include::Inactive);
  if (!trigger) throw DataError(pickup->name + " has no PickUpItemTrigger");
  return *trigger;
}

// Of a list that isn't empty.
template <class T>
auto AnyOf(std::vector<T>& list) {
  // Counts on an upper bound that is never drawn: a list of three gives an offset of 0, 1 or 2.
  return list.begin() + Random::Range(0, static_cast<int>(list.size()));
}

// Copies the element before erasing it, since the erase makes the iterator invalid. Taking it out
// of the list keeps Spawn from placing the same pickup twice.
template <class T>
T TakeAny(std::vector<T>& list) {
  const auto chosen = AnyOf(list);
  T taken = *chosen;
  list.erase(chosen);
  return taken;
}

}  // namespace

void SpawnItemManager::Describe(Type<SpawnItemManager>& type) {
  using Self = SpawnItemManager;
  KORVAN_FIELD_LIST(type, spawnObject, spawnHealthObject, spawnPoints, isFirstSpawn, healthItemCount,
                    healthButton)
  type.Operation("SpawnItem", &Self::SpawnItem)
      .Operation("ChangePosition", &Self::ChangePosition)
      .Operation("PickupItem", &Self::PickupItem)
      .Operation("UseHealth", &Self::UseHealth);
}

void SpawnItemManager::SpawnItem() {
  if (!PlacesPickups() || isFirstSpawn) return;
  // Ammo goes first and has the first claim on the points. With four free, it takes three and
  // leaves one for health.
  Spawn(spawnObject, PickupItemType::Ammo);
  Spawn(spawnHealthObject, PickupItemType::Health);
  isFirstSpawn = true;
}

// With fewer pickups or points than that, as many as there are.
void SpawnItemManager::Spawn(std::vector<Ref<Object>>& objects, PickupItemType type) {
  for (int placed = 0; placed < kEachKind && !objects.empty() && !spawnPoints.empty(); ++placed) {
    const Ref<Object> pickup = TakeAny(objects);
    pickup->SetActive(true);
    MoveToRandomPoint(pickup, type);
  }
}

void SpawnItemManager::ChangePosition(const Ref<Object>& obj) {
  // Other clients in a room stop here, so a pickup isn't moved by several of them at once.
  if (!PlacesPickups()) return Log::Info("Item bana ait değil");
  PickUpItemTrigger& trigger = TriggerOf(obj);
  // The old point is freed before the draw, so it may be drawn again, and a pickup has somewhere
  // to go even when the other points are in use. The search prevents a second entry for the same
  // point, which would let two pickups share it.
  if (trigger.spawnTransform && std::ranges::find(spawnPoints, trigger.spawnTransform) == spawnPoints.end())
    spawnPoints.push_back(trigger.spawnTransform);
  if (!spawnPoints.empty()) MoveToRandomPoint(obj, trigger.pickupItemInfo->pickupItemType);
}

void SpawnItemManager::MoveToRandomPoint(const Ref<Object>& obj, PickupItemType type) {
  const auto monitor = obj->Get<NetworkLocationMonitor>();
  // Leaves before a point is drawn, so spawnPoints keeps its free points.
  if (!monitor) return Log::Error("{} has no NetworkLocationMonitor to move it by", obj->name);
  const auto point = AnyOf(spawnPoints);
  const Vec3 position = (*point)->Position();
  monitor->SetPosition(position);
  monitor->SetNetworkPosition(position);
  if (const auto respawner = obj->Get<ItemRespawner>()) {
    // Set before Respawn, so that the respawn already finds the new position.
    respawner->startPosition = position;
    respawner->Respawn();
  }
  // The point is passed as an object and the id stays at -1, as this manager tells points apart by
  // spawnTransform and not by number.
  TriggerOf(obj).GeneratePickUpItem(*point, type, -1);
  // Comes after the last use of the iterator, which the erase makes invalid.
  spawnPoints.erase(point);
  obj->SetActive(true);
}

// A trigger without an info is ignored, and kinds other than health and ammo give nothing.
void SpawnItemManager::PickupItem(const Ref<PickUpItemTrigger>& trigger) {
  if (!trigger->pickupItemInfo) return;
  const PickupItemType type = trigger->pickupItemInfo->pickupItemType;
  if (type == PickupItemType::Health) GiveHealth(*trigger);
  if (type == PickupItemType::Ammo) GiveAmmo(*trigger);
}

void SpawnItemManager::GiveAmmo(PickUpItemTrigger& trigger) {
  const Ref<Inventory> inventory = Own().currentCharacterInventory;
  // Leaves the pickup's body active, so it isn't used up when there is nobody to give the rounds
  // to.
  if (!inventory) return Log::Warning("No own character to give the rounds to");
  // A draw between 0 and 1 decides the kind of rounds: 0 gives 20 light ones, 1 gives 50 heavy
  // ones. The pickup's own info has no say in it.
  const bool light = Random::Range(0, 2) == 0;
  const CharacterItemManager& items = *CharacterItemManager::Instance();
  const ItemId& ammo = light ? items.lightAmmoIdentifier : items.heayvAmmoIdentifier;
  const int rounds = light ? kLightRounds : kHeavyRounds;
  Log::Info("Mermi artış miktarı : {} Yeni miktar {}", rounds, inventory->Amount(ammo) + rounds);
  inventory->Adjust(ammo, rounds);
  Audio::Play("sounds/pickup");
  trigger.Self().SetActive(false);
}

void SpawnItemManager::GiveHealth(PickUpItemTrigger& trigger) {
  // Counts first and cuts back after: with two packs carried, a third makes 3, which returns to 2.
  // The pickup is taken all the same.
  if (++healthItemCount > kMaxHealthPacks) {
    Log::Info("Taşıyacağı maksimum can miktarını geçtiği için can miktarı maksimuma eşitleniyor...");
    healthItemCount = kMaxHealthPacks;
  }
  Log::Info("Yeni can miktarı {}", healthItemCount);
  HealthControl();
  Audio::Play("sounds/pickup");
  trigger.Self().SetActive(false);
}

void SpawnItemManager::HealthControl() const {
  if (healthItemCount > 0) {
    Log::Info("Can itemi mevcut {} buton aktif ediliyor...", healthItemCount);
  } else {
    Log::Info("Can itemi bitti. Buton kapatılıyor...");
  }
  // The button and the HUD are each optional. At a count of zero the button can't be pressed.
  if (healthButton) healthButton->SetInteractable(healthItemCount > 0);
  if (const auto hud = CharacterWeaponUIManager::Instance())
    hud->ChangeHealthAmount(healthItemCount, kMaxHealthPacks);
}

void SpawnItemManager::UseHealth() {
  // The button is off at none, so the count stays in its range.
  const Ref<CharacterHealth> health = Own().currentCharacterHealth;
  // Without a pack or a character's health nothing is spent.
  if (healthItemCount <= 0 || !health) return;
  const auto& saved = CharacterRuntimeItemInfoManager::Instance();
  const float most = CharacterInfoSystem::MaxHealth(saved->CurrentKey(), saved->CurrentAbilityLevel());
  float value = health->HealthValue() + kPackHeals;
  if (value > most) {
    Log::Info("Uygulanan can miktarı maksimum canı aştığı için can miktarı maksimuma eşitleniyor...");
    value = most;
  }
  Log::Info("Karakterin yeni canı : {}", value);
  // Lowered before HealthControl, so that going from 1 to 0 also turns the button off.
  --healthItemCount;
  HealthControl();
}

}  // namespace Korvan
