/*
 * Prepares an authored controller for play by resolving the parameter names in its states to
 * indices. AfterLoad first adds the triggers to the parameters and then compiles each state, so a
 * name can be found whichever kind it is. An index is a place in `parameters`, whose order
 * therefore must not change afterwards. Unknown names and malformed conditions or gaits stop the
 * load.
 */
#include "engine/animation/animator_controller.h"

#include "engine/core/strings.h"

namespace Korvan {

void AnimatorController::Describe(Type<AnimatorController>& type) {
  type.Field("parameters", &AnimatorController::parameters).Field("triggers", &AnimatorController::triggers);
  type.Field("sideways", &AnimatorController::sideways).Field("forward", &AnimatorController::forward);
  type.Field("layers", &AnimatorController::layers);
}

bool AnimatorController::Condition::Holds(std::span<const float> values) const {
  const float now = values[parameter];
  // The inequality flips the result when `negated` is set: "not speed > 2" at speed 1 gives true
  // != false, so it holds. Equality is exact, which suits bools and whole numbers.
  return negated != (comparison == '<' ? now < value : comparison == '>' ? now > value : now == value);
}

void AnimatorController::AfterLoad() {
  // Has to come before compiling, and puts the triggers behind the other parameters, where
  // Animator::Advance clears them.
  for (const std::string& trigger : triggers) parameters[trigger] = 0;
  for (Layer& layer : layers) {
    for (State& state : layer.states) Compile(state);
  }
}

int AnimatorController::IndexOf(std::string_view parameter) const {
  int index = 0;
  for (const auto& entry : parameters) {
    if (entry.first == parameter) return index;
    ++index;
  }
  return kNone;
}

int AnimatorController::Resolve(std::string_view parameter, const Json& where) const {
  const int index = IndexOf(parameter);
  if (index == kNone) where.Fail("unknown animator parameter \"" + std::string(parameter) + '"');
  return index;
}

// "aim", "speed > 2" or "weapon = 1", each with or without a leading "not".
AnimatorController::Condition AnimatorController::ParseCondition(const Json& text) const {
  std::vector<std::string> words = Split(text.AsString(), ' ');
  const bool negated = !words.empty() && words[0] == "not";
  if (negated) words.erase(words.begin());
  // A bare name asks for anything but 0, so it is stored as a negated "= 0": "aim" becomes not
  // (aim = 0), and "not aim" becomes aim = 0.
  if (words.size() == 1) return {Resolve(words[0], text), '=', 0, !negated};
  if (words.size() != 3 || (words[1] != "<" && words[1] != ">" && words[1] != "=")) {
    text.Fail("\"" + text.AsString() + "\" is no condition");
  }
  Json number = words[2];
  // Carries over the source of the whole condition, since this value was made here and has none of
  // its own.
  number.source = text.source;
  return {Resolve(words[0], text), words[1][0], static_cast<float>(number.AsDouble()), negated};
}

void AnimatorController::Compile(State& state) const {
  // Emptied first, so that loading again doesn't pile up conditions.
  state.conditions.clear();
  for (const Json& text : state.given) state.conditions.push_back(ParseCondition(text));
  if (!state.on.IsNull()) state.trigger = Resolve(state.on.AsString(), state.on);
  if (!state.lasts.IsNull()) state.duration = Resolve(state.lasts.AsString(), state.lasts);
  // Starting at 0 also rules out a first speed of 0 or less. LayerPlayer divides by strides made
  // from these speeds and searches them in rising order.
  float slower = 0;
  for (const Gait& gait : state.gaits) {
    if (!gait.clip || gait.speed <= slower)
      throw DataError("gaits need a clip each and rising speeds: " + state.name);
    slower = gait.speed;
  }
}

}  // namespace Korvan
