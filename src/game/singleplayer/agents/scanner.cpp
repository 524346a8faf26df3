/*
 * Gathers the colliders around an agent and sorts their objects into players, enemies and allies
 * by tag. ScanForObjects empties the results, has Overlap refill the shared collider list, and
 * then walks through it. Both lists are members that the next scan overwrites.
 */
#include "game/singleplayer/agents/scanner.h"

#include <algorithm>

#include "engine/physics/physics_2d.h"

namespace Korvan::Drellmoor::AI {

bool HasTagIn(const Object& object, std::span<const std::string> tags) {
  return std::ranges::find(tags, object.tag) != tags.end();
}

// For 90 degrees the other may be up to 45 to either side; 360 lets everything through.
bool IsInCone(const Object& viewer, const Object& other, float degrees) {
  return Angle(other.Position() - viewer.Position(), viewer.Forward()) <= degrees / 2;
}

ObjectScanner::ObjectScanner(Object& agent) : agent(agent) { Log::Info("ObjectScanner: Initialised."); }

void ObjectScanner::Overlap(const DetectionRequest& request) {
  const Vec3 center = agent->Position();
  const float radius = request.radius;
  const bool round = request.type == SensorType::Sphere;
  // The list must be emptied here, or the colliders of the last scan would be sorted again.
  if (radius <= 0) return colliders.clear();
  if (request.is3D && round) return Physics::OverlapSphere(center, radius, colliders);
  if (request.is3D) return Physics::OverlapBox(center, {radius, request.height, radius}, colliders);
  if (round) return Physics2D::OverlapCircle(Vec2(center), radius, colliders);
  // In 2D the height of the request is not used.
  Physics2D::OverlapBox(Vec2(center), Vec2(radius), colliders);
}

const DetectionResults& ObjectScanner::ScanForObjects(const DetectionRequest& request) {
  for (auto* list : {&results.player, &results.enemies, &results.allies}) list->clear();
  Overlap(request);
  for (const Ref<Collider>& collider : colliders) {
    Object& object = collider->Self();
    // Stands before the tag and cone checks, so neither can drop a player.
    if (object.tag == "Player") results.player.emplace_back(object);

    const bool enemy = HasTagIn(object, request.enemyTags), ally = HasTagIn(object, request.allyTags);
    if (!enemy && !ally) continue;
    if (request.is3D && !IsInCone(*agent, object, request.lineOfSight)) continue;
    if (enemy) results.enemies.emplace_back(object);
    // An object with both kinds of tag counts only as an enemy in 3D, but goes into both lists in
    // 2D.
    if (ally && !(enemy && request.is3D)) results.allies.emplace_back(object);
  }
  return results;
}

}  // namespace Korvan::Drellmoor::AI
