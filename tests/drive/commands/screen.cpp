/*
 * Reports what the UI shows and waits for it to change. The waits hand StepUntil a condition that
 * asks the UI afresh, so one that already holds needs no change on screen.
 */
#include <algorithm>

#include "drive/session.h"
#include "engine/ui/inspect.h"

namespace Korvan::Drive {
namespace {

const Command kTexts("texts", "", [](Session&, Arguments&) { return ToJson(Ui::VisibleTexts()); });

const Command kTextProblems("text-problems", "",
                            [](Session&, Arguments&) { return ToJson(Ui::TextProblems()); });

const Command kButtons("buttons", "", [](Session&, Arguments&) {
  Json::List paths;
  for (const Ref<Object>& object : Ui::Tappable()) paths.push_back(object->Path());
  return paths;
});

// Matches part of a single text, with case: "Play" is found in "Play again", but words split over
// two texts are not.
bool Shows(std::string_view part) {
  return std::ranges::any_of(Ui::VisibleTexts(),
                             [&](const auto& text) { return text.find(part) != text.npos; });
}

const Command kUntilText("until text", "TEXT", [](Session& game, Arguments& arguments) {
  const std::string text = arguments.Rest();
  game.StepUntil(fmt::format("\"{}\" was shown", text), [&] { return Shows(text); });
});

const Command kUntilGone("until gone", "TEXT", [](Session& game, Arguments& arguments) {
  const std::string text = arguments.Rest();
  game.StepUntil(fmt::format("\"{}\" was gone", text), [&] { return !Shows(text); });
});

const Command kUntilTappable("until tappable", "TARGET", [](Session& game, Arguments& arguments) {
  const std::string target = arguments.Rest();
  // Kept outside the condition, so that the last reason TapPoint gave is still there when the wait
  // fails.
  std::string obstacle;
  const auto tappable = [&] {
    try {
      Ui::TapPoint(target);
      // Only whether TapPoint throws matters here; the point itself is dropped, and nothing is
      // tapped.
      return true;
    } catch (const std::runtime_error& error) {
      obstacle = error.what();
      return false;
    }
  };
  try {
    game.StepUntil("it could be tapped", tappable);
  } catch (const std::runtime_error& error) {
    // Adds that reason to the timeout's own message, which would otherwise not say what stood in
    // the way.
    Refuse("{}: {}", error.what(), obstacle);
  }
});

}  // namespace
}  // namespace Korvan::Drive
