/*
 * Wraps one baked mesh, a query on it and Detour's crowd. A frame sets each agent up with Tune,
 * then Plan or Halt, moves all of them with Step, and reads the results from Position and
 * Velocity. Plan and Corners both search through the one query and the one buffer `way`, so two
 * searches must not overlap.
 */
#include "engine/navigation/crowd.h"

#include <recastnavigation/DetourCommon.h>

#include <stdexcept>

namespace Korvan {
namespace {

constexpr int kMostAgents = 256, kSearchNodes = 4096;
constexpr float kWidestAgent = 0.6f;

Vec3 ToVec(const float* values) { return {values[0], values[1], values[2]}; }

}  // namespace

// The query and the crowd keep plain pointers to the mesh; the shared pointer held here keeps it
// alive for them.
Crowd::Crowd(std::shared_ptr<dtNavMesh> baked) : mesh(std::move(baked)) {
  if (dtStatusFailed(query.init(mesh.get(), kSearchNodes)) ||
      !crowd.init(kMostAgents, kWidestAgent, mesh.get()))
    throw std::runtime_error("the crowd could not be set up");
  // Few samples: enough to step around a neighbour, at a fifth of the usual cost.
  dtObstacleAvoidanceParams avoidance = *crowd.getObstacleAvoidanceParams(0);
  avoidance.adaptiveDivs = 5;
  avoidance.adaptiveRings = 2;
  avoidance.adaptiveDepth = 1;
  avoidance.velBias = 0.5f;
  avoidance.horizTime = 1;
  crowd.setObstacleAvoidanceParams(0, &avoidance);
}

std::optional<Crowd::Spot> Crowd::Nearest(Vec3 point, float range) const {
  const Vec3 extents(range);
  Spot spot{};
  query.findNearestPoly(&point.x, &extents.x, &filter, &spot.polygon, &spot.point.x);
  // The query looks in a box, whose corners are farther off than its sides: with a range of 2 they
  // lie 3.46 away. The distance check makes it a sphere. Polygon 0 means nothing was found.
  if (spot.polygon == 0 || glm::distance(spot.point, point) > range) return {};
  return spot;
}

std::span<const dtPolyRef> Crowd::Search(const Spot& from, const Spot& to) {
  int count = 0;
  // If the goal cannot be reached, or is too many polygons away, this yields a way that ends short
  // of it.
  query.findPath(from.polygon, to.polygon, &from.point.x, &to.point.x, &filter, way.data(), &count,
                 kLongestWay);
  // Points into `way`, so it holds only until the next search.
  return std::span(way).first(count);
}

std::vector<Vec3> Crowd::Corners(const Spot& from, const Spot& to) {
  const auto polygons = Search(from, to);
  std::vector<Vec3> corners(kLongestWay);
  int count = 0;
  query.findStraightPath(&from.point.x, &to.point.x, polygons.data(), static_cast<int>(polygons.size()),
                         &corners[0].x, nullptr, nullptr, &count, kLongestWay);
  // An empty way leaves the count at 0, and so the result empty.
  corners.resize(count);
  return corners;
}

int Crowd::Add(Vec3 position) {
  constexpr float kRange = 3;
  const std::optional<Spot> spot = Nearest(position, kRange);
  if (!spot) return -1;
  // Radius, speed and acceleration are still 0; Tune has to fill them in before the agent can
  // walk.
  dtCrowdAgentParams params{};
  params.height = 1.8f;
  params.pathOptimizationRange = 15;
  params.separationWeight = 1;
  params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_SEPARATION;
  return crowd.addAgent(&spot->point.x, &params);
}

void Crowd::Tune(int slot, float radius, float speed, float acceleration) {
  dtCrowdAgent& agent = At(slot);
  agent.params.radius = radius;
  agent.params.collisionQueryRange = 4 * radius;
  agent.params.maxSpeed = speed;
  agent.params.maxAcceleration = acceleration;
  // Sampled steering weaves a little, so it is kept for when someone is near.
  agent.params.updateFlags &= ~DT_CROWD_OBSTACLE_AVOIDANCE;
  // The neighbours were counted in the last Step, within four radii: 1.6 m for a radius of 0.4.
  if (agent.nneis > 0 && speed > 0 && agent.targetState == DT_CROWDAGENT_TARGET_VALID)
    agent.params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
}

// Searched here and now: the crowd's own queue spreads a search over many frames, and a horde would wait.
bool Crowd::Plan(int slot, Vec3 destination) {
  constexpr float kNear = 1, kFar = 8;
  // The small box is tried first, as it has fewer polygons to look through.
  std::optional<Spot> goal = Nearest(destination, kNear);
  if (!goal) goal = Nearest(destination, kFar);
  if (!goal) return false;

  dtCrowdAgent& agent = At(slot);
  const auto polygons = Search({agent.corridor.getFirstPoly(), Position(slot)}, *goal);
  if (polygons.empty()) return false;
  // The way ends short of the goal, so the goal moves to the nearest point of the last polygon.
  // The agent can then arrive there.
  if (polygons.back() != goal->polygon)
    query.closestPointOnPoly(polygons.back(), &destination.x, &goal->point.x, nullptr);
  // The corridor and the three target fields must agree, as they would after a request through
  // Detour's queue.
  agent.corridor.setCorridor(&goal->point.x, polygons.data(), static_cast<int>(polygons.size()));
  agent.targetState = DT_CROWDAGENT_TARGET_VALID;
  agent.targetRef = polygons.back();
  dtVcopy(agent.targetPos, &goal->point.x);
  return true;
}

void Crowd::Halt(int slot) {
  dtCrowdAgent& agent = At(slot);
  agent.targetState = DT_CROWDAGENT_TARGET_NONE;
  // Detour steers only agents with a target, so an old desired velocity would otherwise carry on.
  // At zero, the agent slows within its acceleration.
  dtVset(agent.dvel, 0, 0, 0);
}

Vec3 Crowd::Position(int slot) { return ToVec(At(slot).npos); }
Vec3 Crowd::Velocity(int slot) { return ToVec(At(slot).vel); }
Vec3 Crowd::Goal(int slot) { return ToVec(At(slot).targetPos); }

void Crowd::Nudge(int slot, Vec3 position) {
  dtCrowdAgent& agent = At(slot);
  // The corridor slides along the mesh and may stop short of the position asked for, so the agent
  // takes its place from the corridor.
  agent.corridor.movePosition(&position.x, &query, &filter);
  dtVcopy(agent.npos, agent.corridor.getPos());
}

}  // namespace Korvan
