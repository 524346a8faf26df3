/*
 * Gives render tests a world with the render module installed and a matcher for nearly equal
 * vectors.
 */
#pragma once

#include "engine/render/module.h"
#include "support/world_test.h"

namespace Korvan {

class RenderTest : public WorldTest {
 protected:
  RenderTest() { InstallOnce(InstallRender); }
};

MATCHER_P(IsNear, wanted, "") {
  *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
  return glm::distance(arg, wanted) < 1e-3f;
}

}  // namespace Korvan
