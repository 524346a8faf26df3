/*
 * Draws small scenes offscreen and compares single pixels, triangle counts and draw calls. Tests
 * build blocks in front of the fixture's camera, change them and look again through Seen, which
 * captures a new frame for each look. Settle lets the scene stand still first, so that tests cover
 * both freshly changed scenes and ones that have come to rest. Quality levels are set through
 * Graphics, and tests that change them end at level 5.
 */
#include "engine/render/drawing.h"

#include "engine/content/resources.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_sprite.h"
#include "engine/render/sprite_renderer.h"
#include "render_test.h"
#include "support/offscreen.h"

namespace Korvan {
namespace {

// A camera at z = -10 that shows 20 m square, ten pixels a metre, on black.
class DrawingTest : public RenderTest {
 protected:
  // Layer 3 is hidden from this camera. Tests move things there to take them out of its picture or
  // to keep them for a second camera.
  void SetUp() override {
    Screen::SetSize(200, 200);
    camera = Build(
                 "{name: Eye, position: [0, 0, -10], Camera: {orthographic: true, orthographicSize: 10, "
                 "clear: Color, hiddenLayers: [3]}}")
                 ->Get<Camera>();
  }

  // The parts glow, so a block shows its tint without any light in the scene.
  static Ref<MeshRenderer> Block(Vec3 position, Color color, float size = 2) {
    const Ref<Object> block = Build("{name: Block, MeshRenderer: {mesh: {parts: [{box: 1, glow: 1}]}}}");
    block->SetPosition(position);
    block->SetLocalScale(Vec3(size));
    block->Get<MeshRenderer>()->tint = color;
    return block->Get<MeshRenderer>();
  }

  // Screen points count up from the bottom and captured rows down from the top, hence the flip:
  // the origin is at screen (100, 100) and is read from row 99. Stats afterwards describe this
  // capture.
  Color Seen(float x, float y) const {
    const Vec3 point = camera->WorldToScreen({x, y, 0});
    return Drawing::Capture().At(static_cast<int>(point.x), Screen::Height() - 1 - static_cast<int>(point.y));
  }

  static void Settle() {
    Drawing::Capture();
    Play(1);
    Drawing::Capture();
  }

  Offscreen offscreen;
  Ref<Camera> camera;
};

TEST_F(DrawingTest, MergedMeshesShareADrawAndStillFollowEveryChange) {
  std::vector<Ref<MeshRenderer>> blocks;
  // The blocks are 1 m wide and stand at x 1, 3, 5, 7 and 9, which are the columns looked at
  // below.
  for (int i = 0; i < 5; ++i) blocks.push_back(Block({1 + 2 * i, 5, 1}, kRed, 1));
  Block({500, 0, 0}, kRed);
  Settle();
  // Counts a frame in which nothing has changed since the last one.
  Drawing::Capture();
  // Five boxes have 12 triangles each; the odd one belongs to the second draw call.
  EXPECT_EQ(Drawing::Stats().triangles, 5 * 12 + 1) << "the far block is culled, and shadows are kept";
  EXPECT_EQ(Drawing::Stats().drawCalls, 2);
  EXPECT_THAT(Seen(1, 5), Shows(kRed));

  // Moves, recolours, hides and destroys one block each and leaves the fifth alone. The old places
  // must turn black, which they would not if an outdated merged mesh were still drawn.
  blocks[0]->Self().SetPosition({-5, -5, 0});
  blocks[1]->tint = kGreen;
  blocks[2]->Self().layer = 3;
  DestroyNow(blocks[3]->Self());
  EXPECT_THAT(Seen(-5, -5), Shows(kRed));
  EXPECT_THAT(Seen(3, 5), Shows(kGreen));
  for (const float x : {1.f, 5.f, 7.f}) EXPECT_THAT(Seen(x, 5), Shows(kBlack)) << x;
  EXPECT_THAT(Seen(9, 5), Shows(kRed));
}

TEST_F(DrawingTest, ShadowsFollowTheirCastersAndFogCoversTheDistance) {
  Build(R"(
    - name: Light
      Environment: {sky: {sunHeight: 45, sunHeading: 180, sunColor: "#F00", sunIntensity: 2}, ambientIntensity: 0}
    - {name: Wall, position: [0, 0, 5.5], MeshRenderer: {mesh: {parts: [{box: [20, 20, 1]}]}}})");
  // The wall's front is at z 5 and the sun stands at 45 degrees, so the shadow drops 5 m on the
  // way and lands at y 0. Moving the caster to x 5 moves the shadow along.
  const Ref<MeshRenderer> caster = Block({0, 5, 0}, kGreen);
  Settle();
  EXPECT_THAT(Seen(0, 0), Shows(kBlack));
  EXPECT_THAT(Seen(5, 0), Shows(kRed));

  caster->Self().SetPosition({5, 5, 0});
  EXPECT_THAT(Seen(0, 0), Shows(kRed));
  EXPECT_THAT(Seen(5, 0), Shows(kBlack));
  // The lowest quality draws no shadows, so the shaded spot turns red again.
  Graphics::SetQualityLevel(0);
  EXPECT_THAT(Seen(5, 0), Shows(kRed));

  Environment& environment = Environment::Current();
  environment.fog = true;
  environment.fogColor = kBlue;
  // Measured from the camera at z -10, the wall is 15 m away and drowns in fog, while the caster's
  // front, at 9 m, stays clear.
  environment.fogStart = 11;
  environment.fogEnd = 14;
  EXPECT_THAT(Seen(0, 0), Shows(kRed)) << "the lowest quality draws no fog";
  Graphics::SetQualityLevel(1);
  EXPECT_THAT(Seen(0, 0), Shows(kBlue));
  EXPECT_THAT(Seen(5, 5), Shows(kGreen));
  EXPECT_THAT(Seen(5, 0), Shows(kBlue));
  Graphics::SetQualityLevel(5);
}

TEST_F(DrawingTest, OnlyOneKindOfOutlineShowsThroughAWall) {
  const Ref<Outline> outline = Block({0, 0, 0}, kRed, 4)->Self().Add<Outline>();
  outline->color = kGreen;
  outline->width = 80;
  EXPECT_THAT(Seen(0, 0), Shows(kRed));
  // The block ends at x 2, so this point lies just outside it, on the outline.
  EXPECT_THAT(Seen(2.25f, 0), Shows(kGreen));

  // The nearer block reaches 2.75 m to each side and covers both points.
  Block({0, 0, -7}, kBlue, 5.5f);
  EXPECT_THAT(Seen(2.25f, 0), Shows(kBlue));
  outline->mode = Outline::Mode::ThroughWalls;
  EXPECT_THAT(Seen(2.25f, 0), Shows(kGreen));
  // Seeing through walls applies to the outline alone; the block itself stays hidden.
  EXPECT_THAT(Seen(0, 0), Shows(kBlue));
}

TEST_F(DrawingTest, ACameraTextureAndAModelPictureAreRightInTheFirstFrameDrawn) {
  Block({-2, 2, 0}, kRed)->Self().layer = 3;
  // Studio's depth of 9 would put it after the main camera, yet its texture has to be ready when
  // Monitor is drawn. For that reason the test captures once and does not settle.
  Build(R"(
    - name: Studio
      position: [0, 0, -10]
      Camera: {orthographic: true, orthographicSize: 4, layers: [3], depth: 9, clear: Color, background: "#00F",
               target: {size: 64}}
    - {name: Monitor, position: [-5, 0, 0], SpriteRenderer: {size: 8}}
    - {name: Portrait, position: [5, 0, 0], SpriteRenderer: {size: 8}})");
  FindObject("Monitor")->Get<SpriteRenderer>()->sprite = FindObject("Studio")->Get<Camera>()->target;
  auto portrait = std::make_shared<ModelSprite>();
  portrait->mesh = std::make_shared<Mesh>();
  portrait->mesh->parts = {{.cone = Vec2(50, 100)}};
  portrait->silhouette = kGreen;
  FindObject("Portrait")->Get<SpriteRenderer>()->sprite = portrait;

  const Pixels first = Drawing::Capture();
  // Monitor fills columns 10 to 90 and rows 60 to 140 at the scale Studio films in. Pixel (30, 80)
  // is 2 m left of and above its middle, where the block stands, and (30, 120) shows background.
  EXPECT_THAT(first.At(30, 80), Shows(kRed));
  EXPECT_THAT(first.At(30, 120), Shows(kBlue));
  // Both points are equally far left in the portrait: low down the cone is wide enough to cover
  // them, near its tip it is not.
  EXPECT_THAT(first.At(130, 125), Shows(kGreen));
  EXPECT_THAT(first.At(130, 75), Shows(kBlack));
}

TEST_F(DrawingTest, AFilterGradesItsCameraButNotALaterOne) {
  Block({-5, 5, 0}, kRed);
  Block({5, 5, 0}, kRed)->Self().layer = 3;
  // Clearing depth alone keeps the first camera's picture beneath the second one's block.
  Build(
      "{name: Top, position: [0, 0, -10], Camera: {orthographic: true, orthographicSize: 10, depth: 1, "
      "clear: Depth, layers: [3]}}");
  auto grey = std::make_shared<ColorTable>();
  grey->saturation = 0;
  // Called by hand because this table is made in code and not loaded.
  grey->AfterLoad();
  camera->filter = Material::FromShader("Korvan/LUTColorGrading");
  camera->filter->floats["_Contribution"] = 1;
  camera->filter->textures["_LUT"] = grey;
  Graphics::SetRenderScale(0.5f);
  for (const int quality : {0, 5}) {
    Graphics::SetQualityLevel(quality);
    // Without saturation, red becomes a grey of its own brightness, about 0.3.
    EXPECT_THAT(Seen(-5, 5), Shows(Color{0.3f, 0.3f, 0.3f}));
    EXPECT_THAT(Seen(5, 5), Shows(kRed));
  }
}

TEST_F(DrawingTest, MaterialsTextureCoverAndAdd) {
  const auto dress = [](const Ref<MeshRenderer>& block, Material::Blend blend) {
    block->material = std::make_shared<Material>();
    block->material->blend = blend;
    return block->material;
  };
  // Block scales evenly, so the flat backdrop gets its size afterwards.
  Block({0, 0, 9}, kBlue, 0)->Self().SetLocalScale({20, 20, 1});
  // The four pixels run from the top left: red, green, black, white.
  dress(Block({-5, 5, 0}, Color{}, 8), Material::Blend::Opaque)->texture =
      Sprite::FromPixels({2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 255, 255, 255, 255, 255}});
  dress(Block({5, 5, 0}, kRed.WithAlpha(0.5f)), Material::Blend::Alpha);
  // The farther block is built second but must be blended first. Over blue, green gives (0, 0.5,
  // 0.5), then red gives (0.5, 0.25, 0.25); the other order would leave more green than red.
  dress(Block({5, 5, 3}, kGreen.WithAlpha(0.5f)), Material::Blend::Alpha);
  dress(Block({5, -5, 0}, kRed), Material::Blend::Additive);
  for (const int quality : {0, 5}) {
    Graphics::SetQualityLevel(quality);
    EXPECT_THAT(Seen(-8, 8), Shows(kRed));
    EXPECT_THAT(Seen(-2, 8), Shows(kGreen));
    EXPECT_THAT(Seen(-8, 2), Shows(kBlack));
    EXPECT_THAT(Seen(5, 5), Shows(Color{0.5f, 0.25f, 0.25f}));
    EXPECT_THAT(Seen(5, -5), Shows(Color{1, 0, 1}));
    // The second round thus meets a scene that has stood still, and must show the same colours.
    Settle();
  }
}

TEST_F(DrawingTest, AGpuSmoothsEdgesWithSamplesThroughOutlinesAndFilters) {
  Drawing::Stop();
  Drawing::Start(/*hasGpu=*/true);
  // Its right edge halves a pixel.
  Block({0.05f, 0, 0}, kRed, 4);
  const Ref<Outline> outline = Block({-6, 6, 0}, kRed, 4)->Self().Add<Outline>();
  outline->color = kGreen;
  outline->width = 80;
  // The first round runs without a filter, the later ones with it, and the colours must not
  // differ.
  for (int round = 0; round < 3; ++round) {
    // The edge is at x 2.05 and this pixel spans 2.0 to 2.1, so half of it is red and half black.
    EXPECT_THAT(Seen(2.05f, 0), Shows(Color{0.5f, 0, 0}));
    EXPECT_THAT(Seen(1.95f, 0), Shows(kRed));
    EXPECT_THAT(Seen(-3.75f, 6), Shows(kGreen));
    camera->filter = Material::FromShader("Korvan/LUTColorGrading");
  }
}

TEST_F(DrawingTest, StillShadowsCatchUpWithAWalkingCameraAShareAtATime) {
  // The balls hang at y 12, above the picture's upper edge at 10, so they show just as shadows.
  // They are 12 m in front of the wall and their shadows drop 12 m, to y 0.
  Build(R"(
    - name: Light
      Environment: {sky: {sunHeight: 45, sunHeading: 180, sunColor: "#F00", sunIntensity: 2}, ambientIntensity: 0}
    - {name: Wall, position: [0, 0, 5.5], MeshRenderer: {castShadows: false, mesh: {parts: [{box: [200, 20, 1]}]}}}
    - name: Balls
      position: [0, 12, -7]
      MeshRenderer: {mesh: {parts: [{sphere: 1.5, sides: 32, copies: 20, step: [4, 0, 0]}]}})");
  Settle();
  int most = 0;
  for (int frame = 0; frame < 120; ++frame) {
    camera->Self().SetPosition({0.5f * static_cast<float>(frame), 0, -10});
    Step();
    Drawing::Capture();
    // Keeps the costliest frame: a total would hide one frame that redraws the shadows in one go.
    most = std::max(most, Drawing::Stats().triangles);
  }
  EXPECT_THAT(most, testing::AllOf(testing::Gt(1000), testing::Lt(7000)));
  // The camera has stopped at x 59.5. One ball hangs at x 60 with radius 1.5, so 60 is shaded, and
  // 62 falls in the gap before the next ball at 64.
  EXPECT_THAT(Seen(60, 0), Shows(kBlack));
  EXPECT_THAT(Seen(62, 0), Shows(kRed));
}

}  // namespace
}  // namespace Korvan
