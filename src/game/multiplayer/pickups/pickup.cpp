/*
 * Runs an item that appears at a spawn point, is taken and is placed anew, with the players'
 * copies kept alike by calls through the network view. SendItemInitialize places it and starts the
 * wait for activeTime; the owner's Update then has it shown. When it is taken and hidden,
 * PickUpItemTrigger reports that to PickupItemPun, and SendObjectActive frees the point and has
 * the owner ask the manager for a new position. Occupy and Vacate keep spawnPoint and the point's
 * isEmpty in step.
 */
#include "game/multiplayer/pickups/pickup.h"

#include <cmath>
#include <utility>

#include "game/character/match/state_manager.h"
#include "game/character/saved/saved_characters.h"
#include "game/multiplayer/pickups/pickup_manager.h"
#include "services/controller/movement/locomotion.h"

namespace Korvan {
namespace {

bool IsOwnCharacter(Collider& collider) {
  const auto walker = Locomotion::OwnerOf(collider);
  return walker && Ref(walker->Self()) == CharacterRuntimeItemInfoManager::Instance()->Character();
}

}  // namespace

void PickUpItemTrigger::GeneratePickUpItem(Ref<Object> spawn, PickupItemType itemType, int id) {
  spawnTransform = std::move(spawn);
  if (!pickupItemInfo) pickupItemInfo = std::make_unique<PickupItemInfo>();
  pickupItemInfo->pickupItemType = itemType;
  spawnId = id;
  isTrigger = true;
}

void PickUpItemTrigger::OnTriggerEnter(Collider& other) {
  if (!isTrigger || !IsOwnCharacter(other)) return;
  if (CharacterStateManager::Instance()->currentState != CharacterState::Idle) return;
  // Set before the event, so that if a handler hides the item at once, SendActiveItem already
  // knows that this player took it.
  isMineTrigger = true;
  pickUpItemEvent(this);
}

void PickUpItemTrigger::OnTriggerExit(Collider& other) {
  if (IsOwnCharacter(other)) pickUpItemTriggerEvent(this);
}

void PickUpItemTrigger::OnDisable() {
  // Otherwise it is the scene that goes.
  if (Self().ActiveSelf()) return;
  pickUpItemTriggerEvent(this);
  if (const auto pickup = Self().GetInParents<PickupItemPun>()) pickup->SendActiveItem(false);
}

void PickupItemPun::Describe(Type<PickupItemPun>& type) {
  using Self = PickupItemPun;
  KORVAN_FIELD_LIST(type, pickupItemManager, itemChildObject, spawnID, activeTime)
  type.Operation("SendItemInitialize", &Self::SendItemInitialize)
      .Operation("SendObjectActive", &Self::SendObjectActive);
}

// In a room the shared clock, so that activeTime means the same moment to every player.
float PickupItemPun::Clock() { return static_cast<float>(Rooms::InRoom() ? Rooms::Clock() : Time::Now()); }

void PickupItemPun::Initialize(int index, float time) {
  // Ahead of the relay's echo, or the next pickup could draw the same point.
  Occupy(index);
  Get<NetworkView>()->Call("SendItemInitialize", Rooms::To::AllBuffered(), index, time);
}

void PickupItemPun::SendItemInitialize(const Rooms::Sender& sender, int index, float time) {
  if (!sender.wasMaster || !Occupy(index)) return;
  pickupItemManager->isFirstSpawn = true;
  Self().SetPosition(spawnPoint->Self().Position());
  activeTime = time;
  isTimer = true;
}

void PickupItemPun::Update() {
  if (isTimer && Get<NetworkView>()->IsMine() && activeTime < Clock()) ActiveItem();
}

void PickupItemPun::ActiveItem() {
  // Cleared before the call, or Update could send it again every frame until the call arrives.
  isTimer = false;
  Get<NetworkView>()->Call("SendObjectActive", Rooms::To::AllBuffered(), true, spawnID);
}

void PickupItemPun::SendActiveItem(bool state) {
  // In a room only the taker reports, so one taking is not sent by every copy; outside a room
  // there is nobody else to do it.
  if (Trigger().isMineTrigger || !Rooms::InRoom()) {
    Get<NetworkView>()->Call("SendObjectActive", Rooms::To::AllBuffered(), state, spawnID);
  }
}

void PickupItemPun::SendObjectActive(const Rooms::Sender& sender, bool state, int index) {
  // Anybody may take it, but only the master makes it appear.
  if (state && !sender.wasMaster) return;
  isTimer = false;
  Show(state);
  if (state) {
    Occupy(index);
  } else {
    Vacate();
    // After Vacate, so the point just left already counts as empty when the manager is called.
    if (Get<NetworkView>()->IsMine()) pickupItemManager->ChangePosition(*this);
  }
}

void PickupItemPun::SetCurrentState(bool state, int index, float time) {
  if (!Occupy(index)) return;
  Self().SetPosition(spawnPoint->Self().Position());
  activeTime = time;
  isTimer = !state;
  Show(state);
}

void PickupItemPun::Show(bool state) {
  // First, so that hiding it is not reported as this player's taking it.
  Trigger().isMineTrigger = false;
  itemChildObject->SetActive(state);
}

// It never holds two points, however many players took it at once.
bool PickupItemPun::Occupy(int index) {
  if (index == kNowhere) return false;
  const auto point = pickupItemManager->GetSpawnPointByIndex(index);
  if (!point) {
    Log::Error("SpawnPointPickupItem null!!");
    return false;
  }
  // Free first, then take: the echo of Initialize brings the index already held, say 4, and the
  // reverse order would leave point 4 marked empty under the item.
  Vacate();
  spawnID = index;
  spawnPoint = point;
  point->isEmpty = false;
  return true;
}

void PickupItemPun::Vacate() {
  if (const auto point = std::exchange(spawnPoint, {})) point->isEmpty = true;
}

void Hovering::Update() {
  constexpr double kDegreesASecond = 80, kBobsASecond = 0.4;
  constexpr float kRise = 0.06f;
  // Computed from the clock rather than added up frame by frame, so the frame rate does not
  // matter. A bob takes 2.5 seconds and a turn 4.5: at 0.625 seconds the sine is 1, and the item
  // is 0.06 above rest and turned by 50 degrees.
  const auto swing = static_cast<float>(std::sin(Time::Now() * kBobsASecond * glm::radians(360.0)));
  Self().SetLocalPosition(rest + kUp * kRise * swing);
  Self().SetLocalRotation(Euler({0, std::fmod(Time::Now() * kDegreesASecond, 360), 0}));
}

}  // namespace Korvan
