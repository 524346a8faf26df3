// How an agent gets about: over the grid, straight ahead, on patrol and from tile to tile.

#include "engine/content/scenes.h"
#include "engine/core/random.h"
#include "game/singleplayer/agents/ai_controller.h"
#include "game/singleplayer/agents/controls.h"
#include "game/singleplayer/agents/manager.h"
#include "game/singleplayer/agents/tactics.h"

namespace Korvan::Drellmoor::AI {
namespace {

// A scene's first frames are long ones, in which an agent would overshoot.
constexpr float kSettlingSeconds = 0.3f;
// The share shrinks with the distance left, so without this limit a slowing agent would creep on
// and on.
constexpr float kSlowestShare = 0.01f;
constexpr float kWaypointReach = 0.5f, kTileReach = 0.2f;

}  // namespace

// A call during a running search changes nothing, so an agent has one search loop at most.
void TavrinAIController::StartFinding() {
  if (!_updatePathCoroutine) _updatePathCoroutine = Run(UpdatePath());
}

// Stopping the search also makes RequestPath's callback drop an answer that is still on its way.
void TavrinAIController::StopFinding() {
  _updatePathCoroutine.Stop();
  _followASTARCoroutine.Stop();
}

Routine TavrinAIController::UpdatePath() {
  if (Scenes::TimeSinceLoad() < kSettlingSeconds) co_await Seconds(kSettlingSeconds);
  // Forgets the last end, or the first request would be skipped for a target that has not moved
  // since the previous search.
  pathEnd.reset();
  RequestPath();
  // isMoving is first read after one wait, so the first request goes out whatever the flag says.
  // Once cleared, the flag ends the walk within one interval, 0.2 s by default.
  do {
    co_await Seconds(_minPathUpdateTime);
    RequestPath();
  } while (isMoving);
  _followASTARCoroutine.Stop();
}

// Only if the target has moved since the last one.
void TavrinAIController::RequestPath() {
  if (!moveTarget) return;
  const Vec3 end = moveTarget->Position();
  // Measured from the last request, not the last check, so slow movement adds up. At the default
  // 0.5, a target that moves 0.3 is skipped, and after another 0.3 the same way it is 0.6 off and
  // gets a new path.
  if (pathEnd && glm::distance(*pathEnd, end) <= _pathUpdateMoveThreshold) return;
  pathEnd = end;
  const auto answer = [this](std::vector<Vec3> waypoints, bool success) {
    // An agent that has stopped meanwhile, or died, must not set off again.
    if (success && _updatePathCoroutine) OnPathFound(std::move(waypoints));
  };
  TavrinAIManager::getInstance().RequestASTARPath({Self().Position(), end, this, answer});
}

void TavrinAIController::OnPathFound(std::vector<Vec3> waypoints) {
  // An empty answer leaves the present walk going.
  if (waypoints.empty()) return;
  _followASTARCoroutine.Stop();
  _followASTARCoroutine =
      Run(FollowAStarPath({std::move(waypoints), Self().Position(), _turnDist, _stoppingDist}));
}

Routine TavrinAIController::FollowAStarPath(AI::Path path) {
  Object& self = Self();
  int index = 0;
  float share = 1;
  if (is3D) self.LookAt(path.lookPoints.front());
  while (share >= kSlowestShare) {
    // A target that is gone or too far ends the search as well as the walk; otherwise the next
    // answer would start it again.
    if (!moveTarget || glm::distance(self.Position(), moveTarget->Position()) > _detectionRadius) {
      co_return StopFinding();
    }
    const Vec2 place = AI::Path::V3ToV2(self.Position());
    // One long frame can cross several boundaries, hence the loop. The index is compared before it
    // is raised, so crossing the finish line returns before lookPoints is read beyond it.
    while (path.turnBoundaries[index].HasCrossedLine(place)) {
      if (index++ == path.finishLineIndex) co_return onDestinationReached(this);
      if (is3D) self.LookAt(path.lookPoints[index]);
    }
    if (index >= path.slowDownIndex && _stoppingDist > 0) {
      // With a _stoppingDist of 4 and 1 unit left to the last boundary, the share is 0.25. Below
      // 0.04 units it falls under kSlowestShare and the loop ends.
      share = Clamp01(path.turnBoundaries.back().DistanceFromPoint(place) / _stoppingDist);
    }
    if (is3D) {
      TurnTowards(self, path.lookPoints[index] - self.Position(), _turnSpeed);
      Advance(self, statMoveSpeed.Value() * share);
    } else {
      Slide(self, path.lookPoints[index], statMoveSpeed.Value());
    }
    co_await NextFrame();
  }
}

void TavrinAIController::MoveTo(Vec3 target, float movementSpeed) {
  is3D ? MoveForward() : Slide(Self(), target, movementSpeed);
}

void TavrinAIController::SimpleMove(Vec3 target, float movementSpeed) {
  is3D ? Advance(Self(), movementSpeed) : Slide(Self(), target, movementSpeed);
}

void TavrinAIController::MoveForward() {
  if (!is3D) {
    if (TavrinConfig::enableDebug) Log::Error("cannot call MoveForward if is3D is false");
  } else if (moveType == MovementType::STATIC) {
    // STATIC walks straight ahead, while DYNAMIC steers and needs a target. In any other case the
    // 3D agent stays where it is, without a message.
    Advance(Self(), statMoveSpeed.Value());
  } else if (moveType == MovementType::DYNAMIC && moveTarget && _obstacleAvoidance) {
    _obstacleAvoidance->Move(*moveTarget, Self(), halfHeight + _obstacleAvoidanceAreaOfEffect,
                             statMoveSpeed.Value(), is3D, _obstacleAvoidanceDistance);
  }
}

void Waypoint::Describe(Type<Waypoint>& type) {
  type.Field("nextWaypoint", &Waypoint::nextWaypoint).Field("width", &Waypoint::width);
}

Vec3 Waypoint::GetPosition() const {
  // The offset runs along the object's right axis, up to half the width to either side. With a
  // width of 4, a random value of 0.25 gives 4 * 0.25 = 1 to the right.
  return Self().Position() + Self().Right() * width * (0.5f - Random::Value());
}

void TavrinAIController::Patrol() {
  _patrolType == PatrolType::Waypoints ? WaypointPatrol() : NormalPatrol();
}

void TavrinAIController::NormalPatrol() {
  const int count = static_cast<int>(_patrolPoints.size());
  if (count == 0) return;
  // The count is an editable field and the list can change, so it is brought into range before it
  // serves as an index.
  _patrolCount = std::clamp(_patrolCount, 0, count - 1);
  const bool reached = std::exchange(_pointReached, false);
  // In order, the round closes on itself: with 3 points, 2 is followed by (2 + 1) % 3 = 0. A
  // random choice may pick the same point again.
  if (reached) _patrolCount = _patrolInOrder ? (_patrolCount + 1) % count : Random::Range(0, count);
  mainTarget = moveTarget = _patrolPoints[_patrolCount];
  if (reached && moveTarget) movePoint = moveTarget->Position();
}

void TavrinAIController::WaypointPatrol() {
  if (!_waypoint) return Log::Error("No waypoint assigned.");
  // Either the trigger or coming within reach of movePoint counts as arrival.
  if (std::exchange(_pointReached, false) || glm::distance(Self().Position(), movePoint) <= kWaypointReach) {
    _waypoint = _waypoint->nextWaypoint;
    // At the end of an open chain the targets stay on the last waypoint and _waypoint stays null.
    // A chain that leads back to its start patrols without end.
    if (!_waypoint) return;
  }
  mainTarget = moveTarget = _waypoint->Self();
  movePoint = _waypoint->GetPosition();
}

void TavrinAIController::StepOnTiles() {
  if (const Ref<Tile> tile = TavrinAIManager::GetCurrentTile(Self(), collidedObject)) {
    // Comes before CheckMouse, which accepts a click only on a tile marked selectable.
    PathFinding::FindSelectableTiles(tile, movePoints);
  }
  CheckMouse();
  if (_followingPath) FollowSimplePath();
}

void TavrinAIController::CheckMouse() {
  const auto hit = Controls::Pick(Controls::Moment::Released);
  if (!hit) return;
  Object& picked = hit->collider->Self();
  if (picked.tag == "Tile") {
    const Ref<Tile> tile = picked.Get<Tile>();
    if (!tile || !tile->selectable) return;
    moveTarget = picked;
    movePoint = hit->point;
    return MoveToTile(tile);
  }
  const Ref<TavrinAIController> other = picked.Get<TavrinAIController>();
  // Without a _tacticsPlayer nobody counts as an ally, so any other agent can be attacked.
  if (!other || other.Get() == this || (_tacticsPlayer && _tacticsPlayer->IsAlly(other))) return;
  Self().LookAt(picked.Position());
  ShowAttack(attackTransitionParameter);
}

void TavrinAIController::MoveToTile(const Ref<Tile>& tile) {
  TavrinAIManager::RequestBFSPath(tile,
                                  [this](std::vector<Ref<Tile>> path) { onBFSPathFound(std::move(path)); });
}

void TavrinAIController::onBFSPathFound(std::vector<Ref<Tile>> path) {
  // Ordered from the goal back to the agent, so each next step comes off the end. It is expected
  // to hold at least the agent's own tile.
  _tilePath = std::move(path);
  // The one it stands on.
  _tilePath.pop_back();
  _followingPath = true;
}

void TavrinAIController::FollowSimplePath() {
  // An empty list means arrival. A tile that no longer exists ends the walk in the same way.
  if (_tilePath.empty() || !_tilePath.back()) {
    _followingPath = false;
    return TavrinAIManager::getInstance().DestinationReached(this);
  }
  Vec3 aim = _tilePath.back()->Self().Position();
  // Keeps the agent at its own height, and keeps the tile's height out of the distance.
  aim.y = Self().Position().y;
  const float distance = glm::distance(aim, Self().Position());
  if (distance < kTileReach) {
    _tilePath.pop_back();
    // Tiles on the way only need to be nearly reached; on the last one the agent is placed exactly
    // at the centre.
    if (_tilePath.empty()) Self().SetPosition(aim);
    return;
  }
  ShowMoving(true);
  Self().LookAt(aim);
  Self().SetPosition(MoveTowards(Self().Position(), aim, statMoveSpeed.Value() * Time::Delta()));
}

// A walk that ends by itself has already cleared the flag in FollowSimplePath, so only a broken
// one changes the animation here.
void TavrinAIController::RemoveSelectableTiles() {
  // A walk that is broken off must not go on at the next selection.
  if (std::exchange(_followingPath, false)) ShowMoving(false);
  PathFinding::ComputeAdjacencyList(jumpHeight);
}

void TavrinAIController::OnCollisionEnter(Collider& other) {
  const Ref<Tile> tile = other.Get<Tile>();
  if (!tile || other.Self().tag != "Tile" || tile == collidedObject) return;
  collidedObject = tile;
  // CheckMouse refuses a tile that is not selectable, so the agent's own tile is no goal.
  tile->selectable = false;
}

}  // namespace Korvan::Drellmoor::AI
