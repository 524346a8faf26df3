/*
 * Gives UI tests a 1280 by 720 screen, a canvas and simulated input. Show builds objects on a
 * canvas and steps the world once so that they are laid out; Named, On and Pixels then look them
 * up by name. Touches and keys go through Do, which steps after each, so results can be checked
 * straight after a call.
 */
#pragma once

#include "engine/audio/module.h"
#include "engine/input/inject.h"
#include "engine/input/module.h"
#include "engine/render/graphics.h"
#include "engine/render/module.h"
#include "engine/ui/inspect.h"
#include "engine/ui/module.h"
#include "engine/ui/ui.h"
#include "support/world_test.h"

namespace Korvan {

class UiTest : public WorldTest {
 protected:
  UiTest() {
    // Installing is done once for the whole program, so input and screen size, which an earlier
    // test may have changed, are set anew for each test.
    for (const auto install : {InstallInput, InstallRender, InstallAudio, InstallUi}) InstallOnce(install);
    Input::Reset();
    Screen::SetSize(1280, 720);
  }

  // Shows a YAML list of objects on a canvas.
  void Show(std::string_view objects) {
    // The member now refers to the new canvas, so later lookups by name search only what was shown
    // last.
    canvas = Build("use: ui/canvas");
    BuildFromText(objects, canvas);
    Step();
  }

  Ref<Object> Named(std::string_view name) const { return canvas->FindDescendant(name); }
  template <class T>
  Ref<T> On(std::string_view name) const {
    return Named(name)->Get<T>();
  }

  // Left, bottom, right and top, in whole pixels.
  std::vector<int> Pixels(std::string_view name) const {
    const auto corners = On<Rect>(name)->WorldCorners();
    return {RoundToInt(corners[0].x), RoundToInt(corners[0].y), RoundToInt(corners[2].x),
            RoundToInt(corners[2].y)};
  }

  static void Do(Input::Happening happening) {
    Input::Inject(std::move(happening));
    Step();
  }
  static void Touch(int finger, Vec2 point, bool down) { Do(Input::Touch{finger, Ui::FlipY(point), down}); }
  static void Tap(Vec2 point) {
    // Down and up reach the UI in separate steps, as with a real finger.
    Touch(0, point, true);
    Touch(0, point, false);
  }
  static void Tap(std::string_view target) { Tap(Ui::TapPoint(target)); }
  static void Press(Key key) {
    Do(Input::KeyChange{key, true});
    Do(Input::KeyChange{key, false});
  }

  Ref<Object> canvas;
};

}  // namespace Korvan
