#pragma once

#include <vector>

#include "game/shell/first_instance.h"
#include "game/singleplayer/quests/quest.h"

// A minute to shoot as many bottles as possible, which appear one at a time.
namespace Korvan {

class OnlineQuestShoot : public OnlineQuest {
 public:
  static void Describe(Type<OnlineQuestShoot>& type);
  OnlineQuestShoot() : OnlineQuest(OnlineQuestType::ShootToObjectQuest, "Shoot Quest başlatılıyor...") {}
};

class OnlineQuestShootPosition : public OnlineQuestPosition {
 public:
  KORVAN_FIELDS_AFTER(OnlineQuestPosition, onlineQuestShootBottlePositions, bottleArrowRotation)
  OnlineQuestShootPosition() : OnlineQuestPosition(OnlineQuestType::ShootToObjectQuest) {}

  // Its children are where a bottle can stand.
  Ref<Object> onlineQuestShootBottlePositions;
  Vec3 bottleArrowRotation{0};
};

// Hidden in the pool until it is shown. It counts when it closes, a moment after it was hit.
class OnlineQuestShootBottle : public Component {
 public:
  KORVAN_FIELDS(bottleTransform, brokenTransform, bottleArrow)

  void ShowBottle(Vec3 position, Vec3 arrowRotation);
  void ShowBrokenBottle();
  // Back into the pool, without counting.
  void ResetBottle();

 private:
  void CloseBottle();

  Ref<Object> bottleTransform, brokenTransform, bottleArrow;
};

// On the part of a bottle that shots land on.
class OnlineQuestShootBottleImpact : public Component {
 public:
  KORVAN_FIELDS(bottleManager)

  void OnCreate() override;

 private:
  Ref<OnlineQuestShootBottle> bottleManager;
};

// Its children are the bottles.
class OnlineQuestPoolSystem : public FirstInstance<OnlineQuestPoolSystem> {
 public:
  // A hidden one at random, if there is any.
  Ref<OnlineQuestShootBottle> GetBottle() const;
};

class OnlineQuestShootGame : public OnlineQuestGame {
 private:
  void Begin() override;
  void End() override;
  void NextBottle();
  // Never the same spot twice in a row, unless it is the only one.
  Ref<Object> GetBottlePosition();
  void BrokenBottle();
  void ShowCount() const;
  void FinishQuest();

  Ref<OnlineQuestShootBottle> currentBottle;
  Ref<Object> lastSpot;
  int brokenBottleCount = 0;
};

}  // namespace Korvan
