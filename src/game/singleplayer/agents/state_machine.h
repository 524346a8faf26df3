#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"

namespace Korvan::Drellmoor::AI {

class FSM;
class FSMState;

class FSMAction {
 public:
  virtual ~FSMAction() = default;
  virtual void OnEnter() {}
  virtual void OnUpdate() {}
  virtual void OnExit() {}

  FSMState& GetOwner() const { return *owner; }

 private:
  friend class FSMState;
  FSMState* owner = nullptr;
};

class FSMState {
 public:
  FSMState(std::string name, FSM& owner) : name(std::move(name)), owner(owner) {}

  const std::string& Name() const { return name; }
  // The first for an event stays.
  void AddTransition(const std::string& eventId, FSMState& destination);
  FSMState* GetTransition(const std::string& eventId) const;
  void AddAction(std::unique_ptr<FSMAction> action);
  std::span<const std::unique_ptr<FSMAction>> GetActions() const { return actions; }
  void SendEvent(const std::string& eventId);

 private:
  std::string name;
  FSM& owner;
  std::vector<std::unique_ptr<FSMAction>> actions;
  OrderedMap<std::string, FSMState*> transitionMap;
};

// Named states that hold actions. Misuse is logged, never thrown.
class FSM {
 public:
  explicit FSM(std::string name) : name(std::move(name)) {}
  FSM(const FSM&) = delete;

  const std::string& Name() const { return name; }
  const FSMState* GetCurrentState() const { return currentState; }
  // Null when the name is taken.
  FSMState* AddState(const std::string& stateName);

  void Start(const std::string& stateName);
  void ChangeToState(FSMState& state);
  void SendEvent(const std::string& eventId);
  // Where the event would lead from the current state, or null.
  FSMState* ResolveTransition(const std::string& eventId) const;
  void Update() { ProcessStateAction(&FSMAction::OnUpdate); }

 private:
  using StateActionProcessor = void (FSMAction::*)();

  void EnterState() { ProcessStateAction(&FSMAction::OnEnter); }
  void ExitState() { ProcessStateAction(&FSMAction::OnExit); }
  // An action that changes the state ends the pass.
  void ProcessStateAction(StateActionProcessor step);

  std::string name;
  FSMState* currentState = nullptr;
  OrderedMap<std::string, std::unique_ptr<FSMState>> stateMap;
};

// Logs a text when it is made, and sends an event once its state has lasted for a while.
class TextAction : public FSMAction {
 public:
  TextAction(const std::string& textToShow, float duration, std::string finishEvent);

  void OnEnter() override { Pass(0); }
  void OnUpdate() override;

 private:
  void Pass(float seconds);

  float duration, cachedDuration;
  std::string finishEvent;
};

}  // namespace Korvan::Drellmoor::AI
