/*
 * Checks the geometry made from part descriptions by its volume and bounds, without drawing
 * anything. Shape builds an object from the text of one part and hands out its mesh data, which
 * Volume or the bounds checks then measure.
 */
#include "engine/render/mesh_renderer.h"
#include "render_test.h"

namespace Korvan {
namespace {

class MeshTest : public RenderTest {
 protected:
  // The reference leads into the mesh of the object built here, so it is good for as long as that
  // object keeps its mesh.
  static const MeshData& Shape(const std::string& part) {
    return Build("{name: Shape, MeshRenderer: {mesh: {parts: [" + part + "]}}}")
        ->Get<MeshRenderer>()
        ->mesh->Data();
  }

  // Only right for a closed surface whose triangles all face outwards.
  static float Volume(const MeshData& mesh, Vec3 from) {
    // Adds up signed tetrahedra between the point and each triangle. Parts outside the shape
    // cancel out, so for a closed surface the point does not matter.
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
      const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]].position - from; };
      const Vec3 area = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
      // The stored normal must not point against the side given by the winding.
      EXPECT_GE(glm::dot(area, mesh.vertices[mesh.indices[i]].normal), 0);
      volume += glm::dot(corner(0), area) / 6;
    }
    return volume;
  }
};

TEST_F(MeshTest, ShapesAreClosedAndFaceOutwards) {
  // The sizes are worked out by hand. Taper 0 makes a pyramid, a third of the box: 2. Mirroring in
  // X and Z makes four boxes of volume 2, and their negative scale would turn faces inwards if the
  // winding were not corrected. The last outline runs clockwise, repeats its first point and has a
  // point on a straight edge.
  const std::pair<std::string, float> cases[] = {
      {"{box: [1, 2, 3]}", 6},
      {"{box: [1, 2, 3], taper: 0, axis: Z}", 2},
      {"{box: 2, bevel: 0.5}", 17 / 3.f},
      {"{box: 1, scale: [-1, 2, 1], at: [3, 0, 3], mirror: XZ}", 8},
      {"{box: 1, at: [2, 0, 0], copies: 2, step: [0, 2, 0], ring: 3}", 6},
      {"{wedge: [1, 2, 3]}", 3},
      {"{roof: [1, 2, 3]}", 3},
      {"{cylinder: [1, 2], sides: 128, axis: X}", 2 * kPi},
      {"{cone: [1, 3], sides: 128, axis: Z}", kPi},
      {"{sphere: [1, 1, 0.75], sides: 128, smooth: true}", kPi},
      {"{capsule: [1, 3], sides: 128}", 7 * kPi / 3},
      {"{lathe: [[1, 1], [1, 0]], sides: 4}", 2},
      {"{extrude: [[0, 0], [3, 0], [3, 2], [2, 2], [2, 1], [1, 1], [1, 2], [0, 2]], depth: 2}", 10},
      {"{extrude: [[0, 2], [1, 2], [1, 1], [2, 1], [2, 0], [1, 0], [0, 0], [0, 2]], depth: 1, axis: X}", 3},
  };
  for (const auto& [part, volume] : cases) {
    SCOPED_TRACE(part);
    // Seen from this odd point a missing face changes the sum; from the origin, a face in a plane
    // through it would add nothing and go unnoticed.
    EXPECT_NEAR(Volume(Shape(part), {5, -7, 11}), volume, 0.01f);
  }
}

TEST_F(MeshTest, PartsStandWhereTheyAreDescribed) {
  // In the first case the turn makes the 4 m side upright, and "on" sets its underside at y 1, so
  // it ends at 5.
  const std::tuple<std::string, Vec3, Vec3> cases[] = {
      {"{box: [1, 2, 4], turn: [90, 0, 0], on: [0, 1, 0]}", {-0.5f, 1, -1}, {0.5f, 5, 1}},
      {"{extrude: [[0, 0], [3, 0], [0, 2]], depth: 1, axis: X}", {-0.5f, 0, 0}, {0.5f, 2, 3}},
      {"{quad: [2, 4], axis: Y}", {-1, 0, -2}, {1, 0, 2}},
      {"{turn: [0, 90, 0], parts: [{box: 2, at: [0, 0, 5]}]}", {4, -1, -1}, {6, 1, 1}},
  };
  for (const auto& [part, min, max] : cases) {
    SCOPED_TRACE(part);
    const Bounds bounds = Shape(part).bounds;
    EXPECT_THAT(bounds.min, IsNear(min));
    EXPECT_THAT(bounds.max, IsNear(max));
  }
}

TEST_F(MeshTest, JointedPartsFollowTheirJointsAndMirrorToTheOtherSide) {
  const Ref<Object> figure = Build(R"(
    name: Figure
    MeshRenderer: {mesh: {parts: [{box: 2, at: [1, 0, 0], joint: ArmRight, mirror: X}]}}
    children: [{name: ArmLeft, position: [-5, 0, 0]}, {name: ArmRight, position: [5, 0, 0]}])");
  // The mirrored box must hang on ArmLeft, although the part names ArmRight. It then spans x -7 to
  // -5 and y 9 to 11, while the original stays at x 5 to 7.
  figure->FindChild("ArmLeft")->SetLocalPosition({-5, 10, 0});
  const Bounds bounds = figure->Get<MeshRenderer>()->WorldBounds();
  EXPECT_THAT(bounds.min, IsNear(Vec3(-7, -1, -1)));
  EXPECT_THAT(bounds.max, IsNear(Vec3(7, 11, 1)));
}

}  // namespace
}  // namespace Korvan
