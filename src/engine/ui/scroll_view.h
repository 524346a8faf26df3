#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/rect.h"

namespace Korvan {

// Moves `content` inside its parent, which has a Mask, by drag and wheel.
class ScrollView : public Element, public DragHandler {
 public:
  static void Describe(Type<ScrollView>& type);

  // (0, 0) shows the content's bottom left and (1, 1) its top right.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 value);
  void SetHorizontalPosition(float x) { SetNormalizedPosition({x, NormalizedPosition().y}); }
  void SetVerticalPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }

  Ref<Rect> content;
  // With the normalised position, whenever the content has moved.
  Event<Vec2> onValueChanged;

  void Update() override;
  void OnDisable() override;

 private:
  void AfterLayout() override;
  void OnPointerDown(const PointerEvent&) override { velocity = {}; }
  bool OnWheel(Vec2 notches) override;
  bool TakesDrag(const PointerEvent& event) const override;
  void OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent&) override { dragging = false; }

  Ref<Rect> Viewport() const;
  Vec2 Range() const;
  Vec2 Hidden() const;
  Vec2 Progress() const;
  void MoveBy(Vec2 units);
  void PlaceBar();

  bool horizontal = false;
  bool vertical = true;
  // Slides along its parent, and hides when everything shows.
  Ref<Rect> bar;
  bool dragging = false;
  Vec2 dragged{0}, velocity{0}, reportedAt{0};
};

// Shows a list's `waiting` object while it is told to wait, and else its `empty` one when it has no rows.
class ListStates : public Element {
 public:
  static void Describe(Type<ListStates>& type);

  void SetWaiting(bool value) { Change(waiting, value); }

 private:
  void AfterLayout() override;

  bool waiting = false;
  Ref<Object> rows, whenEmpty, whenWaiting;
};

}  // namespace Korvan
