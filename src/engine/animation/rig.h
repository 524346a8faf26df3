#pragma once

#include <string>
#include <vector>

#include "engine/core/describe.h"

namespace Korvan {

// An arm or a leg. Clips place its tip, and the three joints above the tip bend to get it there.
struct Limb {
  std::string tip;
  // The joint in whose space clips place the tip; the figure itself if empty.
  std::string space;
  // The way the elbow or knee points, in that space.
  Vec3 bend = kForward;
  // A point on whatever an earlier limb holds, which this one takes by a clip's `hold`.
  std::string holds;

  KORVAN_FIELDS(tip, space, bend, holds)
};

// Which of a figure's objects are joints, and which of those have a job. All go by name.
struct Rig {
  // The joints are this one and those on the way down to the others named here. At rest, limbs hang straight.
  std::string root;
  std::vector<Limb> limbs;
  // By a clip's `aim`, these two face where the figure aims, whatever the body does, and the spine leans
  // along.
  std::string pivot;
  std::string head;
  std::vector<std::string> spine;

  KORVAN_FIELDS(root, limbs, pivot, head, spine)
};

}  // namespace Korvan
