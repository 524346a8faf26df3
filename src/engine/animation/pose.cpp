/*
 * Numbers joints by the order their names first turn up, and blends poses joint by joint.
 */
#include "engine/animation/pose.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/json.h"

namespace Korvan {
namespace {

std::vector<std::string> jointNames;

}  // namespace

// The number is the name's index in the list, so 32 distinct names fit and the next new one throws
// before it is added.
int JointNumber(std::string_view name) {
  const auto number = static_cast<int>(std::ranges::find(jointNames, name) - jointNames.begin());
  if (number == kMaxJoints) throw DataError("too many joint names at \"" + std::string(name) + '"');
  if (number == std::ssize(jointNames)) jointNames.emplace_back(name);
  return number;
}

void Pose::BlendTo(const Pose& other, float share) {
  for (std::size_t i = 0; i < jointNames.size(); ++i) joints[i].BlendTo(other.joints[i], share);
  aim = Lerp(aim, other.aim, share);
  hold = Lerp(hold, other.hold, share);
  heading = Lerp(heading, other.heading, share);
}

}  // namespace Korvan
