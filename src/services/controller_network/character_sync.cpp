/*
 * Keeps one character alike on the clients of a room. In OnCreate an instance becomes either the
 * original, whose listeners note what changes, or a copy, which takes no input and plays received
 * poses. The original's Update sends pending news and then a pose whenever the pose stream is due,
 * and a copy's Show methods accept that news from the owner alone. Damage runs the other way: a
 * copy routes it to the owner's instance, which checks and applies it, and the changed vitals come
 * back as news.
 */
#include "services/controller_network/character_sync.h"

#include <algorithm>
#include <limits>

#include "engine/content/resources.h"
#include "engine/content/template.h"
#include "services/controller/health/health.h"
#include "services/controller/health/health_events.h"
#include "services/controller/input/locomotion_handler.h"
#include "services/controller/items/inventory.h"
#include "services/controller/items/item_events.h"
#include "services/controller/movement/animator_monitor.h"

namespace Korvan {

using Rooms::To;
using Rooms::Value;

namespace {

// Seconds between uses, below which they are many enough to be worth sending together.
constexpr float kRapidFire = 0.3f;
constexpr float kStrongestForce = 100;

// Small numbers take fewer bytes, so the velocity is coarse and the look counts from the heading.
constexpr float kVelocityScale = 10;

// PoseOf has to undo exactly this order, in which the vertical velocity comes last. A look of 100
// at a yaw of 90 travels as 10. Abilities 0b101 on the ground give the flags 0b1011, with the
// lowest bit for `grounded`.
Snapshot SnapshotOf(const CharacterPose& pose) {
  const Vec3 velocity = pose.velocity / kVelocityScale;
  return {pose.position,
          pose.yaw,
          {DeltaAngle(pose.yaw, pose.look.x), pose.look.y, velocity.x, velocity.z, velocity.y},
          pose.abilities << 1 | std::uint32_t{pose.grounded}};
}

// The look is put back on the heading and wrapped: a yaw of 350 with an offset of 20 makes 370,
// which becomes 10.
CharacterPose PoseOf(const Snapshot& snapshot) {
  const auto& values = snapshot.values;
  return {.position = snapshot.position,
          .velocity = Vec3(values[2], values[4], values[3]) * kVelocityScale,
          .yaw = snapshot.yaw,
          .look = {DeltaAngle(0, snapshot.yaw + values[0]), values[1]},
          .grounded = (snapshot.flags & 1) != 0,
          .abilities = snapshot.flags >> 1};
}

template <class T>
void EnableIfAny(const Object& character, bool enabled) {
  if (const Ref<T> component = character.Get<T>()) component->SetEnabled(enabled);
}

// The name comes from a peer.
Shared<Template> ItemTemplate(const Value& name) {
  // A value that is no string, or a template without an Item at its root, gives null, and
  // ShowItems passes over it.
  const auto original = name.If<std::string>() ? Resources::Load<Template>(name.As<std::string>()) : nullptr;
  return original && original->Root()->Get<Item>() ? original : nullptr;
}

// Writes only what differs, so news that repeats the same numbers sets nothing.
void Show(Attribute& attribute, float value, float max) {
  if (attribute.Max() != max) attribute.SetMax(max);
  if (attribute.Value() != value) attribute.SetValue(value);
}

}  // namespace

// These names are the ones that `view->Call` uses, so an operation has to be renamed in both
// places.
void CharacterSync::Describe(Type<CharacterSync>& type) {
  type.Operation("SendState", &CharacterSync::SendState)
      .Operation("TakeDamage", &CharacterSync::TakeDamage)
      .Operation("ShowVitals", &CharacterSync::ShowVitals)
      .Operation("ShowItems", &CharacterSync::ShowItems)
      .Operation("ShowUse", &CharacterSync::ShowUse)
      .Operation("ShowRespawn", &CharacterSync::ShowRespawn);
}

// Starting from infinity means that, with no copies about, a point counts as far from everybody,
// and FigureSync then streams at its lower rate.
float CharacterSync::DistanceToNearestCopy(Vec3 point) {
  float nearest = std::numeric_limits<float>::infinity();
  for (const CharacterSync* character : All()) {
    if (character->locomotion->IsRemote())
      nearest = std::min(nearest, glm::distance(point, character->Self().Position()));
  }
  return nearest;
}

void CharacterSync::OnCreate() {
  // The references come first, because both branches below use them at once.
  view = Get<NetworkView>();
  locomotion = Get<Locomotion>();
  health = Get<Health>();
  inventory = Get<Inventory>();
  if (view->IsMine()) {
    WatchOriginal();
  } else {
    BecomeCopy();
  }
}

void CharacterSync::Start() {
  // What the owner said before this copy existed is lost.
  if (locomotion->IsRemote()) view->Call("SendState", To::Actor(view->OwnerActor()));
}

void CharacterSync::Update() {
  if (locomotion->IsRemote()) {
    // Until the first sample arrives there is nothing to play, and the copy stays as it was
    // created.
    if (const auto snapshot = poses.Play()) locomotion->ShowPose(PoseOf(*snapshot));
  } else if (Rooms::InRoom() && poses.IsDue()) {
    // IsDue uses up the tick, so it is asked once a frame and both the news and the pose go out on
    // its answer.
    SendNews();
    poses.Send(*view, SnapshotOf(locomotion->Pose()));
  }
}

void CharacterSync::WatchOriginal() {
  // Most listeners only set a flag, so that several changes between two poses go out as one
  // message with the latest state.
  const auto noteVitals = [this] { vitalsChanged = true; };
  Get<AttributeManager>()->At("Health").updated.Add(this, noteVitals);
  if (Attribute* shield = Get<AttributeManager>()->Find("Shield")) shield->updated.Add(this, noteVitals);
  // ShowVitals also carries whether the character is dead, so a death counts as a change of
  // vitals.
  health->onDeath.Add(this, noteVitals);

  const auto noteItems = [this] { itemsChanged = true; };
  Events::OnInventoryAddItem.Of(Self()).Add(this, noteItems);
  Events::OnInventoryRemoveItem.Of(Self()).Add(this, noteItems);
  Events::OnItemUpdateDominantItem.Of(Self()).Add(this, noteItems);
  Events::OnInventoryAdjustItemIdentifierAmount.Of(Self()).Add(this, [this](const ItemId& identifier, int) {
    // The amount of something that isn't among the items makes no difference to SendItems, so it
    // causes no news.
    if (inventory->FindItem(identifier)) itemsChanged = true;
  });
  Events::OnItemUse.Of(Self()).Add(this, &CharacterSync::NoteUse);
  Events::OnRespawn.Of(Self()).Add(this, [this] {
    // Pending vitals and items are sent ahead of the respawn. The Respawner raises its event after
    // the refill, so the values read here are the new ones.
    SendNews();
    view->Call("ShowRespawn", To::Others());
  });
}

void CharacterSync::NoteUse(const Ref<Item>& item, Vec3 target) {
  if (!Rooms::InRoom()) return;
  // A copy uses whatever it holds.
  if (itemsChanged) SendNews();
  // Queued only after any change of item has been sent. A use then waits for the next pose if the
  // item is rapid, as with a `useRate` of 0.1, while one of 0.5 goes out at once.
  uses.push_back(target);
  if (item->Usable()->useRate > kRapidFire) SendNews();
}

void CharacterSync::SendNews() {
  // Uses go before items, because the queued ones were made with the item that the copies have
  // been told of. Sent the other way round, they would be replayed with the next item.
  for (const Vec3& target : uses) view->Call("ShowUse", To::Others(), target);
  uses.clear();
  // The flag is cleared before sending, so a change noted during the send stays pending for the
  // next round.
  if (std::exchange(itemsChanged, false)) SendItems(To::Others());
  if (std::exchange(vitalsChanged, false)) SendVitals(To::Others());
}

void CharacterSync::SendVitals(const To& to) {
  const Attribute* shield = health->ShieldAttribute();
  view->Call("ShowVitals", to, health->HealthValue(), health->HealthAttribute().Max(), health->ShieldValue(),
             shield ? shield->Max() : 0.f, health->IsDead());
}

void CharacterSync::SendItems(const To& to) {
  Value::List sources;
  for (const Ref<Item>& item : inventory->Items()) {
    // Items travel by their source. One without a source can't be named to the others, and
    // ShowItems likewise leaves such items of a copy alone.
    if (!item->Source().empty()) sources.emplace_back(item->Source());
  }
  const ItemId held = inventory->ActiveItem() ? inventory->ActiveItem()->identifier : "";
  // The amount itself stays here; copies learn only whether it has run out.
  view->Call("ShowItems", to, sources, held, inventory->Amount(held) == 0);
}

// Answers the call from a new copy's Start, and only on the owner's instance. The change flags are
// left as they are, since the other clients still wait for that news.
void CharacterSync::SendState(const Sender& sender) {
  if (locomotion->IsRemote()) return;
  SendItems(To::Actor(sender.actor));
  SendVitals(To::Actor(sender.actor));
}

void CharacterSync::TakeDamage(const Sender& sender, int attackerView, float amount, Vec3 position,
                               Vec3 direction, float force, const std::string& colliderName) {
  // Nobody strikes in another's name, which would also get round the team gate.
  const Ref<NetworkView> attacker = NetworkView::WithId(attackerView);
  if (locomotion->IsRemote() || !attacker || !attacker->IsDrivenBy(sender) || !IsCredibleDamage(amount))
    return;

  // The message brings only numbers and a name; the attacker's object, weapon and collider are
  // looked up on this client. The direction is brought to unit length, and a force of 250 counts
  // as 100.
  DamageInfo damage{amount, position, Normalized(direction), std::clamp(force, 0.f, kStrongestForce),
                    attacker->Self()};
  const Ref<Inventory> arms = attacker->Get<Inventory>();
  if (arms && arms->ActiveItem()) damage.weapon = arms->ActiveItem()->Usable();
  if (const Ref<Object> part = Self().FindDescendant(colliderName)) damage.collider = part->Get<Collider>();
  // A name that leads to no collider here still lands the hit, on the capsule.
  if (!damage.collider) damage.collider = locomotion->capsule;
  health->Damage(damage);
}

// Turns off what would drive the character locally and connects the two things a copy needs:
// damage goes to RouteDamage, and samples feed the pose stream that Update plays.
void CharacterSync::BecomeCopy() {
  locomotion->SetRemote(true);
  EnableIfAny<LocomotionHandler>(Self(), false);
  EnableIfAny<PlayerInput>(Self(), false);
  EnableIfAny<AnimatorMonitor>(Self(), true);
  health->route = [copy = Ref(this)](const DamageInfo& damage) { copy->RouteDamage(damage); };
  view->sampled.Add(this, [this](const NetworkView::Sample& sample) { poses.Receive(sample); });
}

// Any other damage happens on the owner's client as well, and would count once for every player.
void CharacterSync::RouteDamage(const DamageInfo& damage) {
  const Ref<NetworkView> attacker = damage.attacker ? damage.attacker->Get<NetworkView>() : nullptr;
  if (!attacker || !attacker->IsMine()) return;
  // The collider goes by its object's name, which TakeDamage looks up again among the descendants
  // of the owner's character.
  view->Call("TakeDamage", To::Actor(view->OwnerActor()), attacker->ViewId(), damage.amount, damage.position,
             damage.direction, damage.force, damage.collider ? damage.collider->Self().name : "");
}

bool CharacterSync::IsFromOwner(const Sender& sender) const {
  // False on the original as well, so a Show call that reaches the owner's own instance changes
  // nothing.
  return locomotion->IsRemote() && sender.actor == view->OwnerActor();
}

void CharacterSync::ShowVitals(const Sender& sender, float value, float max, float shield, float maxShield,
                               bool dead) {
  if (!IsFromOwner(sender)) return;
  // Compared before the new values are written below. The first vitals only set the state, and a
  // changed maximum is no wound. Health and shield count together: from 80 and 20 to 80 and 5 is a
  // hurt, although the health is the same. The exchange stands first so that `hasVitals` is set
  // whatever the other tests say.
  const bool hurt = std::exchange(hasVitals, true) && max == health->HealthAttribute().Max() &&
                    value + shield < health->HealthValue() + health->ShieldValue();
  if (Attribute* attribute = health->ShieldAttribute()) Show(*attribute, shield, maxShield);
  Show(health->HealthAttribute(), value, max);
  if (dead) return health->ShowDeath();
  if (hurt && value > 0) health->ShowHurt();
}

void CharacterSync::ShowItems(const Sender& sender, const Value& sources, const std::string& held,
                              bool spent) {
  const auto* names = sources.If<Value::List>();
  if (!IsFromOwner(sender) || !names) return;
  // Items that the owner no longer names go first, then the named ones are picked up, and last the
  // held one is chosen, since it may have only just arrived.
  for (const Ref<Item>& item : inventory->Items()) {
    if (!item->Source().empty() && std::ranges::find(*names, Value(item->Source())) == names->end())
      inventory->Remove(item->identifier);
  }
  for (const Value& name : *names) {
    if (const auto original = ItemTemplate(name)) inventory->PickUp({{original}, {}});
  }
  const Ref<Item> item = inventory->FindItem(held);
  if (!item) return;
  // Brings the amount to exactly 1, or to 0 when spent, whatever the copy had: with 3 here and the
  // item not spent, the adjustment is 1 - 3 = -2.
  inventory->Adjust(held, (spent ? 0 : 1) - inventory->Amount(held));
  inventory->Hold(item);
}

void CharacterSync::ShowUse(const Sender& sender, Vec3 target) {
  const Ref<Item> item = inventory->ActiveItem();
  if (!IsFromOwner(sender) || !item || !item->Usable()) return;
  // Kept within reach of the arithmetic.
  constexpr float kFurthest = 1e5;
  // Each component is limited by itself, so a target of (3e7, 2, 0) is replayed towards (1e5, 2,
  // 0).
  item->Usable()->Replay(glm::clamp(target, -kFurthest, kFurthest));
}

void CharacterSync::ShowRespawn(const Sender& sender) {
  // Only the event is repeated here. The new place comes with the poses, and the refilled health
  // with ShowVitals.
  if (IsFromOwner(sender)) Events::OnRespawn.Raise(Self());
}

}  // namespace Korvan
