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
constexpr std::size_t kTrianglesAFrame = 6000, kAllTriangles = 1'000'000'000;
// A camera that was not drawn for longer has nothing to go on from.
constexpr double kLongestGapSeconds = 0.2;

}  // namespace

Frustum ShadowMap::Follow(const View& view, const Batches& batches, int pixels, float distance) {
  const float radius = distance * 0.65f;
  const Vec3 wanted = view.position + view.rotation * kForward * (distance - radius);
  const Conditions now{view.environment.TowardsSun(), pixels, radius, batches.StillVersion(),
                       view.camera.cullingMask};
  const bool outdated = std::exchange(conditions, now) != now || !shown.target.Picture();
  const bool drifted = glm::distance(shown.center, wanted) > radius * kSlack;
  const double gap = Time::RealNow() - std::exchange(followedAt, Time::RealNow());
  const bool leapt = gap > kLongestGapSeconds || glm::distance(shown.center, view.position) > radius;

  const bool atOnce = outdated || (drifted && leapt);
  if (atOnce || (drifted && !underWay)) Begin(wanted);
  if (underWay) Continue(view.camera, batches, atOnce ? kAllTriangles : kTrianglesAFrame);
  return Frustum(shown.matrix);
}

void ShadowMap::Begin(Vec3 center) {
  // A low sun sees the ground foreshortened, which leaves more texels for what there is.
  const Vec3 sun = conditions.towardsSun;
  const float radius = conditions.radius;
  const Vec2 half(radius, std::min(radius * std::abs(sun.y) + kHeight, radius));
  const Quat toSunSpace = glm::conjugate(LookRotation(-sun, std::abs(sun.y) > 0.99f ? kForward : kUp));
  const Vec3 middle = toSunSpace * center;
  // Whole texels keep the edges from crawling when the map moves.
  const Vec2 texel = 2.f * half / static_cast<float>(conditions.pixels);
  const Vec2 low = glm::round(Vec2(middle) / texel) * texel - half, high = low + 2.f * half;
  next.matrix = glm::ortho(low.x, high.x, high.y, low.y, middle.z - kReach, middle.z + 2 * radius) *
                glm::mat4_cast(toSunSpace);
  next.center = center;
  next.trianglesDrawn = 0;
  for (Still* still : {&shown, &next})
    still->target.Prepare(Gl::Size(conditions.pixels), 0, Gl::Format::Depth);
  next.target.Bind();
  Gl::Clear();
  underWay = true;
}

void ShadowMap::Continue(const Camera& camera, const Batches& batches, std::size_t triangles) {
  Cast(next.target, next.matrix, [&] {
    underWay = !batches.DrawStillCasters(camera, Frustum(next.matrix), next.trianglesDrawn, triangles);
  });
  next.trianglesDrawn += triangles;
  if (!underWay) std::swap(shown, next);
}

void ShadowMap::Draw(const Batches& batches) {
  whole.Prepare(Gl::Size(conditions.pixels), 0, Gl::Format::Depth);
  shown.target.CopyDepthTo(whole);
  Cast(whole, shown.matrix, [&] { batches.DrawMovingCasters(); });
}

template <class Casters>
void ShadowMap::Cast(const Gl::Target& target, const Mat4& matrix, Casters drawCasters) {
  target.Bind();
  program.Use();
  program.Set("viewProjection", matrix);
  Gl::SetBlending(false);
  Gl::SetDepth(Gl::Depth::TestAndWrite);
  Gl::SetCulling(true);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 2);
  drawCasters();
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void ShadowMap::Apply(const Gl::Program& receiver) const {
  whole.Picture().Bind(1);
  receiver.Set("shadowMap", 1);
  receiver.Set("sunProjection", shown.matrix);
  receiver.Set("shadowBias", 2 * conditions.radius / static_cast<float>(conditions.pixels));
}

}  // namespace Korvan
