/*
 * Shoots at quest bottles, one after another, until the wanted number is broken.
 */
#include "drive/hands.h"
#include "drive/session.h"
#include "game/singleplayer/quests/bottle_quest.h"

namespace Korvan::Drive {
namespace {

// One command, so that no quest time passes between the shots.
const Command kBreakBottles("break-bottles", "COUNT", [](Session& game, Arguments& arguments) {
  constexpr float kOnTargetDegrees = 0.3f;
  const int wanted = static_cast<int>(arguments.Number());
  int broken = 0;
  Ref<Object> target;
  std::optional<HeldKey> trigger;
  game.StepUntil("the bottles were broken", [&] {
    // Counted before target is replaced, while it still refers to the glass aimed at last time. An
    // inactive glass counts as broken, and the next lookup moves on to another bottle.
    if (target && !target->IsActive()) ++broken;
    const Ref<OnlineQuestShootBottle> bottle = Find<OnlineQuestShootBottle>();
    const Ref<Collider> glass = bottle ? bottle->Self().GetInChildren<Collider>() : nullptr;
    target = glass ? Ref<Object>(glass->Self()) : nullptr;
    ShootAt(target, trigger, kOnTargetDegrees);
    return broken == wanted;
  });
});

}  // namespace
}  // namespace Korvan::Drive
