#pragma once

#include <cstdint>
#include <optional>

#include "engine/render/gl.h"
#include "engine/render/view.h"

namespace Korvan {

class Batches;

// The depth of the world as the sun sees it, around what one camera looks at. It follows the camera in
// steps, so that the shadows of what stands still are drawn only now and then.
class ShadowMap {
 public:
  // Gives the space that the map will cover.
  Frustum Aim(const View& view, int pixels, float distance);
  void Draw(const Camera& camera, const Batches& batches);
  // Sets the uniforms of a shader that receives shadows.
  void Apply(const Gl::Program& receiver) const;

 private:
  struct Still {
    Mat4 matrix;
    std::uint32_t version;
    int cullingMask;
    bool operator==(const Still&) const = default;
  };

  Gl::Program program{"depth"};
  Gl::Target still, whole;
  std::optional<Still> drawn;
  std::optional<Vec3> center;
  Mat4 matrix{1};
  float texelMetres = 0;
};

}  // namespace Korvan
