#pragma once

#include <vector>

#include "engine/ui/pointer.h"
#include "game/shell/first_instance.h"
#include "game/singleplayer/quests/quest.h"

// A friend lies among zombies, to be lifted and led back to the giver. There is no time limit.
namespace Korvan {

class Animator;
class AnimatorController;
class AudioEffectManager;
class FriendlyAI;
class Image;
class Text;
class VisualEffectManager;
class ZombieSO;

class OnlineQuestRescue : public OnlineQuest {
 public:
  OnlineQuestRescue() : OnlineQuest(OnlineQuestType::RescueQuest, "Rescue") {}
};

// Its children are the quests' zombies, which only this client knows of.
class OnlineQuestManager : public FirstInstance<OnlineQuestManager> {
 public:
  static void Describe(Type<OnlineQuestManager>& type);

  // One on each spot, in a random order and with random bodies, for as long as there are zombies.
  void PlaceZombies(std::vector<Ref<Object>> spots);
  void RemoveZombies();
  void ShowHit(Vec3 point) const;

  void Start() override;

 private:
  Shared<ZombieSO> zombiSO;
  Ref<VisualEffectManager> visualEffectManager;
  Ref<AudioEffectManager> audioEffectManager;
};

// Deals the damage of the weapons' impacts to a zombie whose Health leaves that to it.
class OnlineQuestRescueZombie : public Component {
 public:
  void OnCreate() override;
};

class OnlineQuestRescueFriend : public Component {
 public:
  static void Describe(Type<OnlineQuestRescueFriend>& type);

  void MovingAnim() { Pose(true); }
  void Reset() { Pose(false); }

 private:
  void Pose(bool standing);

  Ref<Animator> friendAnimator;
  Shared<AnimatorController> crawlAnim, movingAnim;
  Ref<Object> weaponObject;
};

class OnlineQuestRescuePosition : public OnlineQuestPosition {
 public:
  static void Describe(Type<OnlineQuestRescuePosition>& type);
  OnlineQuestRescuePosition() : OnlineQuestPosition(OnlineQuestType::RescueQuest) {}

  void StartGame();
  void LiftFriend();
  void EndGame();

  void OnCreate() override;

 private:
  Ref<OnlineQuestRescueFriend> rescueFriend;
  Ref<FriendlyAI> friendAI;
  // The one shows the lift button, and the other calls the game's FinishQuest.
  Ref<Object> friendTrigger, completedObject;
  // Its children are the spots.
  Ref<Object> zombiePositions;
  Vec3 friendTempPosition{0};
};

// Must be held to the end. Letting go, or going down, starts the hold over.
class OnlineQuestRescueButton : public Component, public PointerHandler {
 public:
  static void Describe(Type<OnlineQuestRescueButton>& type);

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override { Release(); }
  void OnDisable() override { Release(); }

  Event<> onCompleted;

 private:
  Routine Hold();
  void Release();
  void ShowHold(bool held);

  float reviveCompleteTime = 5;
  Ref<Text> countText;
  Ref<Image> fillImage;
};

class OnlineQuestRescueGame : public OnlineQuestGame {
 public:
  static void Describe(Type<OnlineQuestRescueGame>& type);

  void OnlineQuestRescueButtonCompleted();
  void FinishQuest();

 private:
  void Begin() override;
  void End() override;

  Ref<OnlineQuestRescueButton> rescueButton;
};

}  // namespace Korvan
