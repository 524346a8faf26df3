#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/physics/collider.h"

// What a tutorial's template leads the player with.
namespace Korvan {

class GameEvent;
class Rect;

// Fires the first time that the player walks in.
class LevelTrigger : public Component, public ContactListener {
 public:
  static void Describe(Type<LevelTrigger>& type);

  void OnTriggerEnter(Collider& other) override;

  Event<> NextPhase;

 private:
  bool _invoked = false;
};

// Around a downed friend. Its event shows the "ReviveButton", which goes again as the player leaves.
class TutorialDownedTrigger : public Component, public ContactListener {
 public:
  static void Describe(Type<TutorialDownedTrigger>& type);

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  Shared<GameEvent> event;
};

// Nudges its object, an arrow drawn pointing down, at a control of the screen.
class TutorialArrow : public Component {
 public:
  KORVAN_FIELDS(control, pointing)

  void LateUpdate() override;

 private:
  // The end of its path, since the HUD is no part of a tutorial's template.
  std::string control;
  Vec2 pointing{0, -1};
  Ref<Rect> target;
};

// An overlay that its button closes.
class Instructions : public Component {
 public:
  static void Describe(Type<Instructions>& type);

  void End() { Destroy(Self()); }
};

// A marker.
class TutorialEndScreen : public Component {};

}  // namespace Korvan
