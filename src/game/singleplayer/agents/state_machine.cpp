/*
 * Runs a machine of named states, in which events choose the next state and actions do the work.
 * The FSM owns its states and each state owns its actions, while transitions only point to states.
 * An action can send an event through its owner to the FSM, which changes state at once, within
 * that call. ProcessStateAction runs the enter, update and exit steps alike.
 */
#include "game/singleplayer/agents/state_machine.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace Korvan::Drellmoor::AI {

void FSMState::AddTransition(const std::string& eventId, FSMState& destination) {
  if (GetTransition(eventId))
    return Log::Error("state {0} already contains transitions for {1}", name, eventId);
  transitionMap.Append(eventId, &destination);
}

FSMState* FSMState::GetTransition(const std::string& eventId) const {
  const auto* destination = transitionMap.Find(eventId);
  return destination ? *destination : nullptr;
}

void FSMState::AddAction(std::unique_ptr<FSMAction> action) {
  // Has to be set before any step runs, since GetOwner follows this pointer unchecked.
  action->owner = this;
  actions.push_back(std::move(action));
}

void FSMState::SendEvent(const std::string& eventId) { owner.SendEvent(eventId); }

FSMState* FSM::AddState(const std::string& stateName) {
  if (stateMap.Contains(stateName)) {
    Log::Warning("The FSM already contains {}", stateName);
    return nullptr;
  }
  // The map keeps ownership; the caller gets a plain pointer for adding actions and transitions.
  return stateMap.Append(stateName, std::make_unique<FSMState>(stateName, *this)).get();
}

void FSM::Start(const std::string& stateName) {
  if (const auto* state = stateMap.Find(stateName)) return ChangeToState(**state);
  Log::Warning("The FSM doesn't contain: {}", stateName);
}

// The old state's exit actions run while it is still current, and the new state's enter actions
// only once it is. Before the first start there is no state, and the exit pass does nothing.
void FSM::ChangeToState(FSMState& state) {
  ExitState();
  currentState = &state;
  EnterState();
}

FSMState* FSM::ResolveTransition(const std::string& eventId) const {
  return currentState ? currentState->GetTransition(eventId) : nullptr;
}

void FSM::SendEvent(const std::string& eventId) {
  if (FSMState* next = ResolveTransition(eventId)) return ChangeToState(*next);
  Log::Warning("The current state has no transition for event {}", eventId);
}

void FSM::ProcessStateAction(StateActionProcessor step) {
  const FSMState* state = currentState;
  // Counts by index and asks for the size each time, so an action may add others to its state
  // during the pass.
  for (std::size_t i = 0; state && state == currentState && i < state->GetActions().size(); ++i) {
    (*state->GetActions()[i].*step)();
  }
}

TextAction::TextAction(const std::string& textToShow, float duration, std::string finishEvent)
    : duration(duration), cachedDuration(duration), finishEvent(std::move(finishEvent)) {
  Log::Info("{}", textToShow);
}

void TextAction::OnUpdate() { Pass(Time::Delta()); }

// With a duration of 2 and frames of 0.5 seconds the fourth update sends the event. Entering
// passes 0 seconds, so a duration of 0 sends it at once.
void TextAction::Pass(float seconds) {
  duration -= seconds;
  if (duration > 0) return;
  if (!finishEvent.empty()) GetOwner().SendEvent(finishEvent);
  // Without an event to send, the countdown simply starts over.
  duration = cachedDuration;
}

}  // namespace Korvan::Drellmoor::AI
