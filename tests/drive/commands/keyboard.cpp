/*
 * Sends key changes and typed text to the game as input events.
 */
#include "drive/session.h"

namespace Korvan::Drive {
namespace {

const Command kKey("key", "NAME [down|up]", [](Session& game, Arguments& arguments) {
  const std::string name = arguments.Word();
  const auto key = KeyFromName(name);
  if (!key) Refuse("there is no key \"{}\"", name);
  // With a second word only that one change is sent, so a key can stay down across commands;
  // without it the key goes down and up.
  if (!arguments.Empty()) return game.Deliver(Input::KeyChange{*key, arguments.Choice("down", "up")});
  for (const bool down : {true, false}) game.Deliver(Input::KeyChange{*key, down});
});

const Command kType("type", "TEXT", [](Session& game, Arguments& arguments) {
  game.Deliver(Input::Typing{arguments.Rest()});
});

}  // namespace
}  // namespace Korvan::Drive
