#include "engine/render/shadow_map.h"

#include <GLES3/gl3.h>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/batches.h"

namespace Korvan {
namespace {

// The tallest thing that receives shadows, and how far towards the sun one may stand that casts them.
constexpr float kHeight = 8;
constexpr float kReach = 80;
// How far the camera may drift, as a part of the radius, before the map follows.
constexpr float kSlack = 0.15f;

}  // namespace

Frustum ShadowMap::Aim(const View& view, int pixels, float distance) {
  if (!still.Picture() || still.Picture().GetSize().x != pixels) drawn.reset();
  still.Prepare(Gl::Size(pixels), 0, Gl::Format::Depth);
  whole.Prepare(Gl::Size(pixels), 0, Gl::Format::Depth);

  const float radius = distance * 0.65f;
  const Vec3 wanted = view.position + view.rotation * kForward * (distance - radius);
  if (!center || glm::distance(*center, wanted) > radius * kSlack) center = wanted;

  // A low sun sees the ground foreshortened, which leaves more texels for what there is.
  const Vec3 sun = view.environment.TowardsSun();
  const Vec2 half(radius, std::min(radius * std::abs(sun.y) + kHeight, radius));
  const Quat toSunSpace = glm::conjugate(LookRotation(-sun, std::abs(sun.y) > 0.99f ? kForward : kUp));
  const Vec3 middle = toSunSpace * *center;
  // Whole texels keep the edges from crawling when the map moves.
  const Vec2 texel = 2.f * half / static_cast<float>(pixels);
  const Vec2 low = glm::round(Vec2(middle) / texel) * texel - half, high = low + 2.f * half;
  matrix = glm::ortho(low.x, high.x, high.y, low.y, middle.z - kReach, middle.z + 2 * radius) *
           glm::mat4_cast(toSunSpace);
  texelMetres = texel.x;
  return Frustum(matrix);
}

void ShadowMap::Draw(const Camera& camera, const Batches& batches) {
  program.Use();
  program.Set("viewProjection", matrix);
  Gl::SetDepth(Gl::Depth::TestAndWrite);
  Gl::SetCulling(true);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 2);
  const Still now{matrix, batches.StillVersion(), camera.cullingMask};
  if (std::exchange(drawn, now) != now) {
    still.Bind();
    Gl::Clear();
    batches.DrawStillCasters(camera, Frustum(matrix));
  }
  still.CopyDepthTo(whole);
  whole.Bind();
  batches.DrawMovingCasters();
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void ShadowMap::Apply(const Gl::Program& receiver) const {
  whole.Picture().Bind(1);
  receiver.Set("shadowMap", 1);
  receiver.Set("sunProjection", matrix);
  receiver.Set("shadowBias", texelMetres);
}

}  // namespace Korvan
