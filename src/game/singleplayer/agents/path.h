#pragma once

#include <vector>

#include "engine/core/math.h"

namespace Korvan::Drellmoor::AI {

// A line on the ground, in (x, z), that knows from which side it is approached.
class Line {
 public:
  Line(Vec2 pointOnLine, Vec2 pointPerpendicularToLine);

  bool HasCrossedLine(Vec2 point) const { return GetSide(point) != approachSide; }
  float DistanceFromPoint(Vec2 point) const;

 private:
  bool GetSide(Vec2 point) const;

  Vec2 pointOnLine;
  float gradient;
  bool approachSide;
};

// Waypoints, each with a line ahead of it at which an agent turns to the next.
struct Path {
  Path(std::vector<Vec3> waypoints, Vec3 startPos, float turnDist, float stoppingDist);
  static Vec2 V3ToV2(Vec3 point) { return {point.x, point.z}; }

  std::vector<Vec3> lookPoints;
  std::vector<Line> turnBoundaries;
  int finishLineIndex;
  int slowDownIndex = 0;
};

}  // namespace Korvan::Drellmoor::AI
