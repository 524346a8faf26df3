/*
 * Builds a coloured dome of radius 1 around the camera and draws it with the camera's rotation
 * alone. Draw gathers what the sky depends on into a Built and refills the buffer only when that
 * differs from the last one. Build adds the layers from back to front, gradient, stars, halo, sun
 * and clouds, because they blend over one another in a single buffer. Scatter takes the place of
 * random numbers, so stars and clouds keep their places through a rebuild.
 */
#include "engine/render/sky_dome.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/shapes.h"

namespace Korvan {
namespace {

constexpr float kRingHeights[] = {-90, 0, 2, 5, 9, 14, 21, 30, 45, 65, 90};
constexpr int kHeadings = 24;
constexpr int kClouds = 16;

// Both angles are in degrees; the height is negated because a positive pitch looks down.
Vec3 Direction(float height, float heading) { return Euler({-height, heading, 0}) * kForward; }

WorldVertex Corner(Vec3 direction, Color color) { return {direction, WorldVertex::Pack(color)}; }

float Nearness(Vec3 a, Vec3 b, float sharpness) {
  return std::pow(Clamp01(glm::dot(a, b) / 2 + 0.5f), sharpness);
}

}  // namespace

void SkyDome::Draw(const View& view) {
  const Environment& environment = view.environment;
  const Sky& sky = environment.GetSky();
  const Built wanted{sky.zenith,
                     sky.horizon,
                     sky.halo,
                     sky.clouds,
                     sky.sunColor,
                     environment.fog ? environment.fogColor : sky.horizon,
                     environment.TowardsSun(),
                     sky.stars};
  // On the first call built is an empty optional, which equals no Built, so the dome gets built
  // then too.
  if (std::exchange(built, wanted) != wanted) Build(wanted);

  Gl::SetBlending(true);
  Gl::SetCulling(false);
  Gl::SetDepth(Gl::Depth::Test);
  program.Use();
  // The camera's position is left out, so the sky never comes nearer; its radius of 1 lies between
  // the planes at 0.1 and 2.
  const Mat4 projection =
      glm::perspective(glm::radians(view.camera.fieldOfView), view.camera.Aspect(), 0.1f, 2.f);
  program.Set("viewProjection", kUpsideDown * projection * glm::mat4_cast(glm::conjugate(view.rotation)));
  geometry.Draw();
}

void SkyDome::Build(const Built& sky) {
  buffer.Clear();
  AddGradient(sky);
  for (int star = 0; star < sky.stars; ++star) {
    const Vec3 chance = Scatter({star, 0, 0});
    const Color light{1, 1, 1, 0.55f + 0.4f * chance.z};
    // Squaring chance.x gathers the stars lower down: 0.5 gives a height of 30 degrees instead of
    // 50.
    AddDisc(Direction(10 + 80 * chance.x * chance.x, 180 * chance.y), 0.0018f, light, light, 4);
  }
  AddDisc(sky.towardsSun, 0.2f, sky.halo.WithAlpha(0.7f), sky.halo.WithAlpha(0), 20);
  const Color disc = Lerp(sky.sun, Color{}, 0.7f);
  AddDisc(sky.towardsSun, 0.04f, disc, disc, 20);
  if (sky.clouds.a > 0) AddClouds(sky);
  buffer.UploadTo(geometry);
}

// The lowest rings have the colour of the fog, so that far ground melts into them.
void SkyDome::AddGradient(const Built& sky) {
  const auto corner = [&](int ring, int heading) {
    const float height = kRingHeights[ring];
    const Vec3 direction = Direction(height, 360.f * heading / kHeadings);
    // At a height of 9 degrees InverseLerp gives 0.11, its root 0.33 and smoothstep 0.25, so a
    // quarter of the way to the zenith.
    Color color =
        Lerp(sky.horizon, sky.zenith, glm::smoothstep(0.f, 1.f, std::sqrt(InverseLerp(4, 50, height))));
    color = Lerp(color, sky.halo, 0.7f * Nearness(direction, sky.towardsSun, 7) * InverseLerp(50, 5, height));
    return Corner(direction, Lerp(sky.haze, color, InverseLerp(0, 7, height)).WithAlpha(1));
  };
  for (int ring = 1; ring < std::ssize(kRingHeights); ++ring) {
    for (int i = 0; i < kHeadings; ++i) {
      buffer.AddFan(
          std::array{corner(ring - 1, i), corner(ring, i), corner(ring, i + 1), corner(ring - 1, i + 1)});
    }
  }
}

// Each cloud is a few long, flat lenses, lit from below.
void SkyDome::AddClouds(const Built& sky) {
  constexpr Vec2 kLens[] = {{-0.3f, 0},     {-1, 0},       {-0.6f, 0.55f}, {-0.2f, 1},
                            {0.25f, 0.85f}, {0.6f, 0.35f}, {1, 0}};
  for (int cloud = 0; cloud < kClouds; ++cloud) {
    const Vec3 place = Scatter({cloud, 1, 0});
    for (int layer = 0; layer < 3; ++layer) {
      const Vec3 chance = Scatter({cloud, 2, layer});
      // Clouds start 22.5 degrees apart and shift by at most 15 either way; the three lenses of
      // one share place, which keeps them together.
      const Vec2 base(360.f * cloud / kClouds + 8 * place.x + 7 * chance.x, 20 + 11 * place.y + 1.1f * layer);
      const Vec2 size(7 + 3 * chance.y, 2.3f + 0.8f * chance.z);
      std::array<WorldVertex, std::size(kLens)> corners;
      for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 at = base + kLens[i] * size;
        const Vec3 direction = Direction(at.y, at.x);
        const Color lit = Lerp(sky.clouds, sky.halo, Nearness(direction, sky.towardsSun, 5));
        // The flat base keeps the full alpha of the clouds, the top 40 percent of it.
        corners[i] = Corner(direction, lit.WithAlpha(sky.clouds.a * (1 - 0.6f * kLens[i].y)));
      }
      buffer.AddFan(corners);
    }
  }
}

void SkyDome::AddDisc(Vec3 direction, float radius, Color middle, Color rim, int sides) {
  const Quat facing = LookRotation(direction);
  const auto edge = [&](int side) {
    const float angle = 2 * kPi * side / sides;
    // The rim lies in the plane that touches the dome at direction, so a radius of 0.2 covers
    // about 11 degrees.
    return Corner(facing * Vec3(radius * std::cos(angle), radius * std::sin(angle), 1), rim);
  };
  for (int side = 0; side < sides; ++side)
    buffer.AddFan(std::array{Corner(direction, middle), edge(side), edge(side + 1)});
}

}  // namespace Korvan
