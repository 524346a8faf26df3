#pragma once

#include "engine/physics/collider.h"
#include "engine/ui/pointer.h"
#include "game/shell/first_instance.h"
#include "services/rooms/rooms.h"

// Getting a downed team-mate up, and coming back from the dead.
namespace Korvan {

class GameEvent;
class Image;
class Text;

// Whether to show the button, and the downed character's revive object.
using CharacterReviveUIEvent = Event<bool, Ref<Object>>;

// Shows the revive button, sends the revival to the downed player, and takes one for the own character.
class CharacterReviveManager : public FirstInstance<CharacterReviveManager> {
 public:
  static inline CharacterReviveUIEvent characterReviveButtonEvent;

  static void Describe(Type<CharacterReviveManager>& type);

  void ReviveButtonActiveControl(bool show, const Ref<Object>& otherObject);
  void UseRevive();

  void Wake() override;

 private:
  void SendReviveRaiseEvent() const;
  void ReviveComplete(const Rooms::RoomEvent& event);

  Ref<Object> reviveButton;
  // Whom the button is for.
  int actorNumber = -1;
};

// Gets somebody up if it is held to the end. Letting go starts it over.
class ReviveHold : public Component, public PointerHandler {
 public:
  static void Describe(Type<ReviveHold>& type);

  void OnPointerDown(const PointerEvent&) override { Hold(true); }
  void OnPointerUp(const PointerEvent&) override { Hold(false); }

  void Wake() override { reviveTempTime = reviveCompleteTime; }
  void Update() override;
  void OnDisable() override { Hold(false); }

 private:
  virtual void Revive() = 0;
  void Hold(bool held);
  void CompleteRevive();

  // Left of the hold, and the whole of it, in units of `reviveSpeed` seconds.
  float reviveCompleteTime = 5, reviveTempTime = 5;
  float reviveSpeed = 1;
  bool isUsing = false;
  Ref<Text> countText;
  Ref<Image> fillImage;
};

class CharacterReviveButton : public ReviveHold {
 public:
  static void Describe(Type<CharacterReviveButton>& type);

 private:
  void Revive() override;

  Shared<GameEvent> tutorialCompletedEvent;
};

// On the own character: while that is on its feet, offers to revive a downed one that it touches. It looks
// anew in each step, since either may go down, get up or leave without moving.
class CharacterReviveCollider : public Component, public ContactListener {
 public:
  void OnTriggerStay(Collider& other) override;
  void FixedStep() override;

 private:
  Ref<Object> touched, offered;
  bool isOffering = false;
};

// What the own player sees while downed, and the countdown after its death in a room.
class CharacterReSpawnerManager : public FirstInstance<CharacterReSpawnerManager> {
 public:
  static void Describe(Type<CharacterReSpawnerManager>& type);

  void RespawnCharacter() { Run(CountDown()); }

  void Wake() override;

 private:
  Routine CountDown();

  Ref<Object> downedPanel, respawnPanel;
  Ref<Text> respawnerCount;
};

// On a networked character: takes the blows of the zombies that the master runs.
class PlayerDamageTransfer : public Component {
 public:
  static void Describe(Type<PlayerDamageTransfer>& type);

 private:
  void TransferPlayerDamage(const Rooms::Sender& sender, float damage);
};

}  // namespace Korvan
