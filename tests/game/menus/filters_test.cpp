/*
 * Tests colour filters from the choice in the options down to the material that a camera draws
 * with. The filter system holds the filter and strength for the current map and passes them to the
 * registered cameras. The widget shows that state and changes it through a dropdown and a slider.
 * Most checks go through Drawn, which tells a camera without a filter from one with a given
 * strength.
 */
#include "engine/content/resources.h"
#include "engine/render/camera.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "game/character/character_test.h"
#include "game/menus/filters/camera_filters.h"
#include "game/menus/filters/filter_selection.h"
#include "game/menus/module.h"

namespace Korvan {
namespace {

// The menu's filter system, its camera and the widget of the options, as the menu has them.
class Filters : public CharacterTest {
 protected:
  // The system is built and given its map before the first camera, so that the camera finds it
  // when it starts.
  Filters() {
    InstallOnce(InstallMenus);
    system = Build("{name: CameraFilters, CameraFilterSystem: {}}")->Get<CameraFilterSystem>();
    system->currMap = "MENU";
    camera = AddCamera("Eye");
  }

  // The step lets the components start, so the camera has joined the system when it is returned.
  static Ref<Camera> AddCamera(const std::string& name) {
    const Ref<Object> object = Build("{name: " + name + ", Camera: {}, CameraColorGrading: {}}");
    Step();
    return object->Get<Camera>();
  }

  // The dropdown and the slider are unset until this has run. It is a call of its own so that a
  // test can set a filter first.
  void OpenWidget() {
    widget = Build("{use: menu/options/filters}")->Get<FilterSelectionSystem>();
    Step();
    choice = widget->Self().FindDescendant("Choice")->Get<Dropdown>();
    strength = widget->Self().GetInChildren<Slider>();
  }

  // The strength that the camera draws with, or nothing when it draws unfiltered.
  std::optional<float> Drawn(const Ref<Camera>& eye) const {
    // An unfiltered camera has no material at all. Otherwise it must have the system's own
    // material and an enabled component, which is checked along the way.
    if (!eye->filter) return std::nullopt;
    EXPECT_EQ(eye->filter, system->ColorGradingMaterial());
    EXPECT_TRUE(eye->Get<CameraColorGrading>()->Enabled());
    return eye->filter->floats.At("_Contribution");
  }

  Shared<Texture> Table() const { return system->ColorGradingMaterial()->textures.At("_LUT"); }

  static std::vector<std::string> Names(const Dropdown& dropdown) {
    std::vector<std::string> names;
    for (const DropdownOption& option : dropdown.Options()) names.push_back(option.text);
    return names;
  }

  Ref<CameraFilterSystem> system;
  Ref<Camera> camera;
  Ref<FilterSelectionSystem> widget;
  Ref<Dropdown> choice;
  Ref<Slider> strength;
};

TEST_F(Filters, AFreshMenuDrawsUnfilteredAndTheFirstChoiceTakesFullStrength) {
  OpenWidget();
  EXPECT_THAT(Names(*choice),
              testing::ElementsAre("No Filter", "Ocean", "Living In Color", "Cold Pop", "Lo-Fi", "Sunset"));
  EXPECT_EQ(choice->Value(), 0);
  EXPECT_EQ(strength->Value(), 0);
  EXPECT_EQ(Drawn(camera), std::nullopt);
  EXPECT_EQ(widget->CurrTextureName(), "");

  // Coming from no filter at strength 0, the first choice raises the slider to 1, or it would have
  // no visible effect.
  choice->SetValue(1);
  EXPECT_EQ(strength->Value(), 1);
  EXPECT_EQ(Drawn(camera), 1);
  EXPECT_EQ(Table(), Resources::Load<Texture>("Filters/Ocean"));

  // Strength 0 removes the filter and disables the component, but the choice is remembered:
  // raising the slider brings it back at 0.4.
  strength->SetValue(0);
  EXPECT_EQ(Drawn(camera), std::nullopt);
  EXPECT_FALSE(camera->Get<CameraColorGrading>()->Enabled());
  strength->SetValue(0.4f);
  EXPECT_EQ(Drawn(camera), 0.4f);

  choice->SetValue(4);
  EXPECT_EQ(strength->Value(), 0.4f) << "only the first choice sets the strength";
  EXPECT_EQ(Drawn(camera), 0.4f);
  EXPECT_EQ(Table(), Resources::Load<Texture>("Filters/Lo-Fi"));

  choice->SetValue(0);
  EXPECT_EQ(Drawn(camera), std::nullopt) << "whatever the slider shows";
  EXPECT_EQ(strength->Value(), 0.4f);
}

TEST_F(Filters, ACameraThatStartsLaterIsFilteredAtOnceAndEachCountsOnce) {
  system->SetFilterInfoForThisMap({"Sunset", 0.7f});
  EXPECT_EQ(Drawn(camera), 0.7f);
  const Ref<Camera> later = AddCamera("Later");
  EXPECT_EQ(Drawn(later), 0.7f);

  // This camera lacks the grading component. The first call adds it and the second must not add
  // another, which the count below confirms.
  const Ref<Object> plain = Build("{name: Plain, Camera: {}}");
  for (int twice = 0; twice < 2; ++twice) system->AddToCameras(plain);
  Step();
  EXPECT_EQ(Drawn(plain->Get<Camera>()), 0.7f) << "it was given the component";
  EXPECT_EQ(std::ranges::count_if(
                plain->Components(),
                [](const auto& component) { return dynamic_cast<CameraColorGrading*>(component.get()); }),
            1);

  // Strength 0 has to reach all three cameras, however each of them joined.
  system->SetFilterInfoForThisMap({"Sunset", 0});
  for (const Ref<Camera>& eye : {camera, later, plain->Get<Camera>()}) EXPECT_EQ(Drawn(eye), std::nullopt);
}

TEST_F(Filters, AFilterWithoutItsTableIsSwitchedOff) {
  // A name without a texture turns the filter off at once.
  system->SetFilterInfoForThisMap({"Nowhere", 1});
  EXPECT_EQ(Drawn(camera), std::nullopt);

  system->SetFilterInfoForThisMap({"Cold Pop", 1});
  // Here the table is lost after the filter was applied. The camera keeps drawing with it at 0.9
  // seconds and has dropped it by 1.1.
  system->ColorGradingMaterial()->textures["_LUT"] = nullptr;
  Play(0.9f);
  EXPECT_EQ(Drawn(camera), 1) << "the check comes a second after the change";
  Play(0.2f);
  EXPECT_EQ(Drawn(camera), std::nullopt);
}

// Opening the widget must take over the choice and strength already set. Filling its controls must
// not reset them to the defaults of a fresh menu.
TEST_F(Filters, TheWidgetShowsAChoiceMadeBeforeItOpened) {
  system->SetFilterInfoForThisMap({"Cold Pop", 0.25f});
  OpenWidget();
  EXPECT_EQ(choice->SelectedText(), "Cold Pop");
  EXPECT_EQ(strength->Value(), 0.25f);
  EXPECT_EQ(Drawn(camera), 0.25f);
}

TEST_F(Filters, ASceneWithoutAListOffersNothingAndChangesNothing) {
  // This map has no list of filters, so the dropdown stays empty. Neither control may then touch
  // the 0.5 that was set directly.
  system->currMap = "Vuzad";
  system->SetFilterInfoForThisMap({"Ocean", 0.5f});
  OpenWidget();
  EXPECT_TRUE(choice->Options().empty());
  strength->SetValue(0);
  choice->SetValue(3);
  EXPECT_EQ(Drawn(camera), 0.5f);
}

TEST_F(Filters, EveryFilterOfTheMenuButNoFilterHasItsOwnTable) {
  std::vector<Shared<Texture>> tables;
  for (const std::string& name : FilterSelectionSystem::weatherFilterNamePair.At("MENU")) {
    if (name == kNoFilter) continue;
    tables.push_back(Resources::Load<Texture>("Filters/" + name));
    EXPECT_TRUE(tables.back()) << name;
  }
  // The list has six names, and five remain without No Filter, which has no texture.
  EXPECT_EQ(tables.size(), 5);
  EXPECT_FALSE(Resources::Load<Texture>("Filters/No Filter"));
}

}  // namespace
}  // namespace Korvan
