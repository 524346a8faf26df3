#pragma once

#include <span>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect.h"

namespace Korvan::Ui {

// An active object below a canvas. Its pointers hold until the hierarchy next changes.
struct Node {
  Object* object = nullptr;
  Rect* rect = nullptr;
  Layout* layout = nullptr;
  Control* control = nullptr;
  Group* group = nullptr;
  int parent = -1;
  // One past its last descendant, so also its next sibling.
  int end = 0;
  int firstGraphic = 0, graphicCount = 0;
  bool masks = false;
  bool handlesPointer = false;
  bool inLayout = false;

  Need need;
  Vec2 size{0};
  // In a layout: from the parent's bottom left to its own.
  Vec2 corner{0};

  // Around the pivot, and from there to the screen's pixels or a world canvas's units.
  Box2 box;
  Affine transform;
  Box2 clip;
  float alpha = 1;
  Control::Look look = Control::Look::Normal;
  bool interactable = true;
  bool blocks = true;

  // The object's placement when the above was worked out.
  Vec3 position{0}, scale{1};
  Quat rotation{1, 0, 0, 0};

  Box2 VisibleBox() const { return transform(box).Intersection(clip); }
};

// A canvas's objects in drawing order, kept flat so that layout is a few passes over one array.
class Tree {
 public:
  // Changes whenever any tree has.
  static inline std::uint64_t version = 1;

  void Invalidate() { stale = true; }
  // Does next to nothing unless something has changed.
  void Update(Canvas& canvas, const Affine& placement, const Box2& clip);

  std::span<const Node> Nodes() const { return nodes; }
  std::span<Graphic* const> Graphics(const Node& node) const {
    return std::span(graphics).subspan(node.firstGraphic, node.graphicCount);
  }
  // The frontmost node that stops the pointer there, or -1.
  int HitTest(Vec2 point) const;
  // The frontmost node that hides everything behind it in `area`, or -1.
  int LastOpaque(const Box2& area) const;
  void Paint(Painter& painter, int first = 0) const;

 private:
  void FollowHierarchy(Canvas& canvas);
  void Collect(Canvas& canvas, Object& object, int parent);
  bool AnythingMoved() const;
  void Place(Node& node);

  // These are in layout.cpp.
  template <class Visit>
  void ForChildren(const Node& node, Visit visit);
  template <class Visit>
  void ForLaidOut(const Node& node, Visit visit);
  void Solve(int axis);
  void Measure(Node& node, int axis);
  Need MeasureLayout(const Node& node, int axis);
  void ArrangeFree(Node& node, const Node* parent, int axis);
  void ArrangeAlong(const Node& node, int axis);
  void ArrangeAcross(const Node& node, int axis);
  void ArrangeCells(const Node& node, int axis);
  glm::ivec2 CountCells(const Node& node, float width);
  static bool RunsAlong(const Layout& layout, int axis);

  std::vector<Node> nodes;
  std::vector<Graphic*> graphics;
  std::vector<Ref<Element>> elements;
  std::uint64_t hierarchyVersion = 0;
  std::uint64_t fingerprint = 0;
  bool stale = true;
};

// A node among all the canvases' nodes. Greater is further in front.
struct Depth {
  int canvas = -1, node = -1;

  explicit operator bool() const { return node >= 0; }
  const Node& GetNode() const;
  auto operator<=>(const Depth&) const = default;
};

// These read the screen canvases as last laid out.
Depth HitDepth(Vec2 screenPoint);
// Nothing behind this node shows.
Depth Backmost();

}  // namespace Korvan::Ui
