/*
 * Carries a tutorial from its first text to its win or lose screen. TutorialManager instantiates
 * the level, hands it the camera, canvas and end screens, then calls Setup and spawns the player.
 * GoToNextPhase moves the text and phase objects on and lets the lesson react through OnPhase.
 * Play gives control back to the player, and reported zombie deaths lead through FinishTutorial to
 * Win.
 */
#include "game/singleplayer/tutorial/tutorial_level.h"

#include <algorithm>

#include "engine/content/resources.h"
#include "engine/content/scenes.h"
#include "engine/content/template.h"
#include "engine/core/strings.h"
#include "engine/core/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/backend/data/saved/inventory.h"
#include "game/backend/data/saved/progress.h"
#include "game/character/definitions/characters.h"
#include "game/character/hud/controls.h"
#include "game/character/match/spawner.h"
#include "game/shell/constants.h"
#include "game/shell/language/translate.h"
#include "game/singleplayer/levels/level_loader.h"
#include "services/controller/camera/camera_controller.h"
#include "services/device/preferences.h"

namespace Korvan {
namespace {

constexpr float kFlightSeconds = 2, kWinDelay = 2, kFirstPersonDelay = 2;

Routine LerpPosition(Vec3 target, float seconds, const Ref<Object>& object) {
  // The start is captured when the routine is made, and everything is held by value because the
  // tween outlives this call.
  const auto move = [=, start = object->Position()](float share) {
    object->SetPosition(glm::mix(start, target, share));
  };
  return Tween(seconds, move, {.ease = Ease::Linear});
}

Routine LerpRotation(Quat target, float seconds, const Ref<Object>& object) {
  const auto turn = [=, start = object->Rotation()](float share) {
    object->SetRotation(glm::slerp(start, target, share));
  };
  return Tween(seconds, turn, {.ease = Ease::Linear});
}

}  // namespace

void TutorialLevel::Describe(Type<TutorialLevel>& type) {
  using Self = TutorialLevel;
  type.Base<SoloStage>();
  KORVAN_FIELD_LIST(type, tutorialTexts, tutorialTextField, tutorialBigTextField, tutorialPopupGameobject,
                    tutorialBigPopupGameobject, nextButton, arrows, coach, phases, highlight,
                    tutorialPhaseIndex, tutorialLevelIndex, zombieCountOnLevel, NextPhase, won)
  type.Operation("GoToNextPhase", &Self::GoToNextPhase)
      .Operation("CheckIfAllZombiesDead", &Self::CheckIfAllZombiesDead)
      .Operation("FinishTutorial", &Self::FinishTutorial)
      .Operation("Lose", &Self::Lose)
      .Operation("NextTutorial", &Self::NextTutorial)
      .Operation("GoToMenu", &Self::GoToMenu)
      .Operation("Menu", &Self::Menu);
}

void TutorialLevel::Setup() {
  Log::Info("Setup Tutorial");
  Preferences::SetInt("TutIndex", tutorialLevelIndex);
  ShowHud(false);
  ShowBigPopup(true);
  ShowPhase();
}

void TutorialLevel::InstantiatePlayer() {
  // Overwrites the current character, so the default one stays selected after the tutorial.
  Database::CurrentCharacter = std::string(kDefaultCharacter);
  CharacterSpawner::Spawn(std::string(kDefaultCharacter), *playerStartPoint);
}

void TutorialLevel::AssignGameObjectToCamera(const Ref<Object>& target) {
  SoloStage::AssignGameObjectToCamera(target);
  After(kFirstPersonDelay, [this] { CloseFPSElements(); });
}

void TutorialLevel::CloseFPSElements() {
  if (const Ref<Object> elements = camController->Self().Child(1)) elements->SetActive(false);
}

// OnPhase hears of phases entered through here, but not of the one Setup shows nor of those opened
// by AdvancePhase directly.
void TutorialLevel::GoToNextPhase() {
  if (AdvancePhase()) OnPhase(tutorialPhaseIndex);
}

bool TutorialLevel::AdvancePhase() {
  // With 4 texts, index 3 is the last: a further call changes nothing, raises no event and returns
  // false.
  if (tutorialPhaseIndex + 1 >= std::ssize(tutorialTexts)) return false;
  ++tutorialPhaseIndex;
  ShowPhase();
  NextPhase();
  return true;
}

// In phase 0 this asks for child -1, so Child has to give an empty reference for an index out of
// range.
void TutorialLevel::ShowPhase() {
  ShowText();
  // The old one goes first, since both may switch the same things.
  if (const Ref<Object> before = phases->Child(tutorialPhaseIndex - 1)) before->SetActive(false);
  if (const Ref<Object> now = phases->Child(tutorialPhaseIndex)) now->SetActive(true);
}

void TutorialLevel::ShowText() {
  shownForTouch = PlaysByTouch();
  const TutorialText& phase = tutorialTexts.at(tutorialPhaseIndex);
  // A phase without a touch text of its own falls back to the common one.
  const std::string text = Tr(shownForTouch && !phase.touch.empty() ? phase.touch : phase.text);
  // Square brackets in a text mark what to highlight. The second replacement also runs over the
  // inserted highlight, so that string must not contain a closing bracket itself.
  const std::string marked = ReplaceAll(ReplaceAll(text, "[", highlight), "]", "</color>");
  tutorialTextField->SetText(marked);
  tutorialBigTextField->SetText(marked);
}

void TutorialLevel::Update() {
  // The player may change between touch and other input in the middle of a phase, which can call
  // for another wording.
  if (shownForTouch != PlaysByTouch()) ShowText();
  // An advert may take the lose screen away again.
  const bool lost = tutorialLoseObject->ActiveSelf();
  coach->SetActive(!lost && !finished);
  canvasObject->SetActive(!lost);
}

void TutorialLevel::OpenArrow(int index, bool closeAll) {
  // At most one arrow is left on. An index outside the list closes them all, as closeAll does.
  for (int i = 0; i < std::ssize(arrows); ++i) arrows[i]->SetActive(i == index && !closeAll);
}

void TutorialLevel::ShowHud(bool shown) {
  // Switches the Canvas component and not its object, because Update sets the object's active
  // state each frame from the lose screen.
  canvasObject->Get<Canvas>()->SetEnabled(shown);
  nextButton->SetActive(!shown);
}

void TutorialLevel::ShowBigPopup(bool shown) {
  tutorialBigPopupGameobject->SetActive(shown);
  tutorialPopupGameobject->SetActive(!shown);
}

void TutorialLevel::FlyCameraTo(const Object& target) {
  ShowHud(false);
  // The controller is off during the flight so that it does not move the camera as well. Play
  // switches it on again.
  camController->SetEnabled(false);
  flight = Run(LerpPosition(target.Position(), kFlightSeconds, camController->Self()));
  turn = Run(LerpRotation(target.Rotation(), kFlightSeconds, camController->Self()));
}

void TutorialLevel::Play() {
  // The flight may still be running, and its tweens would go on moving the camera against the
  // controller.
  flight.Stop();
  turn.Stop();
  camController->SetEnabled(true);
  ShowHud(true);
  ShowBigPopup(false);
}

void TutorialLevel::CheckIfAllZombiesDead() {
  // With a count of 3, the third reported death finishes the tutorial. Further ones take the count
  // below zero, which FinishTutorial ignores.
  if (--zombieCountOnLevel <= 0) FinishTutorial();
}

void TutorialLevel::FinishTutorial() {
  // The flag is set at once but the win comes 2 seconds later. In between, Lose does nothing and
  // Update hides the coach.
  if (!std::exchange(finished, true)) After(kWinDelay, [this] { Win(); });
}

void TutorialLevel::Win() {
  ShowHud(false);
  // The lose screen may already have been open when the tutorial was finished.
  tutorialLoseObject->SetActive(false);
  tutorialWinObject->SetActive(true);
  // Replaying an earlier tutorial does not lower the progress: with 4 stored, winning number 1
  // gives max(4, 2), still 4.
  Database::TutorialLevelIndex = std::max<int>(Database::TutorialLevelIndex, tutorialLevelIndex + 1);
  if (tutorialLevelIndex == kLastTutorial) Database::TutorialCompleted = 1;
  LevelLoader::Instance()->GiveRewardControl(fmt::format("tut{}", tutorialLevelIndex));
  won();
}

void TutorialLevel::Lose() {
  if (!finished) tutorialLoseObject->SetActive(true);
}

void TutorialLevel::GoOnAfter(int played) {
  Career::Select(GameMode::Tutorial, played + 1);
  Scenes::Load(played == kLastTutorial ? Constants::Menu : Constants::Vuzad);
}

void TutorialLevel::GoToMenu() { Scenes::Load(Constants::Menu); }

void TutorialLevel::Menu() { Career::GoTo(Constants::Menu); }

void TutorialManager::Describe(Type<TutorialManager>& type) {
  using Self = TutorialManager;
  KORVAN_FIELD_LIST(type, camController, canvasObject, winObj, loseObj)
}

void TutorialManager::LoadTutorial() {
  // A target of "Tutorial1" gives "Levels/tutorial1/Tutorial1": the folder is in lower case, the
  // template keeps its spelling.
  const std::string name = fmt::format("Levels/{}/{}", ToLower(targetTutorial), targetTutorial);
  tutLevelScript = Instantiate(Resources::Require<Template>(name))->Get<TutorialLevel>();
  // These references must be in place before Setup, which already uses the canvas to hide the HUD.
  tutLevelScript->camController = camController;
  tutLevelScript->canvasObject = canvasObject;
  tutLevelScript->tutorialWinObject = winObj;
  tutLevelScript->tutorialLoseObject = loseObj;
  tutLevelScript->Setup();
  tutLevelScript->InstantiatePlayer();
}

}  // namespace Korvan
