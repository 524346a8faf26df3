#pragma once

#include <vector>

#include "game/singleplayer/quests/quest.h"

// Five minutes to reach a search area, pick up the scrap that lies in it and bring it to the giver.
namespace Korvan {

class OnlineQuestFindScrap : public OnlineQuest {
 public:
  static void Describe(Type<OnlineQuestFindScrap>& type);
  OnlineQuestFindScrap() : OnlineQuest(OnlineQuestType::FindScrapQuest, "Find Scrap Quest başlatılıyor...") {}
};

class OnlineQuestFindScrapPosition : public OnlineQuestPosition {
 public:
  KORVAN_FIELDS_AFTER(OnlineQuestPosition, completeObject)
  OnlineQuestFindScrapPosition() : OnlineQuestPosition(OnlineQuestType::FindScrapQuest) {}

  // The hand-in.
  Ref<Object> completeObject;
};

class OnlineQuestFindScrapGame : public OnlineQuestGame {
 public:
  struct Area {
    KORVAN_FIELDS(object, scrapRandomPositions, distance)

    // The children of `scrapRandomPositions` are where a piece can lie.
    Ref<Object> object, scrapRandomPositions;
    // The area is reached at less than this from its middle.
    float distance = 0;
  };

  static void Describe(Type<OnlineQuestFindScrapGame>& type);

  void TakeScrap(Object& piece);
  void FinishQuest();

 private:
  void Begin() override;
  void End() override;
  void RandomScrapPosition();
  Routine AwaitArrival();
  void ShowCount() const;
  void FailedQuest();

  std::vector<Area> findScrapArea;
  std::vector<Ref<Object>> scraps;
  Area partArea;
  int count = 0;
};

class OnlineQuestFindScrapObject : public OwnCharacterTrigger {
 public:
  KORVAN_FIELDS(onlineQuestFindScrapGame)

 private:
  void Entered() override { onlineQuestFindScrapGame->TakeScrap(Self()); }

  Ref<OnlineQuestFindScrapGame> onlineQuestFindScrapGame;
};

class OnlineQuestFindScrapCompleteTrigger : public OwnCharacterTrigger {
 public:
  KORVAN_FIELDS(onlineQuestFindScrapGame)

 private:
  void Entered() override { onlineQuestFindScrapGame->FinishQuest(); }

  Ref<OnlineQuestFindScrapGame> onlineQuestFindScrapGame;
};

}  // namespace Korvan
