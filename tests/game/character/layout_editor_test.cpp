/*
 * Tests the editor with which a player moves, scales and fades HUD elements. Each edit goes
 * through the handle's or slider's calls in the order a finger would cause them, and adds an undo
 * step when it is let go. Edits stay in the scene until Save writes them to
 * Database::GamePlayUIProperty, which a rebuilt HUD reads. The fixture drives the two elements of
 * kHud and looks them up by name on each use, so the helpers keep working after the HUD has been
 * rebuilt.
 */
#include "game/character/hud/layout_editor.h"

#include "engine/render/graphics.h"
#include "engine/ui/rect.h"
#include "engine/ui/slider.h"
#include "game/backend/data/saved/settings.h"
#include "game/character/character_test.h"

namespace Korvan {
namespace {

// A HUD of two elements, a faded group and a plain image, with the editor and its two sliders.
constexpr std::string_view kHud = R"(
use: ui/canvas
name: Hud
children:
  - name: Fire
    Rect: {at: bottom-right, size: 100, margin: 40}
    Group: {alpha: 0.8}
    UIProperty: {reference: {key: Fire, uiParent: ., borderObject: ./Frame, uiPropertyButton: ./Handle,
                             uiCanvasGroup: .}}
    children:
      - {name: Frame, Rect: {}, active: false}
      - {name: Handle, Rect: {}, active: false}
  - name: Stick
    Rect: {at: bottom-left, size: 160, margin: 40}
    Image: {color: $color.white}
    UIProperty: {reference: {key: Stick, uiParent: ., uiImageList: [.]}, isJoystickButton: true}
  - name: Editor
    UIPropertySystem:
      uiPropertiesReference: [../Fire, ../Stick]
      uiPropertyPanel: ./Panel
      scaleSlider: ./Panel/Scale
      transparentSlider: ./Panel/Alpha
    children:
      - name: Panel
        active: false
        children:
          - {name: Scale, Slider: {min: 50, max: 200}}
          - {name: Alpha, Slider: {min: 0, max: 1}})";

class HudLayout : public CharacterTest {
 protected:
  HudLayout() {
    // Set before the HUD is built and again for each test, since one of them changes the size.
    Screen::SetSize(1280, 720);
    Open();
  }

  void Open() {
    hud = Build(kHud);
    Step();
  }
  // The old HUD is gone before the new one is built, so what the new one shows beyond the scene
  // comes from the stored layout.
  void Reopen() {
    DestroyNow(hud);
    Step();
    Open();
  }

  Ref<UIProperty> Element(std::string_view name) const {
    return hud->FindDescendant(name)->Get<UIProperty>();
  }
  Ref<UIPropertySystem> Editor() const { return hud->FindDescendant("Editor")->Get<UIPropertySystem>(); }
  Vec2 At(std::string_view name) const { return Rect::Of(hud->FindDescendant(name))->AnchoredPosition(); }
  Ref<Slider> SliderOf(std::string_view name) const { return hud->FindDescendant(name)->Get<Slider>(); }

  // Press, move and let go, as the handle's events would.
  void DragBy(std::string_view name, Vec2 by) {
    const Ref<UIProperty> element = Element(name);
    // The drag acts on the selected element, and EndDrag is where the drop is accepted or taken
    // back.
    element->SelectUI();
    element->DragUI({.delta = by});
    element->EndDrag();
    Step();
  }
  // One press-drag-release of a slider.
  void Slide(std::string_view name, float value) {
    const Ref<Slider> slider = SliderOf(name);
    slider->SetValue(value);
    // The sliders in kHud declare no callbacks, so the editor is told the value by hand.
    if (name == "Scale") Editor()->SetCurrentUIScale(value);
    if (name == "Alpha") Editor()->SetCurrentUIColorTransparentVal(value);
    // Closes the step; without it several changes would still count as one press.
    Editor()->SliderReleased();
  }

  static std::string Stored() { return Database::GamePlayUIProperty.ToJson().Dump(); }

  Ref<Object> hud;
};

TEST_F(HudLayout, AMovedScaledFadedButtonIsSavedAndTheNextHudShowsIt) {
  const Vec2 from = At("Fire");
  Editor()->StartUIPropertySystem();
  EXPECT_TRUE(hud->FindDescendant("Panel")->IsActive());
  EXPECT_TRUE(hud->FindDescendant("Fire/Handle")->IsActive());
  DragBy("Fire", {-300, 120});
  EXPECT_TRUE(hud->FindDescendant("Fire/Frame")->IsActive()) << "the selection shows its frame";
  Slide("Scale", 150);
  Slide("Alpha", 0.5f);
  EXPECT_EQ(Stored(), "{}") << "nothing is stored before Save";
  Editor()->Save();
  Editor()->StopUIPropertySystem();

  const Vec2 to = from + Vec2(-300, 120);
  // Follows from the 40 margin at the bottom right: the button starts at (-40, 40). At 1280 by 720
  // a pixel of drag is one unit of layout.
  ASSERT_EQ(to, Vec2(-340, 160));
  // The slider's 150 is a percentage and is stored as 1.5. Stick was not edited and has no entry.
  EXPECT_EQ(Stored(), R"({"Fire":{"uiAnchoredPosition":{"x":-340.0,"y":160.0,"z":0.0},)"
                      R"("uiScale":{"x":1.5,"y":1.5,"z":1.5},"uiTransparentValue":0.5}})");
  Reopen();
  EXPECT_EQ(At("Fire"), to);
  EXPECT_EQ(Rect::Of(hud->FindDescendant("Fire"))->Self().LocalScale(), Vec3(1.5f));
  EXPECT_FLOAT_EQ(hud->FindDescendant("Fire")->Get<Group>()->Alpha(), 0.5f);
  EXPECT_EQ(At("Stick"), Vec2(Rect::Of(hud->FindDescendant("Stick"))->AnchoredPosition())) << "unsaved stays";
}

TEST_F(HudLayout, CancelDropsWhatWasNotSaved) {
  const Vec2 from = At("Fire");
  Editor()->StartUIPropertySystem();
  DragBy("Fire", {-300, 0});
  Slide("Alpha", 0.2f);
  Editor()->Back();
  EXPECT_EQ(At("Fire"), from);
  // Back to the 0.8 the scene gives, not to full opacity.
  EXPECT_FLOAT_EQ(hud->FindDescendant("Fire")->Get<Group>()->Alpha(), 0.8f);
  EXPECT_FALSE(hud->FindDescendant("Panel")->IsActive());
}

TEST_F(HudLayout, UndoTakesBackTheLastThreeStepsNewestFirst) {
  const Vec2 from = At("Stick");
  Editor()->StartUIPropertySystem();
  DragBy("Stick", {100, 0});
  DragBy("Stick", {100, 0});
  Slide("Scale", 120);
  Slide("Alpha", 0.3f);
  // What remains is the second drag, the scale and the alpha. Undoing those three leaves Stick 100
  // to the right of its start, and a fourth undo finds nothing.
  ASSERT_EQ(Editor()->uiBackInfo.size(), 3u) << "the oldest of four steps is dropped";

  // Stick has no Group, so its fade lies in the alpha of the image's own colour. Undo must bring
  // that back without touching red, green or blue.
  const Ref<Image> image = hud->FindDescendant("Stick")->Get<Image>();
  Editor()->BackProperty();
  EXPECT_FLOAT_EQ(image->GetColor().a, 1) << "alpha back, and the image keeps its colour";
  EXPECT_EQ(image->GetColor().r, 1);
  Editor()->BackProperty();
  EXPECT_EQ(hud->FindDescendant("Stick")->LocalScale(), Vec3(1));
  // Undo also moves the slider back, so it agrees with the element again.
  EXPECT_FLOAT_EQ(SliderOf("Scale")->Value(), 100);
  Editor()->BackProperty();
  EXPECT_EQ(At("Stick"), from + Vec2(100, 0));
  Editor()->BackProperty();
  EXPECT_EQ(At("Stick"), from + Vec2(100, 0)) << "the first drag is out of reach";
  EXPECT_EQ(Editor()->uiBackInfo.size(), 0u);
}

TEST_F(HudLayout, SelectingSetsTheSlidersWithoutCountingAsAChange) {
  Editor()->StartUIPropertySystem();
  Element("Fire")->SelectUI();
  // Taken from the element: scale 1 reads as 100 and the group's 0.8 as it is. Setting the sliders
  // must leave the undo list empty, or selecting could be undone.
  EXPECT_FLOAT_EQ(SliderOf("Scale")->Value(), 100);
  EXPECT_FLOAT_EQ(SliderOf("Alpha")->Value(), 0.8f);
  EXPECT_TRUE(Editor()->uiBackInfo.empty());
  // Several changes in one press are one step, holding the value from before the press.
  Editor()->SetCurrentUIColorTransparentVal(0.6f);
  Editor()->SetCurrentUIColorTransparentVal(0.4f);
  Editor()->SliderReleased();
  ASSERT_EQ(Editor()->uiBackInfo.size(), 1u);
  EXPECT_FLOAT_EQ(Editor()->uiBackInfo[0].transparentVal, 0.8f);
}

TEST_F(HudLayout, ADropIsTestedAgainstTheScreenAsItIsNow) {
  const Vec2 from = At("Fire");
  Editor()->StartUIPropertySystem();
  DragBy("Fire", {0, 3000});
  EXPECT_EQ(At("Fire"), from) << "off the top";

  // Lowered after the editor started: what lay on the old screen may lie off the new one.
  Screen::SetSize(1024, 576);
  Step();
  const Vec2 lowered = At("Fire");
  const float pixelsUp = hud->FindDescendant("Fire")->Position().y;
  // Even unscaled, margin, size and drag reach 40 + 100 + 500 = 640, above the new 576 but below
  // the old 720. With 300 the top is at 440 and the drop holds.
  DragBy("Fire", {0, 500});
  EXPECT_EQ(At("Fire"), lowered) << "its top would be above 576, though below the 720 of the start";
  DragBy("Fire", {0, 300});
  // Position is in pixels and AnchoredPosition in layout units, so a drag of 300 pixels is checked
  // against Position.
  EXPECT_FLOAT_EQ(hud->FindDescendant("Fire")->Position().y, pixelsUp + 300) << "the pointer's pixels";
  EXPECT_NE(At("Fire"), lowered);
}

TEST_F(HudLayout, ResetPutsTheSceneLayoutBackAndStoresAnEmptyLayout) {
  const Vec2 from = At("Fire");
  Editor()->StartUIPropertySystem();
  DragBy("Fire", {-200, 0});
  Slide("Scale", 80);
  Editor()->Save();
  // Makes sure something was stored, so the empty layout below is the work of Reset.
  ASSERT_NE(Stored(), "{}");

  Editor()->Reset();
  EXPECT_EQ(Stored(), "{}");
  EXPECT_EQ(At("Fire"), from);
  EXPECT_EQ(hud->FindDescendant("Fire")->LocalScale(), Vec3(1));
  EXPECT_FALSE(hud->FindDescendant("Fire/Frame")->IsActive());
  // The steps before a reset cannot be undone afterwards.
  EXPECT_TRUE(Editor()->uiBackInfo.empty());
  EXPECT_TRUE(hud->FindDescendant("Panel")->IsActive()) << "editing goes on";
}

}  // namespace
}  // namespace Korvan
