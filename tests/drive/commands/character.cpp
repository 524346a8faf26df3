/*
 * Commands that walk, aim and shoot with the player's character, and a few that place it, hurt it
 * or report on it. The active ones find their target by path, then hold keys or turn the view
 * while the session steps frame by frame until a condition is met. Most end with one more step, so
 * that the world has taken in the last change before the answer is given.
 */
#include "drive/hands.h"
#include "drive/session.h"
#include "drive/targets.h"
#include "services/controller/health/health.h"
#include "services/controller/input/player_input.h"
#include "services/controller/items/inventory.h"

// Playing the character as a person would: by the mouse and the keys, looking at what they do.
namespace Korvan::Drive {
namespace {

// In a straight line, until it is within that distance or the target has been taken away.
void GoTo(Session& game, Arguments& arguments, bool sprinting) {
  const Ref<Object> target = RequireObject(arguments.Word());
  const double within = arguments.Empty() ? 0.4 : arguments.Number();
  {
    // The keys are held for as long as these objects live. The block ends before the last step, so
    // that step already runs with them released.
    const HeldKey forward(Key::W);
    std::optional<HeldKey> sprint;
    if (sprinting) sprint.emplace(Key::Shift);
    game.StepUntil("the character arrived", [&] {
      // A target that vanishes on the way, such as an item picked up, counts as reached.
      if (!target || !target->IsActive()) return true;
      // Height is left out, so a target on a ledge counts as reached from right below it.
      const Vec3 way = (target->Position() - Player()->Self().Position()) * Vec3(1, 0, 1);
      if (glm::length(way) <= within) return true;
      TurnTowards(way);
      return false;
    });
  }
  game.Step();
}

const Command kWalkTo("walk-to", "PATH [DISTANCE]",
                      [](Session& game, Arguments& arguments) { GoTo(game, arguments, false); });

const Command kRunTo("run-to", "PATH [DISTANCE]",
                     [](Session& game, Arguments& arguments) { GoTo(game, arguments, true); });

const Command kAimAt("aim-at", "PATH", [](Session& game, Arguments& arguments) {
  const Ref<Object> target = RequireObject(arguments.Rest());
  // Turning moves the shoulder that the camera looks over, and the target may move too.
  constexpr int kMostCorrections = 12;
  // Each turn is followed by a step, so the next pass measures from where the shoulder has come
  // to. It stops once the last turn was below 0.1, and after 12 passes it ends without an error.
  for (int i = 0; i < kMostCorrections; ++i) {
    const float off = TurnTowards(MiddleOf(target) - Player()->AimOrigin());
    game.Step();
    if (off < 0.1f) break;
  }
});

const Command kShoot("shoot", "PATH", [](Session& game, Arguments& arguments) {
  const Ref<Object> target = RequireObject(arguments.Rest());
  // Kept outside the condition, so that the trigger's state lasts from one frame to the next and
  // is let go when the command ends.
  std::optional<HeldKey> trigger;
  game.StepUntil("it was dead", [&] {
    if (!target || target->Get<Health>()->HealthValue() <= 0) return true;
    ShootAt(target, trigger);
    return false;
  });
});

// For looking at a map; a journey walks.
const Command kVisit("visit", "X Z YAW", [](Session& game, Arguments& arguments) {
  constexpr float kAboveKerbs = 0.2f;
  const auto next = [&] { return static_cast<float>(arguments.Number()); };
  // Braces evaluate from left to right, so X is read before Z, and the yaw after both. Parentheses
  // would not promise that order.
  const Vec3 position{next(), kAboveKerbs, next()};
  Player()->Teleport(position, Euler({0, next(), 0}));
  game.Step();
});

const Command kCharacter("character", "", [](Session&, Arguments&) {
  const Ref<Locomotion> player = Player();
  const Ref<Item> item = player->Get<Inventory>()->ActiveItem();
  Json abilities = Json::List();
  for (const Ref<Ability>& ability : player->Abilities()) {
    if (ability->IsActive()) abilities.AsList().emplace_back(ability->GetType().name);
  }
  const Ref<PlayerInput> input = player->Get<PlayerInput>();
  // Empty hands give an empty item and 0 rounds, and a character without PlayerInput gives null
  // for both look settings, so the keys are the same in every answer.
  return Json(Json::Map{{"position", ToJson(player->Self().Position())},
                        {"speed", glm::length(player->Velocity())},
                        {"look", ToJson(player->Look())},
                        {"abilities", abilities},
                        {"item", item ? item->identifier : ""},
                        {"loaded", item && item->Usable() ? item->Usable()->LoadedRounds() : 0},
                        {"look_sensitivity", input ? ToJson(input->lookSensitivity) : Json()},
                        {"look_acceleration", input ? Json(input->lookAccelerationThreshold) : Json()}});
});

const Command kHealth("health", "PATH", [](Session&, Arguments& arguments) {
  const Ref<Health> health = RequireObject(arguments.Rest())->Get<Health>();
  if (!health) Refuse("it has no health");
  return Json(health->HealthValue());
});

const Command kHurt("hurt", "AMOUNT", [](Session& game, Arguments& arguments) {
  // The damage is sent as a message to the character's object, and the step after it lets the
  // effects show before the next command.
  Player()->Self().Send("ReceiveDamage", static_cast<float>(arguments.Number()));
  game.Step();
});

}  // namespace
}  // namespace Korvan::Drive
