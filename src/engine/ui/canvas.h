#pragma once

#include <memory>

#include "engine/ui/rect.h"

namespace Korvan {

// The root of a tree of UI. On the screen it fills the window and is at least 1280 by 720 units, one side
// growing with the window's shape. With `world` it stands in the scene, as large as its Rect and scale say,
// and takes no input.
class Canvas : public Component {
 public:
  static constexpr Vec2 kReferenceSize{1280, 720};

  Canvas();
  ~Canvas() override;
  static void Describe(Type<Canvas>& type);

  // Higher ones cover lower ones; among equals, the later in the scene does.
  int Order() const { return order; }
  void SetOrder(int value);
  bool IsInWorld() const { return world; }
  bool IsBillboard() const { return billboard; }
  // Pixels a unit, on every screen canvas.
  static float ScaleFactor();

  Ui::Tree& Tree() const { return *tree; }
  void LayOut();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void FillScreen();

  int order = 0;
  bool world = false;
  // In the world: always faces the camera.
  bool billboard = true;
  Vec2 screen{0};
  std::unique_ptr<Ui::Tree> tree;
};

namespace Ui {

// Settles every rectangle now, in place of after this frame's late update.
void LayOut();
// The enabled canvases, back to front.
const std::vector<Ref<Canvas>>& Canvases();

}  // namespace Ui
}  // namespace Korvan
