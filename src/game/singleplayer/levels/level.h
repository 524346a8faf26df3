#pragma once

#include "engine/core/component.h"
#include "game/singleplayer/levels/career.h"

namespace Korvan {

class CameraController;

// What is played alone, with the camera and the HUD that its loader lends it: a career level or a tutorial.
class SoloStage : public Component {
 public:
  static void Describe(Type<SoloStage>& type);

  // The current character, at the start point.
  virtual void InstantiatePlayer();
  // As the character starts. The match kit has given it its controls by then.
  virtual void AssignGameObjectToCamera(const Ref<Object>& target);

  void Wake() override;

  Ref<CameraController> camController;
  // The HUD.
  Ref<Object> canvasObject;

 protected:
  Ref<Object> playerStartPoint;
};

// A career level, which is won by killing all its zombies.
class Level : public SoloStage {
 public:
  struct Kills {
    int made = 0, needed = 0;
    bool operator==(const Kills&) const = default;
  };

  static void Describe(Type<Level>& type);

  // After an advert has bought a lost level back.
  virtual void ContinueLevel() {}
  virtual void ZombieKilled() = 0;
  virtual Kills Progress() const = 0;
  void Lose();
  void Menu();

  Ref<Object> winCanvasObject, loseCanvasObject;

 protected:
  // Shows the win screen, opens the next level and pays.
  void Win(LevelType series, int number);
};

}  // namespace Korvan
