#pragma once

#include "engine/core/component.h"
#include "game/singleplayer/levels/career.h"

namespace Korvan {

class Graphic;
class Text;

// A level's button in the menu, which is locked until the level is open.
class LevelItem : public Component {
 public:
  static void Describe(Type<LevelItem>& item);

  void CheckLevel();

  void Wake() override;
  void Start() override { CheckLevel(); }

 private:
  // At 0, its place among its siblings decides.
  int levelNo = 0;
  LevelType type = LevelType::secure;
  Ref<Object> closed;
  // What the level costs, shown once it is open.
  Ref<Object> cost;
  Ref<Text> _levelCountTextField;
};

// The career's page: its two tabs, and how far each series has come.
class LevelMenuUIupdate : public Component {
 public:
  static void Describe(Type<LevelMenuUIupdate>& type);

  void RefreshUI();
  void SelectTutorial() { Select(/*tutorial=*/true); }
  void SelectSingle() { Select(/*tutorial=*/false); }

  void OnEnable() override { RefreshUI(); }

 private:
  void Select(bool tutorial);

  Ref<Graphic> turorialText, singleText, singleIcon;
  Color selected, nonselected;
  Ref<Object> tutorialObj, singleObj, tutorialGrid, singleGrid;
  Ref<Text> defencePercent, attackPercent;
  bool isTutorial = true;
  int defenceMaxLimit = 15, attackMaxLimit = 15;
};

}  // namespace Korvan
