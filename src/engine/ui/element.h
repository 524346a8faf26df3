#pragma once

#include "engine/core/component.h"
#include "engine/ui/geometry.h"

namespace Korvan {

class Canvas;

namespace Ui {
class Painter;
class Tree;
}  // namespace Ui

// The base of every component that a canvas lays out or draws. A canvas works only after a change.
class Element : public Component {
 protected:
  void Changed() const;
  template <class T>
  void Change(T& field, const std::type_identity_t<T>& value) {
    if (field == value) return;
    field = value;
    Changed();
  }

  // Once every rectangle of the canvas is known. A change made here is laid out in the same frame.
  virtual void AfterLayout() {}

 private:
  friend class Ui::Tree;
  Ref<Canvas> canvas;
};

// Something drawn in its object's rectangle: after its parent and its earlier siblings.
class Graphic : public Element {
 public:
  static void Describe(Type<Graphic>& type);

  Color GetColor() const { return color; }
  void SetColor(Color value) { Change(color, value); }
  void SetAlpha(float alpha) { SetColor(color.WithAlpha(alpha)); }
  // Whether it stops the pointer from reaching what lies behind. Pictures do, texts and icons don't.
  bool Blocks() const { return blocks; }
  void SetBlocks(bool value) { blocks = value; }

 protected:
  friend class Ui::Tree;
  // `width` is settled by the time the height is asked for.
  virtual Need Measure(int /*axis*/, float /*width*/) { return {}; }
  virtual bool IsOpaque() const { return false; }
  virtual void Paint(Ui::Painter& painter, const Box2& box) = 0;

  Color color;
  bool blocks = true;
};

// Fades, disables or lets the pointer through everything below it. Groups nest.
class Group : public Element {
 public:
  static void Describe(Type<Group>& type);

  float Alpha() const { return alpha; }
  void SetAlpha(float value) { Change(alpha, Clamp01(value)); }
  bool Interactable() const { return interactable; }
  void SetInteractable(bool value) { Change(interactable, value); }
  bool Blocks() const { return blocks; }
  void SetBlocks(bool value) { Change(blocks, value); }

 private:
  float alpha = 1;
  bool interactable = true;
  bool blocks = true;
};

// Cuts its children off at its rectangle, for the eye and for the pointer.
class Mask : public Element {};

}  // namespace Korvan
