#include "game/devtools/module.h"

#include "game/devtools/cheat_system.h"
#include "game/devtools/fps_display.h"
#include "game/devtools/remote_socket_editing.h"
#include "game/devtools/secret_taps.h"
#include "game/devtools/socket_api_tester.h"

namespace Korvan {

void InstallDevtools() {
  Register<CheatSystem, FPSDisplay, SecretTaps, Socket_API_TESTER, OlderSocketClient, RemoteSocketEditing>();
}

}  // namespace Korvan
