/*
 * Lays out, hit-tests and paints the objects of one canvas. Update gathers them depth first into a
 * flat array, solves widths and then heights, places each node from its parent and lets the
 * elements react, repeating while that changes something. Since parents come before children and
 * later nodes are drawn in front, placing and painting run forwards, while the searches for the
 * frontmost node run backwards.
 */
#include "engine/ui/tree.h"

#include <algorithm>

#include "engine/core/fault.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/painter.h"

namespace Korvan::Ui {
namespace {

// A scroll view clamps its content, which moves its bar, which settles.
constexpr int kMostRounds = 4;

// Tells this canvas's changes from the rest of the scene's, far more cheaply than collecting it again.
void Mix(const Object& object, std::uint64_t& hash) {
  const auto add = [&](std::uint64_t value) { hash = (hash ^ (hash >> 29) ^ value) * 0x9E3779B97F4A7C15; };
  add(object.Id());
  for (const auto& component : object.Components()) {
    if (component->IsActiveAndEnabled()) add(component->Id());
  }
  for (const Ref<Object>& child : object.Children()) {
    if (child->IsActive()) Mix(*child, hash);
  }
  // Marks the end of an object's children. Without it, C beside B and C inside B would hash alike.
  add(0);
}

std::uint64_t Fingerprint(const Object& root) {
  std::uint64_t hash = 1;
  Mix(root, hash);
  return hash;
}

}  // namespace

void Tree::Update(Canvas& canvas, const Affine& placement, const Box2& clip) {
  // An AfterLayout may destroy the canvas, so this is tested before `elements` is touched again.
  const Ref<Canvas> alive = canvas;
  for (int round = 0;; ++round) {
    FollowHierarchy(canvas);
    if (!stale && !AnythingMoved()) return;
    // Cleared before the work, so that an Invalidate from AfterLayout leads to another round.
    stale = false;
    ++version;

    Solve(0);
    // Heights come second because they can depend on widths, as with wrapped text.
    Solve(1);
    nodes.front().transform = placement;
    nodes.front().clip = clip;
    for (Node& node : nodes) Place(node);

    // Rounds 0 to 4 lay out, but the last skips AfterLayout, so that no reaction is left without a
    // layout.
    if (round == kMostRounds) return;
    for (std::size_t i = 0; alive && i < elements.size(); ++i) {
      // The index and the copied Ref hold up even if a callback has the list rebuilt.
      if (const Ref<Element> element = elements[i]) Faults::Guard(element, [&] { element->AfterLayout(); });
    }
    if (!alive) return;
  }
}

void Tree::FollowHierarchy(Canvas& canvas) {
  // The version counts changes in the whole world, so a new one only leads to the fingerprint,
  // which tells whether this canvas is concerned.
  if (!nodes.empty() && hierarchyVersion == World::HierarchyVersion()) return;
  if (fingerprint != Fingerprint(canvas.Self())) {
    // What is hidden now may change without costing a layout.
    for (const Ref<Element>& element : elements) {
      // An element that has moved may already belong to another canvas's tree, which must keep it.
      if (element && element->canvas.Get() == &canvas) element->canvas = nullptr;
    }
    nodes.clear();
    graphics.clear();
    elements.clear();
    Collect(canvas, canvas.Self(), -1);
    fingerprint = Fingerprint(canvas.Self());
    stale = true;
  }
  hierarchyVersion = World::HierarchyVersion();
}

void Tree::Collect(Canvas& canvas, Object& object, int parent) {
  Node node{.object = &object, .rect = Rect::Of(object).Get(), .parent = parent};
  node.firstGraphic = static_cast<int>(graphics.size());
  node.inLayout = parent >= 0 && nodes[parent].layout && !node.rect->at;
  for (const auto& component : object.Components()) {
    if (!component->IsActiveAndEnabled()) continue;
    if (const auto* handler = dynamic_cast<PointerHandler*>(component.get())) {
      node.handlesPointer |= handler->HandlesPointer();
    }
    auto* element = dynamic_cast<Element*>(component.get());
    if (!element) continue;
    element->canvas = canvas;
    elements.emplace_back(element);
    if (element == node.rect) continue;
    // A node's graphics are added before its children's, so they form one unbroken slice.
    if (auto* graphic = dynamic_cast<Graphic*>(element)) {
      graphics.push_back(graphic);
      ++node.graphicCount;
      continue;
    }
    if (auto* layout = dynamic_cast<Layout*>(element)) node.layout = layout;
    if (auto* control = dynamic_cast<Control*>(element)) node.control = control;
    if (auto* group = dynamic_cast<Group*>(element)) node.group = group;
    node.masks |= dynamic_cast<Mask*>(element) != nullptr;
  }

  const int index = static_cast<int>(nodes.size());
  nodes.push_back(node);
  for (const Ref<Object>& child : object.Children()) {
    // A nested canvas is left to its own tree.
    if (child->IsActive() && !child->Get<Canvas>()) Collect(canvas, *child, index);
  }
  // Goes by index because the recursion may have moved the array.
  nodes[index].end = static_cast<int>(nodes.size());
}

bool Tree::AnythingMoved() const {
  // Compares with what Place recorded, to catch objects moved directly. The root is left out, as
  // Update sets its placement; the array must not be empty.
  return std::any_of(nodes.begin() + 1, nodes.end(), [](const Node& node) {
    return node.position != node.object->LocalPosition() || node.scale != node.object->LocalScale() ||
           node.rotation != node.object->LocalRotation();
  });
}

void Tree::Place(Node& node) {
  static const Node kNothingAbove;
  const Node& parent = node.parent < 0 ? kNothingAbove : nodes[node.parent];
  Rect& rect = *node.rect;
  // A width of 100 with its pivot at 0.25 spans -25 to 75.
  node.box = {-node.size * rect.Pivot(), node.size * (1.f - rect.Pivot())};

  if (node.parent >= 0) {
    if (node.inLayout) {
      rect.imposed = node.size;
      // Subtracting the box's minimum puts the bottom left, and not the pivot, at the corner that
      // the layout chose.
      rect.PlaceObject(parent.box.min + node.corner - node.box.min + rect.offset);
    } else {
      rect.imposed.reset();
      rect.frame.position = rect.Position(parent.box);
      rect.PlaceObject(rect.AnchorPoint(parent.box) + rect.frame.position);
    }
    node.position = node.object->LocalPosition();
    node.rotation = node.object->LocalRotation();
    node.scale = node.object->LocalScale();
    node.transform = parent.transform * Affine{Vec2(node.rotation * kRight) * node.scale.x,
                                               Vec2(node.rotation * kUp) * node.scale.y, Vec2(node.position)};
    // A mask clips its descendants, not its own node.
    node.clip = parent.masks ? parent.VisibleBox() : parent.clip;
  }

  node.alpha = parent.alpha * (node.group ? node.group->Alpha() : 1);
  node.blocks = parent.blocks && (!node.group || node.group->Blocks());
  node.interactable = parent.interactable && (!node.group || node.group->Interactable());
  // Without a control of its own a node takes its parent's look, so a label follows its button.
  node.look = node.control ? node.control->CurrentLook(node.interactable) : parent.look;
}

int Tree::HitTest(Vec2 point) const {
  for (int index = static_cast<int>(nodes.size()) - 1; index >= 0; --index) {
    const Node& node = nodes[index];
    // The clip is in the canvas's space, but the box is around the pivot, so the point is carried
    // back for the last test.
    if (!node.blocks || !node.clip.Contains(point)) continue;
    if (!node.handlesPointer && std::ranges::none_of(Graphics(node), &Graphic::Blocks)) continue;
    if (node.box.Contains(node.transform.Undo(point))) return index;
  }
  return -1;
}

int Tree::LastOpaque(const Box2& area) const {
  for (int index = static_cast<int>(nodes.size()) - 1; index >= 0; --index) {
    const Node& node = nodes[index];
    // A turned node may not fill its upright bounds, so it can't be relied on to cover the area.
    if (node.alpha < 1 || node.look == Control::Look::Disabled || node.transform.x.y != 0) continue;
    // The margin forgives rounding at the edges.
    if (!node.VisibleBox().Grown(0.1f).Contains(area)) continue;
    if (std::ranges::any_of(Graphics(node), [](const Graphic* graphic) { return graphic->IsOpaque(); }))
      return index;
  }
  return -1;
}

void Tree::Paint(Painter& painter, int first) const {
  for (const Node& node : Nodes().subspan(first)) {
    if (node.graphicCount == 0 || !painter.Enter(node)) continue;
    for (Graphic* graphic : Graphics(node)) graphic->Paint(painter, node.box);
  }
}

}  // namespace Korvan::Ui
