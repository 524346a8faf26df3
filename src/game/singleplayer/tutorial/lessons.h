#pragma once

#include "game/singleplayer/tutorial/tutorial_level.h"

// The kinds of tutorial. Their names are older than the order in which they are played.
namespace Korvan {

class Animator;
class FriendlyAI;

// Moving, looking and the first zombie.
class Tutorial1 : public TutorialLevel {
 public:
  static void Describe(Type<Tutorial1>& type);

  // Ends a phase too.
  void FocusCameraToZombie();

 private:
  void OnPhase(int phase) override;

  Ref<Object> cameraAnimationTarget;
};

// Handling a gun: points at a control, or flies to an ammunition box.
class Tutorial2 : public TutorialLevel {
 public:
  static void Describe(Type<Tutorial2>& type);

  void FocusCameraToAmmoBox() { FlyCameraTo(*cameraAnimationTarget); }

 private:
  void OnPhase(int phase) override;

  Ref<Object> cameraAnimationTarget;
  bool showAmmoBox = false;
};

// A friend lies in the street.
class Tutorial4 : public TutorialLevel {
 public:
  static void Describe(Type<Tutorial4>& type);

  void Setup() override;
  void TurnFriendlNormal();

 private:
  void OnPhase(int phase) override;

  Ref<Animator> downedFriendlAnimator;
};

// A friend follows.
class Tutorial5 : public TutorialLevel {
 public:
  static void Describe(Type<Tutorial5>& type);

 private:
  void OnPhase(int phase) override;

  Ref<FriendlyAI> ai;
};

// A fight without help.
class Tutorial6 : public TutorialLevel {
 public:
  Tutorial6() { tutorialLevelIndex = kLastTutorial; }

 private:
  void OnPhase(int phase) override;
};

}  // namespace Korvan
