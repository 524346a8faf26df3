/*
 * Registers the UI's components and ties its input, layout and drawing to the frame; call it once,
 * as a further call would add the hooks again.
 */
#include "engine/ui/module.h"

#include "engine/core/world.h"
#include "engine/ui/dispatcher.h"
#include "engine/ui/presenter.h"
#include "engine/ui/tree.h"
#include "engine/ui/ui.h"

namespace Korvan {

void InstallUi() {
  Register<Canvas, Rect, Row, Column, Grid, Group, Mask>();
  Register<Image, RawImage, Text, Icon>();
  Register<Button, Toggle, Tabs, Slider, Dropdown, InputField, ScrollView, ListStates, PointerEvents>();
  Register<UiWindow, Spinner>();

  // Static, so that it outlives this call and the lambdas can use it without a capture.
  static Ui::Presenter presenter;
  const Owner forever = Owner::Forever();
  World::At(World::Phase::Interact).Add(forever, [] { Ui::Dispatcher::Get().Update(); });
  World::At(World::Phase::Layout).Add(forever, Ui::LayOut);
  Drawing::inCamera.Add(forever, [](const CameraPass& pass) { presenter.DrawWorld(pass); });
  Drawing::overlay.Add(forever, [] { presenter.DrawScreen(); });
  Drawing::overlayIsOpaque.Connect([] {
    Ui::LayOut();
    return static_cast<bool>(Ui::Backmost());
  });
  // Emptied here, since a static would otherwise keep what it holds until after main returns.
  World::At(World::QuitStage::ReleaseResources).Add(forever, [] { presenter = {}; });
}

}  // namespace Korvan
