/*
 * Registers the single-player component types with the engine, grouped by the part of the game
 * they serve. InstallSingleplayer is the one entry point, and the group functions are private to
 * this file. A new type needs its header included above and its name added to a group.
 */
#include "game/singleplayer/module.h"

#include "game/singleplayer/agents/ai_controller.h"
#include "game/singleplayer/agents/health_bar.h"
#include "game/singleplayer/agents/manager.h"
#include "game/singleplayer/agents/projectile.h"
#include "game/singleplayer/agents/tactics.h"
#include "game/singleplayer/agents/wave_demo.h"
#include "game/singleplayer/friendly_ai.h"
#include "game/singleplayer/levels/capture_area.h"
#include "game/singleplayer/levels/end_screens.h"
#include "game/singleplayer/levels/goal_display.h"
#include "game/singleplayer/levels/level_list.h"
#include "game/singleplayer/levels/level_loader.h"
#include "game/singleplayer/levels/modes.h"
#include "game/singleplayer/levels/secure_the_area.h"
#include "game/singleplayer/quests/bottle_quest.h"
#include "game/singleplayer/quests/dealer.h"
#include "game/singleplayer/quests/galleries.h"
#include "game/singleplayer/quests/hud.h"
#include "game/singleplayer/quests/markers.h"
#include "game/singleplayer/quests/rescue_quest.h"
#include "game/singleplayer/quests/rewards.h"
#include "game/singleplayer/quests/scrap_quest.h"
#include "game/singleplayer/scene_scripts.h"
#include "game/singleplayer/tutorial/cues.h"
#include "game/singleplayer/tutorial/lessons.h"
#include "game/singleplayer/tutorial/tutorial_menu.h"
#include "game/singleplayer/zombies/kestrum_ai_behaviors.h"
#include "game/singleplayer/zombies/network_helper.h"
#include "game/singleplayer/zombies/zombie_container.h"

namespace Korvan {
namespace {

void RegisterAgents() {
  using namespace Drellmoor;
  // The directive above lasts only to the end of this function, so the short names it opens up,
  // such as `AI::Tile`, do not spread to the other groups.
  Register<AI::TavrinAIManager, AI::TavrinGrid, AI::TavrinAIController, AI::Waypoint, AI::BehaviorTree,
           AI::DefaultBehaviourTree, AI::SimpleAIController, HealthBarScript>();
  Register<AI::Tile, TacticsPlayer, TurnManager, AI::PlayerController, GameManager>();
}

// These types refer to one another across the lists. SceneModeManager in the first holds a
// LevelLoader from the second, and the scene's choice of mode reaches a level through that
// reference.
void RegisterLevels() {
  Register<GameStarter, GameStartDemo, SceneModeManager, ModeManager, LevelItem, LevelMenuUIupdate>();
  // SecureTheArea and Area belong together: the level looks for an Area among its children, and
  // the area calls back to the level when it falls.
  Register<LevelLoader, SecureTheArea, Area, CaptureArea, GoalDisplay>();
  Register<LevelEndManager, WinScreenAnimationController, LoseScreenAnimationController>();
}

// One list for what the quests share, then one for each kind of quest, so that a quest's parts can
// be followed or changed together.
void RegisterQuests() {
  Register<OnlineQuestPositionGenerator, OwnCharacterTrigger, OnlineQuestNPCTrigger, OnlineQuestRewardManager,
           OnlineQuestDescriptionUI, OnlineQuestUIManager, QuestGoal, QuestPointer, Hover>();
  // A round of the bottle quest needs the whole chain: the game asks the pool for a bottle, the
  // impact part tells its bottle of a hit, and the bottle reports back to the game when it closes.
  Register<OnlineQuestShoot, OnlineQuestShootPosition, OnlineQuestShootGame, OnlineQuestShootBottle,
           OnlineQuestShootBottleImpact, OnlineQuestPoolSystem>();
  Register<OnlineQuestFindScrap, OnlineQuestFindScrapPosition, OnlineQuestFindScrapGame,
           OnlineQuestFindScrapObject, OnlineQuestFindScrapCompleteTrigger>();
  Register<OnlineQuestRescue, OnlineQuestRescuePosition, OnlineQuestRescueGame, OnlineQuestRescueFriend,
           OnlineQuestRescueFriendTrigger, OnlineQuestRescueCompleteTrigger, OnlineQuestRescueButton,
           OnlineQuestRescueZombie, OnlineQuestManager>();
  Register<ChickenShooterSystem, ChickenBurst, BreakableBottleManager, Broken, Shooting, Ball>();
}

void RegisterTutorial() {
  // TutorialManager is what SceneModeManager hands a key such as "tut3" when the stored mode is a
  // tutorial.
  Register<TutorialManager, TutorialLevel, Tutorial1, Tutorial2, Tutorial4, Tutorial5, Tutorial6>();
  Register<LevelTrigger, TutorialDownedTrigger, TutorialArrow, Instructions, TutorialEndScreen>();
  Register<TutorialLevelGridComponent, TutorialProgress, TutorialInvitation, MenuTutorialSystem>();
}

}  // namespace

// The groups are independent calls that share no local state; a type added to one of them needs no
// change here.
void InstallSingleplayer() {
  Register<FriendlyAI, ObjectPooler, ObjectPoolerElement, CameraFollow, ReferencedFrom, EnemyScript,
           EnemyInformation>();
  RegisterAgents();
  RegisterQuests();
  RegisterLevels();
  RegisterTutorial();
  // ZombieSO is not placed in a level like the others here: SecureTheArea holds a list of them and
  // passes a random one to the KestrumAIBehaviors of a zombie it has just made.
  Register<Kestrum::KestrumAIBehaviors, NetworkHelper, ZombieContainer, ZombieSO>();
}

}  // namespace Korvan
