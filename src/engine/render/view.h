#pragma once

#include "engine/render/bounds.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/graphics.h"

namespace Korvan {

// Every target is drawn upside down, which puts its top row at v = 0 like any other picture's.
inline const Mat4 kUpsideDown{{1, 0, 0, 0}, {0, -1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

// What the passes of one camera share.
struct View {
  View(const Camera& camera, const Environment& environment)
      : camera(camera),
        environment(environment),
        position(camera.Self().Position()),
        rotation(camera.Self().Rotation()),
        viewProjection(kUpsideDown * camera.Projection() * camera.View()),
        frustum(viewProjection) {
    if (!camera.fog || !environment.fog || !Graphics::DrawnQuality().fog) return;
    const Vec3 forward = rotation * kForward;
    fogPlane = Vec4(forward, -glm::dot(forward, position) - environment.fogStart) /
               std::max(environment.fogEnd - environment.fogStart, 0.01f);
  }

  const Camera& camera;
  const Environment& environment;
  Vec3 position;
  Quat rotation;
  Mat4 viewProjection;
  Frustum frustum;
  // Its dot product with a point is 0 where the fog starts and 1 where it is whole.
  Vec4 fogPlane{0};
};

}  // namespace Korvan
