// The states of an agent, and the input that moves a player's agent between them.

#include "engine/input/input.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/singleplayer/agents/ai_controller.h"
#include "game/singleplayer/agents/controls.h"
#include "game/singleplayer/agents/steering.h"

namespace Korvan::Drellmoor::AI {
namespace {

// Lives in its agent's machine, and so no longer than the agent.
struct AgentAction : FSMAction {
  explicit AgentAction(Character& agent) : agent(agent) {}
  Character& agent;
};

struct IdleAction : AgentAction {
  using AgentAction::AgentAction;
  void OnEnter() override { agent.ShowMoving(false); }
};

struct AttackAction : AgentAction {
  using AgentAction::AgentAction;
  // The blow itself is not dealt here; entering the state only asks for the animation, by the
  // transition parameter rather than by `attackAnimationName`.
  void OnEnter() override { agent.ShowAttack(agent.attackTransitionParameter); }
};

struct MoveAction : AgentAction {
  using AgentAction::AgentAction;

  void OnEnter() override {
    agent.isMoving = true;
    agent.ShowMoving(true);
    if (UsesParameters()) Log::Info("Moving: {}", agent.moveTransitionParameter);
    // Without the navmesh, entering sets no more than the flag and the animation. The steps
    // themselves then come from OnUpdate, from the keys or from a behaviour tree.
    if (agent.pathfindSource != PathfindSource::Navmesh) return;
    Log::Info("Starting NavMesh");
    agent.StartMoveNavMesh(agent.mainTarget);
  }
  void OnUpdate() override {
    // A player's agent is moved by ProcessInput, so seeking here as well would push it twice in
    // one frame.
    if (agent.moveTarget && !agent.isPlayerControlled && agent.moveType == MovementType::STATIC) {
      Seek(agent.Self(), agent.moveTarget->Position(), agent.statMoveSpeed.Value());
    }
  }
  void OnExit() override {
    agent.isMoving = false;
    // An agent told which state to play keeps its moving animation on the way out, and whatever is
    // entered next has to replace it. IdleAction and AttackAction both do.
    if (UsesParameters()) {
      agent.ShowMoving(false);
      Log::Info("Moving End: {}", agent.moveTransitionParameter);
    }
    if (agent.pathfindSource == PathfindSource::Navmesh) agent.StopMoveNavMesh();
  }

  bool UsesParameters() const {
    return agent.hasAnimations && agent.animationType == AnimationType::TransitionBased;
  }
};

struct PatrolAction : FSMAction {
  // For an agent that is not a TavrinAIController the cast leaves this empty, and both methods
  // then do nothing.
  explicit PatrolAction(Character& agent) : agent(Ref(agent).As<TavrinAIController>()) {}

  void OnEnter() override {
    if (!agent || agent->_patrolPoints.empty() || !agent->_patrolPoints.front()) return;
    agent->moveTarget = agent->_patrolPoints.front();
    agent->movePoint = agent->moveTarget->Position();
  }
  void OnUpdate() override {
    if (agent) agent->Patrol();
  }

  Ref<TavrinAIController> agent;
};

// Adds one action for each type, in the order written, all bound to the same agent.
template <class... Actions>
FSMState* AddState(Character& agent, const char* name) {
  FSMState* state = agent.fsm.AddState(name);
  (state->AddAction(std::make_unique<Actions>(agent)), ...);
  return state;
}

}  // namespace

void Character::BuildStateMachine() {
  idleState = AddState<IdleAction>(*this, CharacterStates::STATE_IDLE);
  followState = AddState<MoveAction>(*this, CharacterStates::STATE_FOLLOW);
  attackState = AddState<AttackAction>(*this, CharacterStates::STATE_ATTACK);
  patrolState = AddState<PatrolAction, MoveAction>(*this, CharacterStates::STATE_PATROL);

  // Nothing here leads to patrol, and only following leads to attack. Enter goes to a state
  // directly and needs none of these transitions.
  for (FSMState* from : {followState, attackState, patrolState}) from->AddTransition("ToIdle", *idleState);
  for (FSMState* from : {idleState, attackState, patrolState}) from->AddTransition("ToFollow", *followState);
  followState->AddTransition("ToAttack", *attackState);
  fsm.Start(idleState->Name());
}

void Character::Enter(FSMState* state) {
  // The state pointers are null until BuildStateMachine has run, and a null state is passed over.
  if (state && state != fsm.GetCurrentState()) fsm.ChangeToState(*state);
}

void Character::FinishAttack() {
  // With `autoAttack` the agent stays in the attack state until something else moves it on, such
  // as the player letting go of the key.
  if (!autoAttack) Enter(idleState);
}

void Character::ProcessInput() {
  // The machine runs before the input is read, so a state chosen below has its first update in the
  // next frame.
  fsm.Update();
  const std::optional<Key> key = KeyFromName(keyAttack);
  const bool attacks = key && Input::Held(*key);
  if (clickToMove) {
    FollowClicks();
  } else {
    const bool walks = Controls::Drive(Self(), statMoveSpeed.Value(), rotationSpeed, is3D);
    // Left and entered in every frame, an attack would never get as far as its blow.
    if (!attacks || fsm.GetCurrentState() != attackState) Enter(walks ? followState : idleState);
  }
  // Comes last so that an attack wins over walking. With both keys held, the first frame enters
  // follow and then attack; in later frames the check above leaves the attack alone.
  if (attacks) AttackByKey();
}

void Character::FollowClicks() {
  const auto hit = Controls::Pick(Controls::Moment::Pressed, cam);
  if (!hit) return;
  Enter(followState);
  // After entering, which would head for the main target instead.
  moveTarget = hit->collider->Self();
  movePoint = hit->point;
  // A dead agent still takes the new target but is not sent off. The stop must be lifted because
  // leaving an earlier move may have set it.
  if (!navMeshAgent || isDead) return;
  navMeshAgent->isStopped = false;
  navMeshAgent->SetDestination(movePoint);
}

void Character::AttackByKey() {
  if (fsm.GetCurrentState() == attackState) return;
  if (clickToAttack) {
    // Hovering asks for no click, since the key is the trigger and the pointer only gives the
    // direction. If it points at nothing, there is no attack.
    const auto hit = Controls::Pick(Controls::Moment::Hovering, cam);
    if (!hit) return;
    Self().LookAt(hit->point);
  }
  Enter(attackState);
}

}  // namespace Korvan::Drellmoor::AI
