#include "game/singleplayer/module.h"

#include "game/singleplayer/agents/ai_controller.h"
#include "game/singleplayer/agents/health_bar.h"
#include "game/singleplayer/agents/manager.h"
#include "game/singleplayer/agents/projectile.h"
#include "game/singleplayer/agents/tactics.h"
#include "game/singleplayer/agents/wave_demo.h"
#include "game/singleplayer/friendly_ai.h"
#include "game/singleplayer/scene_scripts.h"
#include "game/singleplayer/zombies/kestrum_ai_behaviors.h"
#include "game/singleplayer/zombies/network_helper.h"
#include "game/singleplayer/zombies/zombie_container.h"

namespace Korvan {
namespace {

void RegisterAgents() {
  using namespace Drellmoor;
  Register<AI::TavrinAIManager, AI::TavrinGrid, AI::TavrinAIController, AI::Waypoint, AI::BehaviorTree,
           AI::DefaultBehaviourTree, AI::SimpleAIController, HealthBarScript>();
  Register<AI::Tile, TacticsPlayer, TurnManager, AI::PlayerController, GameManager>();
}

}  // namespace

void InstallSingleplayer() {
  Register<FriendlyAI, ObjectPooler, ObjectPoolerElement, CameraFollow, ReferencedFrom, EnemyScript,
           EnemyInformation>();
  RegisterAgents();
  Register<Kestrum::KestrumAIBehaviors, NetworkHelper, ZombieContainer, ZombieSO>();
}

}  // namespace Korvan
