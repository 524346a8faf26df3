/*
 * Taps random elements of the screen for a span of game time and refuses as soon as a balance is
 * negative after a tap. The list of paths is built anew for each round, since a tap can change
 * what is on screen. The same seed makes the same choices as long as the same paths are offered in
 * the same order.
 */
#include <algorithm>
#include <random>

#include "drive/session.h"
#include "engine/ui/inspect.h"
#include "game/backend/data/saved/currencies.h"
#include "game/backend/data/saved/inventory.h"

namespace Korvan::Drive {
namespace {

constexpr int kFramesBetweenTaps = 12;

// An avoided text matches anywhere in the path, so "Shop" also leaves out everything beneath an
// object of that name.
std::vector<std::string> TappablePaths(const std::vector<std::string>& avoided) {
  std::vector<std::string> paths;
  for (const Ref<Object>& object : Ui::Tappable()) {
    std::string path = object->Path();
    const auto inPath = [&](const std::string& part) { return path.find(part) != std::string::npos; };
    if (std::ranges::none_of(avoided, inPath)) paths.push_back(std::move(path));
  }
  return paths;
}

void RequireNoDebt(const std::string& tapped) {
  for (const auto* balance : {&Database::Gold, &Database::Cash, &Database::CharacterMetalPart}) {
    if (balance->Get() < 0) Refuse("{} is {} after a tap on {}", balance->name, balance->Get(), tapped);
  }
}

// Answers with how often each path was tapped.
const Command kTapAtRandom("tap-at-random", "SECONDS SEED [AVOIDED...]",
                           [](Session& game, Arguments& arguments) {
                             // The arguments are read in order: seconds, seed, then the avoided
                             // texts to the end of the line. At 60 frames a second, 10 seconds
                             // would be 600 frames.
                             const auto lastFrame =
                                 game.Frames() + std::llround(arguments.Number() * Session::kFrameRate);
                             // Not the game's source of chance, which the taps would disturb.
                             std::mt19937 chance(static_cast<unsigned>(arguments.Number()));
                             std::vector<std::string> avoided;
                             while (!arguments.Empty()) avoided.push_back(arguments.Word());

                             OrderedMap<std::string, int> taps;
                             while (game.Frames() < lastFrame) {
                               if (const auto paths = TappablePaths(avoided); !paths.empty()) {
                                 const std::string& path = paths[chance() % paths.size()];
                                 // Runs the ordinary tap command, which takes the rest of the line
                                 // as its target, so spaces in the path do no harm.
                                 game.Run("tap " + path);
                                 ++taps[path];
                                 RequireNoDebt(path);
                               }
                               const auto before = game.Frames();
                               game.Step(kFramesBetweenTaps);
                               // A step that adds no frames would leave the loop's condition true
                               // forever.
                               if (game.Frames() == before) Refuse("the game has quit");
                             }
                             return ToJson(taps);
                           });

}  // namespace
}  // namespace Korvan::Drive
