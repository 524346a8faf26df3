#pragma once

#include <array>
#include <optional>

#include "engine/ui/element.h"

namespace Korvan {

// An object's rectangle inside its parent's; see docs/ui.md for how content writes one. Every object below a
// canvas gets one. The object's local position is the pivot's, and setting either moves the other.
class Rect : public Element {
 public:
  static void Describe(Type<Rect>& type);
  static Ref<Rect> Of(const Ref<Object>& object) { return object->GetOrAdd<Rect>(); }

  Vec2 AnchorMin() const { return frame.anchorMin; }
  Vec2 AnchorMax() const { return frame.anchorMax; }
  Vec2 Pivot() const { return frame.pivot; }
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 value);
  // From the anchors to the pivot. In a layout, from the parent's top left corner.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 value);
  // The size less the distance between the anchors. Setting an axis ends its fitting.
  Vec2 SizeDelta() const { return frame.sizeDelta; }
  void SetSizeDelta(Vec2 value);
  // From the lower anchor to the bottom left corner, and from the upper to the top right.
  Vec2 OffsetMin() const;
  Vec2 OffsetMax() const;
  void SetOffsetMin(Vec2 value);
  void SetOffsetMax(Vec2 value);

  // What a layout or fitting decides is as of the last frame; see Ui::LayOut.
  Vec2 Size() const;
  void SetSize(Vec2 value);
  // Around the pivot.
  Box2 LocalBox() const;
  // Bottom left, top left, top right, bottom right. On a screen canvas these are pixels.
  std::array<Vec3, 4> WorldCorners() const;
  Vec2 ToLocal(Vec2 screenPoint) const;
  bool Contains(Vec2 screenPoint) const { return LocalBox().Contains(ToLocal(screenPoint)); }

  void AfterLoad() override;

 private:
  friend class Canvas;
  friend class Ui::Tree;

  // What the authored fields come to. It is a field itself so that a copy keeps what code has changed.
  struct Frame {
    Vec2 anchorMin{0}, anchorMax{1}, pivot{0.5f}, position{0}, sizeDelta{0};
    // The local position that this component last gave its object.
    Vec2 placedAt{0};
    Extents extents;
    bool resolved = false;
    KORVAN_FIELDS(anchorMin, anchorMax, pivot, position, sizeDelta, placedAt, extents, resolved)
  };

  void ResolveAxis(int axis);
  Box2 ParentBox() const;
  Vec2 AnchorPoint(const Box2& parent) const;
  Vec2 Position(const Box2& parent) const;
  void Reframe(Vec2 position, Vec2 sizeDelta);
  void PlaceObject(Vec2 position);

  std::optional<Anchor> at;
  Extents size;
  Extent width, height;
  Edges margin;
  Vec2 offset{0};
  std::optional<Vec2> pivot;
  Vec2 min{0}, max{1e6f};
  float grow = 1;
  Frame frame;

  // The size, while a layout or the screen decides it.
  std::optional<Vec2> imposed;
};

}  // namespace Korvan
