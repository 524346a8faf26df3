#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/physics/collider.h"

namespace Korvan::Drellmoor::AI {

enum class SensorType { Sphere, Box };
KORVAN_ENUM(SensorType, Sphere, Box)

struct DetectionRequest {
  SensorType type = SensorType::Sphere;
  std::span<const std::string> enemyTags, allyTags;
  // At 0 nothing is sensed, at no cost.
  float radius = 0;
  // Half the height of a box.
  float height = 0;
  // The whole angle. Players are noticed outside it too, and in 2D it does not count.
  float lineOfSight = 360;
  bool is3D = true;
};

// An object is listed once for each of its colliders.
struct DetectionResults {
  std::vector<Ref<Object>> player, enemies, allies;
};

// Sorts what is around an agent by its tags.
class ObjectScanner {
 public:
  explicit ObjectScanner(Object& agent);

  // Good until the next scan.
  const DetectionResults& ScanForObjects(const DetectionRequest& request);

 private:
  void Overlap(const DetectionRequest& request);

  Ref<Object> agent;
  std::vector<Ref<Collider>> colliders;
  DetectionResults results;
};

bool HasTagIn(const Object& object, std::span<const std::string> tags);
// Whether `other` is within the whole angle `degrees` around the way that `viewer` faces.
bool IsInCone(const Object& viewer, const Object& other, float degrees);

}  // namespace Korvan::Drellmoor::AI
