/*
 * Keeps a companion heading for a moving target by renewing its navigation destination on a named
 * repeating call, and tells the animator whether it is moving.
 */
#include "game/singleplayer/friendly_ai.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"

namespace Korvan {
namespace {

constexpr const char* kReAim = "UpdateDestination";
constexpr float kReAimSeconds = 1;
constexpr float kWalkingSpeed = 1;

}  // namespace

void FriendlyAI::Describe(Type<FriendlyAI>& type) {
  type.Field("agent", &FriendlyAI::agent)
      .Field("animator", &FriendlyAI::animator)
      .Field("player", &FriendlyAI::player);
  type.Operation("UpdateDestination", &FriendlyAI::UpdateDestination)
      .Operation("CloseAI", &FriendlyAI::CloseAI);
}

void FriendlyAI::SetReference() { agent = Get<NavMeshAgent>(); }

void FriendlyAI::UpdateDestination() {
  // Drops the earlier repeat, so being told to follow twice still leaves one timer.
  CloseAI();
  // The first repeat comes only after a second, hence the direct call below.
  Every(kReAimSeconds, kReAimSeconds, [this] { SetPlayerAsFollowTarget(); }, kReAim);
  SetPlayerAsFollowTarget();
}

void FriendlyAI::SetPlayerAsFollowTarget() {
  // It may be told to follow before it has started.
  if (!agent) SetReference();
  // Without a player this does nothing, but the repeat goes on and picks up one assigned later.
  if (agent && player) agent->SetDestination(player->Position());
}

void FriendlyAI::CloseAI() { CancelCalls(kReAim); }

void FriendlyAI::Update() {
  if (animator) animator->SetBool("moving", agent && glm::length(agent->Velocity()) > kWalkingSpeed);
}

}  // namespace Korvan
