#pragma once

#include <string>

#include "engine/core/component.h"

namespace Korvan {

class GameEvent;
class Health;
namespace Rooms {
struct Sender;
}

// On the root of every player's character. It announces the own one, and takes it through being downed,
// dying and coming back.
class CharacterInfoController : public Component {
 public:
  // With the own character as it starts, in a match or on the menu's stage.
  static inline Event<Ref<Object>> characterSpawnEvent;

  static void Describe(Type<CharacterInfoController>& type);
  // What the own character's durability leaves of a blow.
  static float CutDamage(Health& health, float amount);

  void ActiveCrawl();
  void CharacterDieControl();
  // A team-mate's revival. Does nothing unless the character is downed.
  void StopCrawl();
  // At a spawn point, when a room's countdown has run out.
  void Respawner();
  // Where it fell, when a level goes on after all.
  void ResetCharacter();

  void CharacterHealthDamage(int damage);
  void TestDie();

  void Wake() override { tempCrawlHealthAmount = crawlHealthAmount; }
  void Start() override;
  void Update() override;

  // Known from Start on.
  bool isMine = false;
  bool isCrawl = false;
  bool isDied = false;
  // The trigger that offers a revival; it is on while the character is downed.
  Ref<Object> reviveCollider;
  // Units left of the downed window, and seconds a unit.
  float crawlHealthAmount = 30;
  float crawlHealthSpeed = 0.5f;

 private:
  void StartOwn();
  void AddSerializer();
  void OnDamage();
  void AllowFootwork(bool allowed) const;
  void GetUp(float healedPercent);
  void SendCrawlRPC(bool downed) const;
  void CrawlRPC(const Rooms::Sender& sender, int actor, bool downed);

  float tempCrawlHealthAmount = 30;
  Shared<GameEvent> _playerDiedEvent;
};

}  // namespace Korvan
