/*
 * Plays a character being downed, revived, killed and respawned in a local room that Bob has
 * joined as a second peer. The fixture enters the room first, because the characters are spawned
 * with view ids built from the actors' numbers. Tests hurt the own character, press keys through
 * Struggle, and then read its speed, its loaded rounds and the calls Bob received.
 */
#include "character_test.h"
#include "engine/content/resources.h"
#include "engine/input/inject.h"
#include "engine/input/module.h"
#include "game/character/hooks.h"
#include "game/character/match/character_info_controller.h"
#include "game/character/match/state_manager.h"
#include "services/controller/health/health.h"
#include "services/controller/items/item_abilities.h"
#include "services/controller/movement/locomotion.h"
#include "services/rooms/module.h"
#include "services/rooms/network_view.h"
#include "support/relay/local_relay.h"

namespace Korvan {
namespace {

// The own character and Bob's, in one room.
class Downed : public CharacterTest {
 protected:
  Downed() {
    InstallOnce(InstallInput);
    InstallOnce(InstallRooms);
    relay.Enter();
    bob = &relay.AddPeer("Bob").Enter();
    Step();
    Saved().AddNewCharacter(kDefaultCharacter);
    Build("[{use: props/ground}, {use: Characters/managers}, {use: match/kit, options: false}]");
    own = Spawn(Rooms::LocalActor(), {0, 0, 0});
    other = Spawn(bob->self.actor, {9, 0, 0});
    Step(5);
  }

  static Ref<CharacterInfoController> Spawn(int actor, Vec3 position) {
    const Ref<Object> original = Resources::Require<Template>("Yard/RoomMember")->Root();
    // The id falls in the actor's own block of view ids, so the same template becomes the local
    // player's character or Bob's depending on the number passed.
    return NetworkView::Instantiate(original, actor * Rooms::kViewsPerActor + 1, position, Euler({0, 0, 0}))
        ->Get<CharacterInfoController>();
  }

  // With W, Shift and the trigger held.
  void Struggle() const {
    // Releasing comes first, so a second Struggle gives fresh presses although the first one left
    // the keys held. They stay down afterwards, so Speed reads a character that is still being
    // driven.
    for (const bool down : {false, true}) {
      for (const Key key : {Key::W, Key::Shift, Key::MouseLeft}) Input::Inject(Input::KeyChange{key, down});
      Play(0.5f);
    }
    Play(0.5f);
  }
  float Speed() const { return glm::length(own->Get<Locomotion>()->Velocity()); }
  int Loaded() const { return own->Get<Inventory>()->ActiveItem()->Usable()->LoadedRounds(); }

  Rooms::LocalRelay relay;
  Rooms::Peer* bob;
  Ref<CharacterInfoController> own, other;
};

TEST_F(Downed, CrawlsUnarmedAtAQuarterOfTheWalkUntilRevived) {
  EXPECT_FALSE(other->isMine);
  EXPECT_EQ(Saved().Character(), Ref(own->Self()));
  // Far more than the health it has, yet the first blow downs the character instead of killing it.
  own->Get<Health>()->Damage(1000);
  Struggle();
  EXPECT_NEAR(Speed(), 2.29f / 4, 0.02f);
  // Still 24 rounds: the held trigger fired nothing.
  EXPECT_EQ(Loaded(), 24);
  EXPECT_TRUE(own->reviveCollider->IsActive());
  EXPECT_EQ(bob->TakeCalls("CrawlRPC").size(), 1);

  own->StopCrawl();
  Struggle();
  EXPECT_GT(Speed(), 2.2f);
  EXPECT_LT(Loaded(), 24);
  EXPECT_FALSE(own->reviveCollider->IsActive());
}

TEST_F(Downed, DiesAloneAndComesBackByTheCountdown) {
  int countdowns = 0;
  CharacterHooks::RespawnCharacter.Connect([&] { ++countdowns; });
  own->Get<Health>()->Damage(1000);
  // Nobody revives it within 16 s, so it dies and asks for its countdown once. Keys no longer move
  // it until Respawner runs.
  Play(16);
  Struggle();
  EXPECT_EQ(countdowns, 1);
  EXPECT_EQ(Speed(), 0);

  own->Respawner();
  Struggle();
  EXPECT_GT(Speed(), 2.2f);
  // This is the level 1 health, 100 * 1.023.
  EXPECT_FLOAT_EQ(own->Get<Health>()->HealthValue(), 102.3f);
  own->Get<Health>()->Damage(1000);
  EXPECT_EQ(CharacterStateManager::Instance()->currentState, CharacterState::Crawl);
  // The handler refers to the local `countdowns`, so it must not outlive this test.
  CharacterHooks::RespawnCharacter.Connect({});
}

TEST_F(Downed, OnlyItsOwnerSwitchesACharactersReviveTrigger) {
  for (const auto& character : {own, other}) {
    const NetworkView& view = *character->Get<NetworkView>();
    // Bob sends both calls, each naming the view's true owner in its arguments. Only the sender
    // differs from the owner for `own`, and there the call has no effect.
    bob->Call(view.ViewId(), "CrawlRPC", Rooms::To::All(), view.OwnerActor(), true);
  }
  Step(2);
  EXPECT_FALSE(own->reviveCollider->IsActive());
  EXPECT_TRUE(other->reviveCollider->IsActive());
}

}  // namespace
}  // namespace Korvan
