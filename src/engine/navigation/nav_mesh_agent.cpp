/*
 * Moves all enabled agents in one pass per frame. Each first joins the current crowd and states
 * its wish in Prepare and Steer, then the crowd steps once, and then Follow carries each result
 * back to the object. A slot of -1 means the agent is in no crowd. An object that is no longer
 * where `placed` says was moved by something else, and its agent joins anew from there.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include <algorithm>
#include <vector>

#include "engine/navigation/crowd.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/physics.h"

namespace Korvan {
namespace {

// A destination that has moved less than this keeps its way.
constexpr float kReplanDistance = 0.2f;
// Any slower, the way it moves is only jostling.
constexpr float kTurningSpeed = 0.3f;

// OnEnable adds and OnDisable removes, so the plain pointers stay valid as long as both are
// called.
std::vector<NavMeshAgent*> agents;

Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
float FlatDistance(Vec3 a, Vec3 b) { return glm::length(Flat(a - b)); }

}  // namespace

void NavMeshAgent::Describe(Type<NavMeshAgent>& type) {
  using Self = NavMeshAgent;
  KORVAN_FIELD_LIST(type, speed, acceleration, angularSpeed, stoppingDistance, radius, isStopped)
}

void NavMeshAgent::OnEnable() { agents.push_back(this); }

void NavMeshAgent::OnDisable() {
  std::erase(agents, this);
  ResetPath();
  Leave();
}

void NavMeshAgent::SetDestination(Vec3 point) {
  destination = point;
  // `planned` keeps the old point, so small moves add up: a target moving 0.15 m a call in one
  // direction is replanned for at the second, at 0.3.
  if (planned && glm::distance(*planned, point) < kReplanDistance) return;
  planned.reset();
  arrived = false;
}

void NavMeshAgent::ResetPath() {
  destination.reset();
  planned.reset();
  arrived = true;
}

void NavMeshAgent::Warp(Vec3 position) {
  Self().SetPosition(position);
  ResetPath();
  Leave();
}

void NavMeshAgent::Leave() {
  // After a new bake the old crowd may be gone, and its slot with it.
  if (const auto walkers = crowd.lock(); walkers && IsOnMesh()) walkers->Remove(slot);
  slot = -1;
  // The destination itself stays, so the agent plans again once it has joined another crowd.
  planned.reset();
  footing.reset();
  velocity = Vec3(0);
}

void NavMeshAgent::MoveAll() {
  const Ref<NavMeshSurface> surface = NavMeshSurface::Current();
  const float seconds = Time::Delta();
  if (agents.empty() || seconds <= 0) return;
  const std::shared_ptr<Crowd> walkers = surface ? surface->Baked() : nullptr;
  // Also called without a crowd, so that agents let go of the one they had.
  for (NavMeshAgent* agent : agents) agent->Prepare(walkers);
  if (!walkers) return;
  walkers->Step(seconds);
  for (NavMeshAgent* agent : agents) {
    if (agent->IsOnMesh()) agent->Follow(*walkers, seconds);
  }
}

void NavMeshAgent::Prepare(const std::shared_ptr<Crowd>& current) {
  constexpr float kMovedByHand = 0.01f;
  if (!current || crowd.lock() != current || glm::distance(Self().Position(), placed) > kMovedByHand) Leave();
  if (!current) return;
  if (!IsOnMesh()) {
    crowd = current;
    placed = Self().Position();
    // If there is no mesh nearby or no free slot this gives -1, and the next frame tries again.
    slot = current->Add(placed);
  }
  if (IsOnMesh()) Steer(*current);
}

void NavMeshAgent::Steer(Crowd& walkers) {
  // Once there, it lets itself be jostled this much before it walks again.
  constexpr float kSlack = 0.15f;
  // Done every frame, so changed fields take effect at once and avoidance follows the current
  // neighbours.
  walkers.Tune(slot, radius, speed, acceleration);
  if (!destination || isStopped) return walkers.Halt(slot);

  const auto isWithin = [&](float range) {
    return FlatDistance(walkers.Position(slot), walkers.Goal(slot)) <= range;
  };
  // Stopping and starting use different distances, against flicker: with a stoppingDistance of 0.1
  // it arrives within 0.15 and sets off again beyond 0.25.
  if (planned && arrived && isWithin(stoppingDistance + kSlack)) return;
  // Halt ends the way but leaves `planned`, so an agent released from isStopped, or pushed too
  // far, is caught by the second test.
  if (!planned || !walkers.IsUnderWay(slot)) {
    planned = destination;
    // With no way to be found the destination is dropped, and the agent counts as arrived.
    if (!walkers.Plan(slot, *destination)) ResetPath();
  }
  arrived = !destination || isWithin(std::max(stoppingDistance, kSlack));
  if (arrived) walkers.Halt(slot);
}

void NavMeshAgent::Follow(Crowd& walkers, float seconds) {
  Vec3 position = walkers.Position(slot);
  // Those behind must not push one who stands into what it came for.
  if (destination && (arrived || isStopped) && glm::length(velocity) < kTurningSpeed) {
    const Vec3 ahead = Normalized(Flat(*destination - placed));
    // Only the part of the move towards the destination is undone; a push to the side stays.
    // Without a footing the agent has just joined, and there is no earlier move to compare with.
    if (const float pushed = glm::dot(position - placed, ahead); footing && pushed > 0.001f) {
      walkers.Nudge(slot, position - ahead * pushed);
      position = walkers.Position(slot);
    }
  }
  velocity = Flat(walkers.Velocity(slot));
  position.y = GroundHeight(position, seconds);
  if (position != placed) Self().SetPosition(position);
  // Read back from the object, so a difference made by setting it is not taken for a move by hand.
  placed = Self().Position();
  if (glm::length(velocity) > kTurningSpeed) Face(velocity);
}

float NavMeshAgent::GroundHeight(Vec3 point, float seconds) {
  constexpr float kProbeSpacing = 0.3f, kProbeHeight = 0.4f, kClimbSpeed = 3;
  const bool justJoined = !footing;
  if (justJoined || FlatDistance(*footing, point) > kProbeSpacing) {
    // The ray starts 0.4 above the point and is 1.2 long, so it finds ground down to 0.8 below. On
    // a miss the mesh's own height serves.
    const auto hit =
        Physics::Raycast(point + kUp * kProbeHeight, -kUp, 3 * kProbeHeight, {Layers::kScenery, Self()});
    footing = hit ? hit->point : point;
  }
  // Snaps to the ground on joining; later a step of 0.2 m is spread over 0.2 / 3, about 0.07
  // seconds.
  return justJoined ? footing->y : MoveTowards(placed.y, footing->y, kClimbSpeed * seconds);
}

void NavMeshAgent::Face(Vec3 direction) {
  const float angle = Angle(Self().Forward(), Flat(direction));
  // The lower limit also keeps the division below away from zero.
  if (angularSpeed <= 0 || angle < 0.1f) return;
  Self().SetRotation(
      Slerp(Self().Rotation(), LookRotation(Flat(direction)), angularSpeed * Time::Delta() / angle));
}

}  // namespace Korvan
