/*
 * Spreads the pickups below this object over its spawn points and settles what the own player gets
 * from them. OnCreate fills the lists that the later methods work on, and Wake subscribes to
 * trigger and room events. The master, or a player outside a room, draws points and appearance
 * times and hands them to PickupItemPun::Initialize. A trigger event leads through PickUpItem to
 * ammo, a health pack or a melee weapon, which may first wait for the swap button. Health packs
 * stay in healthPercentList until UseHealth spends one.
 */
#include "game/multiplayer/pickups/pickup_manager.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/content/scenes.h"
#include "engine/core/random.h"
#include "game/character/definitions/items.h"
#include "game/character/hud/weapon_hud.h"
#include "game/character/saved/saved_characters.h"
#include "game/character/weapons/slot_manager.h"
#include "game/multiplayer/coop/protocol.h"
#include "game/shell/constants.h"
#include "services/controller/health/health.h"

namespace Korvan {
namespace {

constexpr int kMaxHealthPacks = 2;

const CurrentCharacterProperties& Own() {
  return CharacterRuntimeItemInfoManager::Instance()->currentCharacterProperties;
}

// The cast to a reference throws std::bad_cast if the info is of another kind, so callers check
// pickupItemType first. The trigger must hold an info, as the pointer is dereferenced unchecked.
template <class Info>
const Info& InfoOf(const PickUpItemTrigger& trigger) {
  return dynamic_cast<const Info&>(*trigger.pickupItemInfo);
}

void TakeMeleeWeapon(const PickUpItemTrigger& trigger, bool isInSlot) {
  Audio::Play("sounds/pickup");
  const std::string& name = InfoOf<MeleeWeaponPickupItemInfo>(trigger).meleeWeaponName;
  CharacterWeaponSlotManager::Instance()->ChangeMeleeWeapon(name, trigger.Self(), isInSlot);
}

}  // namespace

void PickupItemManager::Describe(Type<PickupItemManager>& type) {
  using Self = PickupItemManager;
  KORVAN_FIELD_LIST(type, minRespawnTime, maxRespawnTime, healthPercentList, meleeWeaponPickupChangeButton)
  type.Operation("ChangeMeleeWeapon", &Self::ChangeMeleeWeapon);
}

// Inactive children count too, since a pickup's body is hidden while it waits. A pickup's place in
// ammoObjects or healthObjects is the id sent in kPickupState, so these lists need the same order
// on every client.
void PickupItemManager::OnCreate() {
  spawnPoints = Self().GetAllInChildren<SpawnPointPickupItem>(Include::Inactive);
  for (const auto& pickup : Self().GetAllInChildren<PickupItemPun>(Include::Inactive)) {
    const PickupItemType type = pickup->Trigger().pickupItemInfo->pickupItemType;
    if (type == PickupItemType::Ammo) ammoObjects.push_back(pickup);
    if (type == PickupItemType::Health) healthObjects.push_back(pickup);
    if (type == PickupItemType::MeleeWeapon) meleeObjects.push_back(pickup);
  }
}

void PickupItemManager::Wake() {
  // If Claim fails, no handler is added, and this manager reacts to neither pickups nor room
  // events.
  if (!Claim()) return;
  PickUpItemTrigger::pickUpItemEvent.Add(this, &PickupItemManager::PickUpItem);
  PickUpItemTrigger::pickUpItemTriggerEvent.Add(this, &PickupItemManager::PickUpItemTriggerControl);
  Rooms::On::PlayerEntered.Add(this, &PickupItemManager::GreetNewcomer);
  Rooms::On::MasterSwitched.Add(this, &PickupItemManager::TakeOver);
  Rooms::OnMasterEvent(Coop::kPickupState).Add(this, &PickupItemManager::SetPickupItem);
}

void PickupItemManager::InitializeItem() {
  // A client that isn't the master leaves here with isFirstSpawn unchanged, so TakeOver can still
  // make the first placement if this client becomes master.
  if (isFirstSpawn || Scenes::Current() != Constants::Vuzad || (Rooms::InRoom() && !Rooms::IsMaster()))
    return;
  Log::Info("------- Itemler Dağıtılıyor ---------");
  Scatter(ammoObjects, "Ammo");
  Scatter(healthObjects, "Health");
  Scatter(meleeObjects, "Weapon");
  isFirstSpawn = true;
  Log::Info("------- Itemler Dağıtıldı ---------");
}

void PickupItemManager::Scatter(const Pickups& pickups, std::string_view kind) {
  for (const Ref<PickupItemPun>& pickup : pickups) {
    const int index = GetSpawnIndex();
    // No vacant point is left, so the rest of this list stays unplaced.
    if (index == PickupItemPun::kNowhere) return;
    const auto point = GetSpawnPointByIndex(index);
    if (!point) {
      Log::Info("Item is null! {}", index);
      continue;
    }
    Log::Info("Boş konum bulundu {}. Konum id {} SpawnID {}", kind, index, point->spawnID);
    // The time is a moment on the clock, not a delay, so it means the same to clients that share
    // the room's clock.
    pickup->Initialize(index, DrawAppearanceTime());
  }
}

void PickupItemManager::ChangePosition(PickupItemPun& item) {
  const int index = GetSpawnIndex();
  if (index != PickupItemPun::kNowhere) item.Initialize(index, DrawAppearanceTime());
}

// The old master may have gone before the first placement, or between a taking and its answer.
void PickupItemManager::TakeOver() {
  if (!Rooms::IsMaster()) return;
  // With the flag unset the first placement is still due, and it deals with the whole map at once.
  if (!isFirstSpawn) return InitializeItem();
  for (const Pickups* pickups : {&ammoObjects, &healthObjects, &meleeObjects}) {
    for (const Ref<PickupItemPun>& pickup : *pickups) {
      // Pickups that are visible or waiting keep their point. One that was taken and got no answer
      // has none, and is given a new one here.
      if (!pickup->IsPlaced()) ChangePosition(*pickup);
    }
  }
}

// Collects the places of the empty points and draws one of them. With points 1 and 3 empty out of
// five, the draw is between 1 and 3; with none empty the result is kNowhere, which callers must
// check.
int PickupItemManager::GetSpawnIndex() const {
  std::vector<int> vacant;
  for (int index = 0; index < std::ssize(spawnPoints); ++index) {
    if (spawnPoints[index]->isEmpty) vacant.push_back(index);
  }
  return vacant.empty() ? PickupItemPun::kNowhere : Random::Pick(vacant);
}

// Compares spawnID, whereas GetSpawnIndex returns a place in spawnPoints, so the two numberings
// have to agree.
Ref<SpawnPointPickupItem> PickupItemManager::GetSpawnPointByIndex(int index) const {
  const auto found = std::ranges::find_if(spawnPoints, [&](auto& point) { return point->spawnID == index; });
  return found == spawnPoints.end() ? nullptr : *found;
}

// With the default range of 10 to 20 and a clock at 100, the pickup appears between 110 and 120.
float PickupItemManager::DrawAppearanceTime() const {
  return PickupItemPun::Clock() + Random::Range(minRespawnTime, maxRespawnTime);
}

void PickupItemManager::GreetNewcomer(const Rooms::Player& player) {
  // The event reaches other clients as well; the master alone answers, so the newcomer gets one
  // set of states.
  if (!Rooms::IsMaster()) return;
  Log::Error("{} oyuna bağlandı. Item durumları gönderiliyor...", player.actor);
  for (int id = 0; id < std::ssize(ammoObjects); ++id) SendPickupItemStateRaise(id, true, player.actor);
  for (int id = 0; id < std::ssize(healthObjects); ++id) SendPickupItemStateRaise(id, false, player.actor);
}

void PickupItemManager::SendPickupItemStateRaise(int id, bool ammo, int actor) const {
  const PickupItemPun& pickup = *(ammo ? ammoObjects : healthObjects)[id];
  // SetPickupItem reads these values by position, so the order here and there must change
  // together: id, ammo flag, visibility, point, time.
  Rooms::RaiseEvent(Coop::kPickupState,
                    Rooms::Value::Array(id, ammo, pickup.IsVisible(), pickup.spawnID, pickup.activeTime),
                    Rooms::To::Actor(actor));
}

void PickupItemManager::SetPickupItem(const Rooms::RoomEvent& event) {
  const Rooms::Value& data = event.payload;
  if (!data.If<Rooms::Value::List>()) return;
  const Pickups& pickups = data[1].As<bool>() ? ammoObjects : healthObjects;
  const int id = data[0].As<int>();
  // The id indexes the list directly, so it is checked against this client's own count. With four
  // ammo pickups, 3 is the last one accepted.
  if (id < 0 || id >= std::ssize(pickups))
    return Log::Warning("The master speaks of an unknown pickup, {}", id);
  pickups[id]->SetCurrentState(data[2].As<bool>(), data[3].As<int>(), data[4].As<float>());
}

// Ammo and health are settled at once, and the body is hidden only if something was given. A
// refused pickup stays on the map for a later visit. Melee weapons go their own way, because they
// may need the player's consent.
void PickupItemManager::PickUpItem(const Ref<PickUpItemTrigger>& trigger) {
  const PickupItemType type = trigger->pickupItemInfo->pickupItemType;
  if (type == PickupItemType::MeleeWeapon) return MeleeWeaponControl(trigger);
  const bool taken = (type == PickupItemType::Ammo && GiveAmmo(InfoOf<AmmoPickupItemInfo>(*trigger))) ||
                     (type == PickupItemType::Health && GiveHealth(InfoOf<HealthPickupItemInfo>(*trigger)));
  if (!taken) return;
  Audio::Play("sounds/pickup");
  trigger->Self().SetActive(false);
}

bool PickupItemManager::GiveAmmo(const AmmoPickupItemInfo& box) {
  auto* gun = CharacterWeaponSlotManager::Instance()->GetCurrentWeaponNameBySlotName(box.ammoType);
  if (!gun) {
    Log::Info("Mermiye uygun silahı yok. Mermi sayısı arttırılmıyor!");
    return false;
  }
  // Comes before the counts are read, because the limit below rests on them.
  gun->Recount();
  const auto& definition = *gun->itemInfo->Entry().As<ShootableItemDefinition>();
  // The most rounds the gun may have is the product of both capacities: 5 and 30 make 150.
  const int max = definition.m_ItemBaseMagCapacity * definition.m_ItemBaseMagSizeCapacity;
  const int current = gun->weaponAdjustAmount;
  const float share = box.maxPercentAmmo / 100;
  // The cast drops the fraction: 25 percent of 150 is 37.5 and gives 37.
  const int increment = static_cast<int>(share * static_cast<float>(max));
  Log::Info(
      "Silah ismi {0}, Mevcut mermi miktarı {1}, maksimum mermi miktarı {2}, artış yüzdesi {3} artış miktarı "
      "{4}, yeni mermi miktarı {5} ",
      gun->weaponName, current, max, share, increment, current + increment);

  // Cuts the gift to the room that is left. With a maximum of 150 and a box of 50 percent, the
  // increment is 75; a gun with 100 rounds gets 50, and one with 150 gets 0.
  const int amount = std::min(increment, max - gun->weaponAmount);
  if (amount < increment) {
    Log::Info(
        "Mermi sayısı maksimum mermi sayısını geçtiği için mermi sayısı maksimuma eşitleniyor. maksimum "
        "mermi "
        "{} mevcut mermi{}",
        max, current + increment);
  }
  // Returning false keeps the box on the map for a gun that is full.
  if (amount <= 0) {
    Log::Info("Mermisi dolu olduğundan item alınmayacak!");
    return false;
  }
  // The rounds are added to the inventory under the gun's consumable, and the HUD is told
  // afterwards.
  Own().currentCharacterInventory->Adjust(gun->itemInfo->itemConsumableIdentifier, amount);
  CharacterWeaponUIManager::Instance()->ChangeWeaponAmountByPickup(gun->weaponName);
  return true;
}

bool PickupItemManager::GiveHealth(const HealthPickupItemInfo& pack) {
  Log::Info("Mevcut can miktarı {}", healthItemCount());
  // Checked before the pack is added, so a player with two packs leaves a third one lying.
  if (healthItemCount() >= kMaxHealthPacks) {
    Log::Info("Taşıyacağı maksimum can miktarını geçtiği için can miktarı maksimuma eşitleniyor...");
    return false;
  }
  Log::Info("Yeni can miktarı {}", healthItemCount());
  // Stored as a whole number, so 12.5 percent becomes 12.
  healthPercentList.push_back(static_cast<int>(pack.percentHealth));
  HealthControl();
  return true;
}

// Spends the pack with the lowest percentage and heals by that share of the maximum, limited to
// what is missing. With packs of 50 and 25, a maximum of 100 and a health of 90, the 25 is spent
// and offers 25, of which 10 are applied.
void PickupItemManager::UseHealth() {
  if (healthPercentList.empty()) return;
  const auto weakest = std::ranges::min_element(healthPercentList);
  // Copied before the erase, which makes the iterator invalid.
  const auto percent = static_cast<float>(*weakest);
  healthPercentList.erase(weakest);

  Health& health = *Own().currentCharacterHealth;
  const float current = health.HealthValue(), maxHealth = health.HealthAttribute().Max();
  const float offered = maxHealth * percent / 100;
  Log::Info("Karakterin mevcut canı : {} uygulanacak can miktarı yüzdesi  {} miktarı {} MaxHealth {} **** {}",
            current, percent, offered, maxHealth, offered);
  // The lower bound of zero keeps a health above the maximum from turning into a negative heal.
  const float heal = std::max(std::min(offered, maxHealth - current), 0.f);
  if (heal < offered) {
    Log::Info("Uygulanan can miktarı maksimum canı aştığı için can miktarı maksimuma eşitleniyor...");
  }
  Log::Info("Karakterin yeni canı : {} eklenecek can miktarı {}", current + heal, heal);
  health.Heal(heal);
  Audio::Play("sounds/heal");
  HealthControl();
}

// Has to follow every change of healthPercentList, or the HUD shows an old count.
void PickupItemManager::HealthControl() const {
  if (healthPercentList.empty()) {
    Log::Info("Can itemi bitti. Buton kapatılıyor...");
  } else {
    Log::Info("Can itemi mevcut {} buton aktif ediliyor...", healthItemCount());
  }
  CharacterWeaponUIManager::Instance()->ChangeHealthAmount(healthItemCount(), kMaxHealthPacks);
}

void PickupItemManager::MeleeWeaponControl(const Ref<PickUpItemTrigger>& trigger) {
  const std::string& name = InfoOf<MeleeWeaponPickupItemInfo>(*trigger).meleeWeaponName;
  Log::Info("Yerden yd itemi alındı. Kontrol ediliyor... {}", name);
  const auto slot = CharacterItemManager::Of(name).m_itemBaseSlotCategory;
  const auto fillsSlot = [slot](const auto& carried) { return carried.itemInfo->itemSlotCategory == slot; };
  // With nothing carried in the weapon's slot category it is taken at once. Otherwise the player
  // would lose a weapon, so the swap waits for the button.
  if (std::ranges::none_of(CharacterWeaponSlotManager::Instance()->itemInfoList, fillsSlot)) {
    Log::Info("Slotta item yok. Eklenme işlemine uygun.");
    return TakeMeleeWeapon(*trigger, /*isInSlot=*/false);
  }
  Log::Info("Slotta yd itemi var. Yer değiştirme işlemine uygun.");
  // Remembered for ChangeMeleeWeapon, which the button calls later without saying which weapon is
  // meant.
  pickupItemTrigger = trigger;
  MeleeWeaponUIControl(true);
}

// Does nothing when no weapon is on offer. The offer isn't cleared here; that happens when its
// trigger reports the character or the pickup gone.
void PickupItemManager::ChangeMeleeWeapon() {
  if (pickupItemTrigger) TakeMeleeWeapon(*pickupItemTrigger, /*isInSlot=*/true);
}

void PickupItemManager::PickUpItemTriggerControl(const Ref<PickUpItemTrigger>& trigger) {
  // Leaving some other pickup must not withdraw the offer, so the trigger is compared first.
  if (trigger == pickupItemTrigger) MeleeWeaponTriggerExit();
}

void PickupItemManager::MeleeWeaponTriggerExit() {
  pickupItemTrigger = {};
  MeleeWeaponUIControl(false);
}

}  // namespace Korvan
