/*
 * Cuts a route into lines for an agent to cross, and finds the first waypoint within the stopping
 * distance of the end. Path does this in its constructor, one Line to a waypoint. A Line keeps the
 * side it is approached from, so a crossing shows as a change of side.
 */
#include "game/singleplayer/agents/path.h"

#include <utility>

namespace Korvan::Drellmoor::AI {
namespace {

constexpr float kVerticalLineGradient = 100'000;

// Of a line that stands square on `approach`.
float GradientAcross(Vec2 approach) {
  const float perpendicular = approach.x == 0 ? kVerticalLineGradient : approach.y / approach.x;
  // An approach of (2, 1) has the gradient 0.5 and gives -2.
  return perpendicular == 0 ? kVerticalLineGradient : -1 / perpendicular;
}

}  // namespace

// GetSide reads the point and the gradient, so approachSide must stay the last member.
Line::Line(Vec2 pointOnLine, Vec2 pointPerpendicularToLine)
    : pointOnLine(pointOnLine),
      gradient(GradientAcross(pointOnLine - pointPerpendicularToLine)),
      approachSide(GetSide(pointPerpendicularToLine)) {}

bool Line::GetSide(Vec2 point) const {
  return (point.x - pointOnLine.x) * gradient > point.y - pointOnLine.y;
}

float Line::DistanceFromPoint(Vec2 point) const {
  return std::abs(glm::dot(point - pointOnLine, glm::normalize(Vec2(gradient, -1))));
}

Path::Path(std::vector<Vec3> waypoints, Vec3 startPos, float turnDist, float stoppingDist)
    : lookPoints(std::move(waypoints)), finishLineIndex(static_cast<int>(lookPoints.size()) - 1) {
  Vec2 previous = V3ToV2(startPos);
  for (int i = 0; i <= finishLineIndex; ++i) {
    const Vec2 current = V3ToV2(lookPoints[i]);
    const Vec2 lead = Vec2(Normalized(Vec3(current - previous, 0))) * turnDist;
    const Vec2 boundary = i == finishLineIndex ? current : current - lead;
    // Both points move back by the lead, which keeps the approach direction even when turnDist
    // exceeds the leg.
    turnBoundaries.emplace_back(boundary, previous - lead);
    previous = boundary;
  }

  float toEnd = 0;
  // With waypoints 4 apart and a stoppingDist of 6 the sum runs 4, 8, and the last index but one
  // is stored.
  for (int i = finishLineIndex; i > 0 && slowDownIndex == 0; --i) {
    toEnd += glm::distance(lookPoints[i], lookPoints[i - 1]);
    if (toEnd > stoppingDist) slowDownIndex = i;
  }
}

}  // namespace Korvan::Drellmoor::AI
