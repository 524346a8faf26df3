/*
 * Registers the backend's component types and connects the shell's hooks to the database, the
 * sign-in and the upload. The shell thus reads and changes stored values through its own hooks.
 */
#include "game/backend/module.h"

#include "game/backend/data/game_manager.h"
#include "game/backend/data/saved/currencies.h"
#include "game/backend/data/saved/settings.h"
#include "game/backend/data/set_database_value.h"
#include "game/backend/player_manager.h"
#include "game/backend/session/outbox.h"
#include "game/backend/session/socket_component.h"
#include "game/backend/session/socket_manager.h"
#include "game/backend/sign_in/login.h"
#include "game/backend/sign_in/network_connection_status.h"
#include "game/backend/sign_in/servis_kontrol.h"
#include "game/shell/hooks.h"

namespace Korvan {

void InstallBackend() {
  Register<SocketComponent, KVSocketManager, EmitQueueManager>();
  Register<Login, ServisKontrol, NetworkConnectionStatus>();
  Register<Managers::DVGameManager, Managers::PlayerManager, SetDatabaseValue>();

  // Get() matters: a lambda returning the property itself would have to copy it, and StoredKey
  // forbids that. The store is read at each call, so the shell sees later changes too.
  ShellHooks::Lang.Connect([] { return Database::Lang.Get(); });
  ShellHooks::SetLang.Connect([](int language) { Database::Lang = language; });
  ShellHooks::Cash.Connect([] { return Database::Cash.Get(); });
  ShellHooks::Gold.Connect([] { return Database::Gold.Get(); });
  ShellHooks::StoredCustomParams.Connect([] { return Database::StoredCustomParams.Get(); });
  ShellHooks::SetStoredCustomParams.Connect(
      [](const auto& markers) { Database::StoredCustomParams = markers; });
  ShellHooks::SignedInAnyNetwork.Connect(ServisKontrol::SignedInAnyNetwork);
  // The shell's request passes the same gates as any other upload, and may end in no more than a
  // log line.
  ShellHooks::SaveUserData.Connect(Managers::PlayerManager::SaveUserData);
  Log::Info("Database Instance Created");
  Log::Info("ExternalDatabase Instance Created");
}

}  // namespace Korvan
