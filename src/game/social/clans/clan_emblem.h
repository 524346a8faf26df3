#pragma once

#include <string>
#include <vector>

#include "engine/content/template.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace Korvan {

class ClanColorPickController;
class ClanColorPickMain;
class Image;
class Sprite;
class Text;

// One emblem of the editor's grid.
class ClanEmblemItem : public Component {
 public:
  static void Describe(Type<ClanEmblemItem>& type);

  void Initialize(const Shared<Sprite>& sprite, int number);
  void OpenSelected();
  void CloseSelected();

  int index = 0;

 private:
  Ref<Image> clanIcon;
  Ref<Object> selected;
};

// Chooses the own clan's emblem and tint. Saving costs gold, taken when the server has accepted.
class ClanEmblemManager : public Component {
 public:
  static constexpr int kPrice = 20;

  static void Describe(Type<ClanEmblemManager>& type);

  void OpenClanEmblemChange();
  void ShowIcon(const std::string& iconname, const Ref<Object>& icon);
  void SaveAndExit();
  void ClearChangesExit();

  void OnEnable() override { OpenClanEmblemChange(); }

  int SelectedIndex() const { return selectedIndex; }
  const std::vector<Ref<Object>>& Items() const { return iconUIObject; }

  // The emblem numbers are the positions of the folder's pictures ordered by the numbers in their names.
  static std::vector<Shared<Sprite>> LoadEmblems(std::string_view folder);

 private:
  Routine ClamEmblemsListing();
  Routine SetPickerColour(Color tint);
  void Unmark();
  void ShowPreview(int number, Color tint);

  std::string iconPath = "Sprites/ClanIconSprites";
  Shared<Template> item;
  Ref<Object> parent;
  Ref<Image> clanIcon;
  Ref<ClanColorPickMain> colorPick;
  Ref<ClanColorPickController> picker;
  Ref<Object> clanNameValidationPopup;
  Ref<Text> result;

  std::vector<Ref<Object>> iconUIObject;
  Ref<Object> selectIconObject;
  std::vector<Shared<Sprite>> icons;
  int selectedIndex = 0;
  Running listing;
};

}  // namespace Korvan
