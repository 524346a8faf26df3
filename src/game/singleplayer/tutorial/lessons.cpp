/*
 * Defines what each kind of tutorial does as its phases change. TutorialLevel counts the phases
 * and calls OnPhase with the new number, and the lessons answer with its helpers for HUD, arrows,
 * popups and camera. Phases without a case just change the text and the phase's objects.
 */
#include "game/singleplayer/tutorial/lessons.h"

#include "engine/animation/animator.h"
#include "game/singleplayer/friendly_ai.h"

namespace Korvan {
namespace {

constexpr const char* kDowned = "tutorial_downed";

}  // namespace

void Tutorial1::Describe(Type<Tutorial1>& type) {
  type.Base<TutorialLevel>()
      .Field("cameraAnimationTarget", &Tutorial1::cameraAnimationTarget)
      .Operation("FocusCameraToZombie", &Tutorial1::FocusCameraToZombie);
}

void Tutorial1::FocusCameraToZombie() {
  FlyCameraTo(*cameraAnimationTarget);
  // AdvancePhase does not call OnPhase, so the phase opened here gets its big popup from the next
  // line.
  AdvancePhase();
  ShowBigPopup(true);
}

void Tutorial1::OnPhase(int phase) {
  switch (phase) {
    case 1: ShowHud(true); return OpenArrow(0);
    case 2: return OpenArrow(1);
    case 3: return CloseArrows();
    case 4: return ShowBigPopup(false);
    case 6: return Play();
    default: return;
  }
}

void Tutorial2::Describe(Type<Tutorial2>& type) {
  using Self = Tutorial2;
  type.Base<TutorialLevel>();
  KORVAN_FIELD_LIST(type, cameraAnimationTarget, showAmmoBox)
}

// showAmmoBox picks the variant: either phase 1 points an arrow at a control, or phase 2 flies the
// camera to the box.
void Tutorial2::OnPhase(int phase) {
  if (phase == 1) {
    ShowHud(true);
    if (!showAmmoBox) OpenArrow(0);
  } else if (phase == 2) {
    CloseArrows();
    if (showAmmoBox) FocusCameraToAmmoBox();
  } else if (phase == 3) {
    Play();
  }
}

void Tutorial4::Describe(Type<Tutorial4>& type) {
  type.Base<TutorialLevel>()
      .Field("downedFriendlAnimator", &Tutorial4::downedFriendlAnimator)
      .Operation("TurnFriendlNormal", &Tutorial4::TurnFriendlNormal);
}

void Tutorial4::Setup() {
  // Set before the base shows the first phase, so the friend already lies there.
  downedFriendlAnimator->SetBool(kDowned, true);
  TutorialLevel::Setup();
}

void Tutorial4::TurnFriendlNormal() { downedFriendlAnimator->SetBool(kDowned, false); }

void Tutorial4::OnPhase(int phase) {
  if (phase == 3) Play();
}

void Tutorial5::Describe(Type<Tutorial5>& type) { type.Base<TutorialLevel>().Field("ai", &Tutorial5::ai); }

void Tutorial5::OnPhase(int phase) {
  if (phase != 1) return;
  Play();
  // TutorialManager spawns the player after Setup, so the lookup waits for this phase.
  ai->player = FindWithTag("Player");
  ai->UpdateDestination();
}

void Tutorial6::OnPhase(int phase) {
  if (phase == 2) Play();
}

}  // namespace Korvan
