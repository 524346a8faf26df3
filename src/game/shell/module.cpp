#include "game/shell/module.h"

#include "game/shell/events/game_event.h"
#include "game/shell/events/variables.h"
#include "game/shell/flow/start_chain.h"

namespace Korvan {

void InstallShell() {
  Register<GameEvent, GameEventListener, BoolVariable, IntVariable, FloatVariable, StringVariable,
           ColorVariable, Vector3Variable, ListStringVariable, GameObjectVariable>();
  Register<StartChain, StartChainTrigger>();
}

}  // namespace Korvan
