/*
 * Runs the shooting galleries, from placing targets to breaking them and throwing balls at them. A
 * gallery moves each point between a free and a used list: Place takes one and hooks the new
 * target's broke event, and FreePoint returns it when that event fires. Targets break through
 * weapon impacts or, for some, through a ball's collision. Both routes end in the same Break.
 */
#include "game/singleplayer/quests/galleries.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "game/shell/events/game_event.h"
#include "game/shell/extensions/collections.h"
#include "services/controller/health/health_events.h"

namespace Korvan {
namespace {

constexpr float kShortestWait = 2, kLongestWait = 4;
constexpr float kRemainsSeconds = 1, kBallSeconds = 4;
constexpr float kThrowNewtons = -400;

}  // namespace

void TargetGallery::Update() {
  creationTime -= Time::Delta();
  // The limit and the number of points both cap the targets: with a limit of 5 and 3 points, 3 can
  // stand. The check for free points also keeps Place from picking out of an empty list.
  if (creationTime > 0 || std::ssize(usedPoints) >= limit || freePoints.empty()) return;
  CreateTarget();
  Wait();
}

void TargetGallery::Place(const Shared<Template>& whole, const Shared<Template>& remains) {
  // Without a template no point is taken, and Update tries again after the next wait.
  if (!whole) return;
  const Ref<Object> point = Random::Pick(freePoints);
  std::erase(freePoints, point);
  usedPoints.push_back(point);
  const auto target =
      Instantiate(whole, point->Position(), point->Rotation(), targetParent)->Get<GalleryTarget>();
  target->SetReferences(remains, remainsParent);
  // The point is captured by value, since the callback outlives this call.
  target->broke.Add(this, [this, point] { FreePoint(point); });
}

void TargetGallery::FreePoint(const Ref<Object>& point) {
  if (hitSound) hitSound->Raise();
  std::erase(usedPoints, point);
  freePoints.push_back(point);
  // A hit restarts the wait even if it was nearly over, so the next target comes 2 to 4 seconds
  // after the latest hit.
  Wait();
}

void TargetGallery::Wait() { creationTime = Random::Range(kShortestWait, kLongestWait); }

void ChickenShooterSystem::Describe(Type<ChickenShooterSystem>& type) {
  using Self = ChickenShooterSystem;
  // The members inherited from the gallery are described below under names of this class's own.
  KORVAN_FIELD_LIST(type, chickenPrefab, chickenDiedPrefab)
  type.Field("chickenPoints", &Self::points)
      .Field("chickenParent", &Self::targetParent)
      .Field("chickenDiedParent", &Self::remainsParent)
      .Field("chickenLimit", &Self::limit)
      .Field("chickenCreationTime", &Self::creationTime)
      .Field("chickenDieSound", &Self::hitSound);
}

void BreakableBottleManager::Describe(Type<BreakableBottleManager>& type) {
  using Self = BreakableBottleManager;
  KORVAN_FIELD_LIST(type, bottlePrefabs)
  type.Field("bottlePoints", &Self::points)
      .Field("bottleParent", &Self::targetParent)
      .Field("brokenBottlesParent", &Self::remainsParent)
      .Field("bottleLimit", &Self::limit)
      .Field("bottleCreationTime", &Self::creationTime)
      .Field("bottleBreakSound", &Self::hitSound);
}

void BreakableBottleManager::CreateBottle() {
  // One pick supplies both templates, so the broken bottle matches the whole one.
  const BottleInfos kind = Enumerables::GetRadom(bottlePrefabs);
  Place(kind.bottle, kind.broken);
}

void GalleryTarget::SetReferences(const Shared<Template>& newRemains, const Ref<Object>& newRemainsParent) {
  remains = newRemains;
  remainsParent = newRemainsParent;
}

void GalleryTarget::Wake() {
  Events::OnObjectImpact.Of(Self()).Add(this, [this] { Break(); });
}

void GalleryTarget::Break() {
  // It lives to the frame's end, and every pellet of a shot is an impact.
  if (!Self().IsActive()) return;
  // This must come before the event. A second break would put the point on the free list twice,
  // and two targets could then share it.
  Self().SetActive(false);
  broke();
  if (remains)
    Destroy(Instantiate(remains, Self().Position(), Self().Rotation(), remainsParent), kRemainsSeconds);
  Destroy(Self());
}

void Broken::OnCollisionEnter(Collider& other) {
  if (other.Self().tag == "Ball") Break();
}

void Shooting::Update() {
  // Several touches in one frame still throw a single copy.
  const bool touched = std::ranges::any_of(Input::Pointers(), &Input::Pointer::pressed);
  if (!touched && !Input::Pressed(Key::MouseLeft)) return;
  Instantiate(obj, Self().Position(), Self().Rotation());
  Log::Info("Clicked!");
}

void Ball::Start() {
  // A force acting for one physics step is turned into a single impulse. The negative sign sends
  // the ball against its own forward direction.
  Get<Rigidbody>()->AddImpulse(Self().Forward() * (kThrowNewtons * Time::kFixedStep));
  Destroy(Self(), kBallSeconds);
}

}  // namespace Korvan
