/*
 * Streams an object's position, heading and chosen animator parameters from the client that drives
 * its view to the others. Update asks every frame who drives, and either captures and sends or
 * plays and shows. Parameters travel by index without their names, so the lists have to be the
 * same on both sides.
 */
#include "services/controller_network/figure_sync.h"

#include "engine/animation/animator.h"
#include "services/controller_network/character_sync.h"

namespace Korvan {
namespace {

// Beyond this from every other player, a figure is streamed at half the rate. That leaves as much delay, but
// a lost sample then shows, and it is too far off to matter.
constexpr float kFarMetres = 20;

}  // namespace

void FigureSync::Describe(Type<FigureSync>& type) {
  type.Field("animator", &FigureSync::animator)
      .Field("floats", &FigureSync::floats)
      .Field("bools", &FigureSync::bools);
}

void FigureSync::AfterLoad() {
  // Each float takes one of the snapshot's values and each bool one bit of its 32 flags; longer
  // lists would run past them.
  if (floats.size() > Snapshot::kMostValues || bools.size() > 32)
    throw DataError("a FigureSync streams at most 6 floats and 32 bools");
}

void FigureSync::Wake() {
  view = Get<NetworkView>();
  view->sampled.Add(this, [this](const NetworkView::Sample& sample) { poses.Receive(sample); });
}

void FigureSync::Update() {
  if (!Rooms::InRoom()) return;
  if (view->IsMine()) {
    // Forgets what came in while somebody else drove, so that following again later starts from
    // fresh samples.
    poses.Reset();
    if (poses.IsDue())
      poses.Send(*view, Capture(), CharacterSync::DistanceToNearestCopy(Self().Position()) > kFarMetres);
  } else if (const auto snapshot = poses.Play()) {
    Show(*snapshot);
  }
}

Snapshot FigureSync::Capture() const {
  const Vec3 forward = Self().Forward();
  // With x before z, a heading of 0 looks along z and 90 along x, which Show turns back into a
  // rotation about the y axis.
  Snapshot snapshot{Self().Position(), glm::degrees(std::atan2(forward.x, forward.z))};
  if (!animator) return snapshot;
  for (std::size_t i = 0; i < floats.size(); ++i) snapshot.values[i] = animator->GetFloat(floats[i]);
  for (std::size_t i = 0; i < bools.size(); ++i)
    snapshot.flags |= std::uint32_t{animator->GetBool(bools[i])} << i;
  return snapshot;
}

void FigureSync::Show(const Snapshot& snapshot) {
  const Quat rotation = Euler({0, snapshot.yaw, 0});
  if (Self().Position() != snapshot.position) Self().SetPosition(snapshot.position);
  if (Self().Rotation() != rotation) Self().SetRotation(rotation);
  if (!animator) return;
  for (std::size_t i = 0; i < floats.size(); ++i) animator->SetFloat(floats[i], snapshot.values[i]);
  for (std::size_t i = 0; i < bools.size(); ++i) animator->SetBool(bools[i], (snapshot.flags >> i & 1) != 0);
}

}  // namespace Korvan
