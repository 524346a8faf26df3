#include "game/devtools/module.h"

#include "engine/content/resources.h"
#include "engine/content/template.h"
#include "game/devtools/cheat_system.h"
#include "game/devtools/fps_display.h"
#include "game/devtools/remote_socket_editing.h"
#include "game/devtools/socket_api_tester.h"
#include "game/shell/hooks.h"

namespace Korvan {

namespace {

// Made at the first opening in a scene, over everything else, and gone with the scene.
void OpenDeveloperPanel() {
  Ref<CheatSystem> panel = Find<CheatSystem>(Include::Inactive);
  if (!panel)
    panel = Instantiate(Resources::Require<Template>("devtools/layer"))
                ->GetInChildren<CheatSystem>(Include::Inactive);
  panel->Open();
}

}  // namespace

void InstallDevtools() {
  Register<CheatSystem, FPSDisplay, Socket_API_TESTER, OlderSocketClient, RemoteSocketEditing>();
  ShellHooks::OpenDeveloperPanel.Connect(OpenDeveloperPanel);
}

}  // namespace Korvan
