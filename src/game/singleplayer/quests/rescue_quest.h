#pragma once

#include <vector>

#include "game/multiplayer/coop/revive.h"
#include "game/shell/first_instance.h"
#include "game/singleplayer/quests/quest.h"

// A friend lies among zombies, to be lifted and led back to the giver. There is no time limit.
namespace Korvan {

class Animator;
class AnimatorController;
class AudioEffectManager;
class FriendlyAI;
class OnlineQuestRescueGame;
class VisualEffectManager;
class ZombieSO;

class OnlineQuestRescue : public OnlineQuest {
 public:
  static void Describe(Type<OnlineQuestRescue>& type);
  OnlineQuestRescue() : OnlineQuest(OnlineQuestType::RescueQuest, "Rescue Quest başlatılıyor...") {}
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
  void OnDamage() { Log::Info("Zombi  hasar aldı."); }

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
  Ref<Object> friendObject, friendTrigger, completedObject;
  // Its children are the spots.
  Ref<Object> zombiePositions;
  Vec3 friendTempPosition{0};
};

class OnlineQuestRescueButton : public ReviveHold {
 public:
  Ref<OnlineQuestRescueGame> onlineQuestRescueGame;

 private:
  void Revive() override;
};

class OnlineQuestRescueGame : public OnlineQuestGame {
 public:
  static void Describe(Type<OnlineQuestRescueGame>& type);

  void OfferLift(bool offered) { rescueButton->Self().SetActive(offered); }
  void OnlineQuestRescueButtonCompleted();
  void FinishQuest();

 private:
  void Begin() override;
  void End() override;

  Ref<OnlineQuestRescueButton> rescueButton;
};

// Around the lying friend. It looks anew in each step, since a player may go down or get up inside it.
class OnlineQuestRescueFriendTrigger : public OwnCharacterTrigger {
 public:
  KORVAN_FIELDS(onlineQuestRescueGame)

 private:
  void OnTriggerStay(Collider& other) override;
  void Left() override { onlineQuestRescueGame->OfferLift(false); }

  Ref<OnlineQuestRescueGame> onlineQuestRescueGame;
};

class OnlineQuestRescueCompleteTrigger : public OwnCharacterTrigger {
 public:
  KORVAN_FIELDS(onlineQuestRescueGame)

 private:
  void Entered() override { onlineQuestRescueGame->FinishQuest(); }

  Ref<OnlineQuestRescueGame> onlineQuestRescueGame;
};

}  // namespace Korvan
