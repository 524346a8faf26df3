#pragma once

#include "engine/physics/collider.h"
#include "game/singleplayer/quests/information.h"

namespace Korvan {

class OnlineQuestGame;
class OnlineQuestPosition;
class OnlineQuestUIManager;

// A trigger that notices the own character and nobody else.
class OwnCharacterTrigger : public Component, public ContactListener {
 public:
  KORVAN_FIELDS(onEnter, onExit)

  Event<> onEnter, onExit;

 protected:
  virtual void Entered() { onEnter(); }
  virtual void Left() { onExit(); }

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

// One of the errands that the dealer hands to the quest givers.
class OnlineQuest : public Component {
 public:
  static void Describe(Type<OnlineQuest>& type);

  void OnCreate() override;

  int onlineQuestID = 0;
  const OnlineQuestType onlineQuestType;
  // Where it was last dealt.
  Ref<OnlineQuestPosition> onlineQuestPosition;

 protected:
  OnlineQuest(OnlineQuestType type, const char* startLine) : onlineQuestType(type), startLine(startLine) {}

  Ref<OnlineQuestGame> game;

 private:
  void OnlineQuestEventListener(OnlineQuestEventType type, Ref<OnlineQuest> quest);

  // For the log.
  const char* startLine;
};

// Plays the quests of one kind, one at a time.
class OnlineQuestGame : public Component {
 public:
  static void Describe(Type<OnlineQuestGame>& type);

  void StartGame(const Ref<OnlineQuest>& quest);

  void OnCreate() override;

 protected:
  virtual void Begin() = 0;
  // Stops the clock and takes away all that the game has put up. It runs once, however the quest ends.
  virtual void End() = 0;

  // Both end the game. They do nothing once it has ended.
  void Win(const OnlineQuestFinish& finish);
  void Fail();
  template <class Position>
  Position& PositionAs() const {
    return *onlineQuest->onlineQuestPosition.As<Position>();
  }

  Ref<OnlineQuest> onlineQuest;
  Ref<OnlineQuestUIManager> uiManager;

 private:
  bool Stop();

  bool isPlayingQuest = false;
};

// Offers its quest once to a character that stands still in it.
class OnlineQuestNPCTrigger : public OwnCharacterTrigger {
 public:
  Ref<OnlineQuest> onlineQuest;
  // The next standstill opens the description.
  bool flag = true;

 private:
  void Entered() override;
  void OnTriggerStay(Collider& other) override;
  void Left() override;
};

// A place where a quest giver can stand. It is inactive while it is empty.
class OnlineQuestPosition : public Component {
 public:
  static void Describe(Type<OnlineQuestPosition>& type);

  void LoadQuest(const Ref<OnlineQuest>& quest);
  // The giver stays, but offers nothing more.
  void AcceptedQuest() { npcTrigger->Self().SetActive(false); }
  void ResetPositionInfo() { LoadQuest({}); }

  const OnlineQuestType onlineQuestType;
  bool isEmpty = true;

 protected:
  explicit OnlineQuestPosition(OnlineQuestType type) : onlineQuestType(type) {}

 private:
  Ref<OnlineQuestNPCTrigger> npcTrigger;
};

// Empty until the own character has started.
Ref<Object> OwnCharacter();
// Neither down nor dead.
bool IsOwnCharacterUp();

}  // namespace Korvan
