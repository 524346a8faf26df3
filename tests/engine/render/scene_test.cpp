/*
 * Checks camera mathematics, particle lifetimes, quality levels and picture loading by their
 * numbers instead of by pixels. Scenes are built from text and advanced with Step or Play, and the
 * tests then read positions, counts and sizes from the components.
 */
#include "engine/content/resources.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/particles.h"
#include "render_test.h"

// What must work with no GL context.
namespace Korvan {
namespace {

TEST_F(RenderTest, ScreenPointsAndRaysAgreeWithTheProjection) {
  Screen::SetSize(800, 400);
  const Ref<Camera> camera =
      Build("{name: Eye, position: [1, 2, 3], rotation: [0, 90, 0], Camera: {fieldOfView: 90}}")
          ->Get<Camera>();
  // Turned by 90 degrees, the camera looks along +x with -z to its right. The point is 10 m ahead,
  // 5 up and 5 right; at 90 degrees, 10 m fill the 200 pixels from middle to edge, so it lies 100
  // pixels from the middle (400, 200) both ways.
  const Vec3 point(11, 7, -2);
  EXPECT_THAT(camera->WorldToScreen(point), IsNear(Vec3(500, 300, 10)));
  EXPECT_LT(camera->WorldToScreen({-5, 2, 3}).z, 0);

  for (const bool orthographic : {false, true}) {
    camera->orthographic = orthographic;
    const Vec3 onScreen = camera->WorldToScreen(point);
    const Vec4 clip = camera->Projection() * camera->View() * Vec4(point, 1);
    // Takes the long way through clip space: divide by w, then map -1..1 to the screen. The
    // distance of 10 is filled in, as clip depth has another scale.
    EXPECT_THAT(Vec3((Vec2(clip) / clip.w + 1.f) / 2.f * Screen::Size(), 10), IsNear(onScreen));
    EXPECT_THAT(camera->ScreenToWorld(onScreen), IsNear(point));
    const Camera::Ray ray = camera->ScreenRay(onScreen);
    EXPECT_THAT(Normalized(point - ray.origin), IsNear(ray.direction));
  }
}

TEST_F(RenderTest, AnEffectDestroysItselfAfterItsLastChildHasFaded) {
  const Ref<Object> effect = Build(R"(
    name: Effect
    ParticleEmitter: {burst: 3, life: 0.1, speed: 0, destroyWhenDone: true}
    children: [{name: Smoke, ParticleEmitter: {rate: 10, duration: 0.55, life: 1}}])");
  // The effect is moved after it was built but before its first step, and the burst must start at
  // the new place.
  effect->SetPosition({4, 0, 0});
  Step();
  ASSERT_EQ(effect->Get<ParticleEmitter>()->Particles().size(), 3u);
  EXPECT_THAT(effect->Get<ParticleEmitter>()->Particles()[0].position, IsNear(Vec3(4, 0, 0)));
  // Smoke emits 5 particles in 0.55 s, and they live for 1 s. At 0.9 s they are all there, though
  // the parent's own burst is long gone; at 1.7 s the last has faded and the reference turns
  // empty.
  Play(0.9f);
  ASSERT_TRUE(effect);
  EXPECT_EQ(effect->Child(0)->Get<ParticleEmitter>()->Particles().size(), 5u);
  Play(0.8f);
  EXPECT_FALSE(effect);
}

TEST_F(RenderTest, LowerQualitiesThinEffectsOutButNeverEmptyThem) {
  struct Case {
    int quality;
    std::size_t fromBurst, fromRate;
  };
  // Levels 0 to 2 keep a quarter, a half and three quarters of the particles; from 3 on the full
  // number appears. A long life of 5 s keeps fading out of the counts.
  for (const Case& wanted : {Case{0, 1, 5}, Case{1, 2, 10}, Case{2, 3, 15}, Case{3, 4, 20}, Case{5, 4, 20}}) {
    Graphics::SetQualityLevel(wanted.quality);
    const Ref<Object> effect = Build(R"(
      name: Effect
      ParticleEmitter: {burst: 4, life: 5, speed: 0}
      children: [{name: Smoke, ParticleEmitter: {rate: 20, duration: 1.01, life: 5}}])");
    Step();
    EXPECT_EQ(effect->Get<ParticleEmitter>()->Particles().size(), wanted.fromBurst) << wanted.quality;
    Play(1.5f);
    EXPECT_EQ(effect->Child(0)->Get<ParticleEmitter>()->Particles().size(), wanted.fromRate)
        << wanted.quality;
    DestroyNow(*effect);
  }
  Graphics::SetQualityLevel(5);
}

TEST_F(RenderTest, AnSvgTellsItsSizeAndBorderAndBrokenPicturesAreErrors) {
  const TemporaryFolder folder;
  // The stroke width comes first and must not be taken for the width. Two border numbers serve for
  // opposite sides.
  const auto sprite = LoadSpriteFile(
      folder.Write("a.svg", R"(<svg stroke-width="3" width="40" height="20" data-border="4 6"/>)"));
  EXPECT_EQ(sprite->Size(), Vec2(40, 20));
  EXPECT_EQ(sprite->border, Vec4(4, 6, 4, 6));
  EXPECT_THROW(LoadSpriteFile(folder.Write("b.svg", "no picture")), DataError);
  EXPECT_THROW(LoadSpriteFile(folder.Write("c.png", "no picture")), DataError);
  EXPECT_THROW(Pixels::Decode(""), DataError);
}

}  // namespace
}  // namespace Korvan
