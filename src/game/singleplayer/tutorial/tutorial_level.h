#pragma once

#include <string>
#include <vector>

#include "game/singleplayer/levels/level.h"

namespace Korvan {

class Text;

// What a phase tells the player, in English. Square brackets mark the words that stand out.
struct TutorialText {
  std::string text;
  // In its place for those who play by touch, if it names keys.
  std::string touch;

  KORVAN_FIELDS(text, touch)
};

// Walks the player through numbered phases, and is won when its zombies are dead. The template says what ends
// each phase; a subclass says what the phase does to the popups, the HUD and the camera.
class TutorialLevel : public SoloStage {
 public:
  static constexpr int kLastTutorial = 6;

  static void Describe(Type<TutorialLevel>& type);
  // To the next tutorial, or after the last to the menu.
  static void GoOnAfter(int played);

  // Once the camera, the HUD and the end screens have been handed over.
  virtual void Setup();
  // Always as Alex.
  void InstantiatePlayer() override;
  void AssignGameObjectToCamera(const Ref<Object>& target) override;

  // Does nothing in the last phase that has a text.
  void GoToNextPhase();
  void OpenArrow(int index, bool closeAll = false);
  // One zombie has died.
  void CheckIfAllZombiesDead();
  void FinishTutorial();
  void Lose();

  void NextTutorial() { GoOnAfter(tutorialLevelIndex); }
  void GoToMenu();
  void Menu();

  void Update() override;

  Ref<Object> tutorialWinObject, tutorialLoseObject;
  std::vector<TutorialText> tutorialTexts;
  Event<> NextPhase;
  // Once the win screen shows.
  Event<> won;

 protected:
  virtual void OnPhase(int /*phase*/) {}
  // Moves the texts and the scene's bindings on, without OnPhase. False in the last phase.
  bool AdvancePhase();
  void CloseArrows() { OpenArrow(0, /*closeAll=*/true); }
  // The keys go with it. While it is hidden there is only reading to do, and a button to go on.
  void ShowHud(bool shown);
  // The small popup takes the big one's place.
  void ShowBigPopup(bool shown);
  // Takes the camera and the controls from the player, until Play.
  void FlyCameraTo(const Object& target);
  void Play();

  int tutorialLevelIndex = 1;

 private:
  void ShowPhase();
  void ShowText();
  void CloseFPSElements();
  void Win();

  Ref<Text> tutorialTextField, tutorialBigTextField;
  Ref<Object> tutorialPopupGameobject, tutorialBigPopupGameobject, nextButton;
  std::vector<Ref<Object>> arrows;
  // Holds the popups and the arrows.
  Ref<Object> coach;
  // Child N is active in phase N.
  Ref<Object> phases;
  // The mark-up that opens what stands out.
  std::string highlight;
  int tutorialPhaseIndex = 0;
  int zombieCountOnLevel = 0;

  Running flight, turn;
  bool shownForTouch = false;
  bool finished = false;
};

// Makes the tutorial that `targetTutorial` names, and lends it what the map has.
class TutorialManager : public Component {
 public:
  static void Describe(Type<TutorialManager>& type);

  void LoadTutorial();

  std::string targetTutorial;

 private:
  Ref<CameraController> camController;
  Ref<Object> canvasObject, winObj, loseObj;
  Ref<TutorialLevel> tutLevelScript;
};

}  // namespace Korvan
