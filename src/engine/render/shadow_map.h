#pragma once

#include <cstdint>

#include "engine/render/gl.h"
#include "engine/render/view.h"

namespace Korvan {

class Batches;

// The depth of the world as the sun sees it, around what one camera looks at. It follows the camera in
// steps, so that the shadows of what stands still are drawn only now and then, a share in each of a few
// frames.
class ShadowMap {
 public:
  // Brings the still shadows up to date, and gives the space that the map covers.
  Frustum Follow(const View& view, const Batches& batches, int pixels, float distance);
  // Adds those of what moves.
  void Draw(const Batches& batches);
  // Sets the uniforms of a shader that receives shadows.
  void Apply(const Gl::Program& receiver) const;

 private:
  // All that the still shadows depend on, but for where the camera is.
  struct Conditions {
    Vec3 towardsSun;
    int pixels;
    float radius;
    std::uint32_t version;
    int cullingMask;
    bool operator==(const Conditions&) const = default;
  };
  struct Still {
    Gl::Target target;
    Vec3 center{0};
    Mat4 matrix{1};
    std::size_t trianglesDrawn = 0;
  };

  void Begin(Vec3 center);
  void Continue(const Camera& camera, const Batches& batches, std::size_t triangles);
  template <class Casters>
  void Cast(const Gl::Target& target, const Mat4& matrix, Casters drawCasters);

  Gl::Program program{"depth"};
  Conditions conditions{};
  Still shown, next;
  bool underWay = false;
  double followedAt = 0;
  Gl::Target whole;
};

}  // namespace Korvan
