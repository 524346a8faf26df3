/*
 * Moves the game through time and scenes, and passes on pause, focus and quit. Waiting is counted
 * in frames stepped, while skip-clock shifts the clock by an amount of its own.
 */
#include <algorithm>

#include "drive/session.h"
#include "engine/content/scenes.h"
#include "engine/core/world.h"

namespace Korvan::Drive {
namespace {

const Command kWait("wait", "SECONDS", [](Session& game, Arguments& arguments) {
  const double seconds = arguments.Number();
  // The upper bound keeps the frame count within an int: at 60 frames a second, 1e7 seconds would
  // be 600,000,000 frames.
  if (seconds < 0 || seconds > 1e7) arguments.Misused();
  game.Step(RoundToInt(seconds * Session::kFrameRate));
});

const Command kUntilScene("until scene", "NAME", [](Session& game, Arguments& arguments) {
  const std::string name = arguments.Rest();
  // A misspelt name is refused at once instead of being waited for in vain.
  if (!Scenes::Exists(name)) Refuse("there is no scene \"{}\"", name);
  game.StepUntil(fmt::format("the scene was \"{}\"", name), [&] { return Scenes::Current() == name; });
});

const Command kLoad("load", "SCENE",
                    [](Session&, Arguments& arguments) { Scenes::LoadNow(arguments.Rest()); });

const Command kUntilLog("until log", "TEXT", [](Session& game, Arguments& arguments) {
  const std::string text = arguments.Rest();
  // Text logged before this command counts too, unless clear-log came in between.
  game.StepUntil(fmt::format("the log had \"{}\"", text), [&] { return game.Logged(text) > 0; });
});

const Command kClock("clock", "", [](Session&, Arguments&) { return DateTime::UtcNow().ToIso(); });

const Command kSkipClock("skip-clock", "SECONDS", [](Session& game, Arguments& arguments) {
  // Negative seconds are allowed. Larger spans are cut to 1e10 seconds, about 317 years, not
  // refused.
  game.SkipClock(TimeSpan::FromSeconds(std::clamp(arguments.Number(), -1e10, 1e10)));
});

const Command kPause("pause", "on|off", [](Session&, Arguments& arguments) {
  World::NotifyPause(arguments.Choice("on", "off"));
});

const Command kFocus("focus", "on|off", [](Session&, Arguments& arguments) {
  World::NotifyFocus(arguments.Choice("on", "off"));
});

const Command kQuit("quit", "", [](Session&, Arguments&) { World::RequestQuit(); });

}  // namespace
}  // namespace Korvan::Drive
