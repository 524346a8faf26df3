/*
 * Collects the triangles of colliders that have no body, in world space, as a flat list with three
 * corners to a triangle. Concave shapes list their own triangles, while convex ones are rebuilt as
 * a hull around points on their surface. Both feed the same callback, whose pose must be set
 * before each shape.
 */
#include <LinearMath/btConvexHullComputer.h>

#include "engine/physics/simulation.h"

namespace Korvan::Physics {
namespace {

// A polyhedron's corners, or four rings of points on a round shape.
std::vector<btVector3> SurfacePoints(const btConvexShape& shape) {
  std::vector<btVector3> points;
  if (shape.isPolyhedral()) {
    const auto& polyhedron = static_cast<const btPolyhedralConvexShape&>(shape);
    for (int i = 0; i < polyhedron.getNumVertices(); ++i) polyhedron.getVertex(i, points.emplace_back());
    return points;
  }
  // Each direction gives the furthest point of the shape that way. On an upright cylinder a rise
  // of 0.01 picks the top rim and -0.01 the bottom one; on a capsule 3.0 adds a ring higher on the
  // cap.
  for (const btScalar rise : {-3.0, -0.01, 0.01, 3.0}) {
    for (int i = 0; i < 8; ++i) {
      points.push_back(
          shape.localGetSupportingVertex({btCos(i * SIMD_PI / 4), rise, btSin(i * SIMD_PI / 4)}));
    }
  }
  return points;
}

void Triangulate(const btConvexShape& shape, btTriangleCallback& sink) {
  const std::vector<btVector3> points = SurfacePoints(shape);
  btConvexHullComputer hull;
  hull.compute(&points[0].x(), sizeof(btVector3), static_cast<int>(points.size()), 0, 0);
  const auto corner = [&](int vertex) { return points[hull.original_vertex_index[vertex]]; };
  for (int face = 0; face < hull.faces.size(); ++face) {
    const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[face]];
    const int start = first->getSourceVertex();
    // Cuts the face into a fan around its first corner. For A, B, C, D the edge from B to C gives
    // ABC, the one from C to D gives ACD, and the one back to A ends the loop.
    for (auto* edge = first->getNextEdgeOfFace(); edge->getTargetVertex() != start;
         edge = edge->getNextEdgeOfFace()) {
      btVector3 corners[] = {corner(start), corner(edge->getSourceVertex()), corner(edge->getTargetVertex())};
      sink.processTriangle(corners, 0, 0);
    }
  }
}

struct WorldTriangles : btTriangleCallback {
  void processTriangle(btVector3* triangle, int, int) override {
    for (int i = 0; i < 3; ++i) corners.push_back(FromBullet(pose * triangle[i]));
  }

  btTransform pose;
  std::vector<Vec3> corners;
};

}  // namespace

std::vector<Vec3> StaticTriangles(LayerMask layers) {
  WorldTriangles triangles;
  const btVector3 far(kUnlimited, kUnlimited, kUnlimited);
  for (const ColliderProxy* proxy : Simulation::Get().AllCurrent()) {
    if (proxy->collider.Body() || !proxy->Passes({layers})) continue;
    triangles.pose = proxy->getWorldTransform();
    if (proxy->shape->isConvex()) {
      Triangulate(static_cast<const btConvexShape&>(*proxy->shape), triangles);
    } else {
      static_cast<const btConcaveShape&>(*proxy->shape).processAllTriangles(&triangles, -far, far);
    }
  }
  // A member of a local is not moved by itself on return, so without this the list would be
  // copied.
  return std::move(triangles.corners);
}

}  // namespace Korvan::Physics
