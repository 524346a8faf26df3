/*
 * Plays the game server and sets up the world that backend tests run in. ScriptedServer keeps what
 * the game emits for a test to count, read or answer, while Push and Drop deliver events from the
 * server's side. BackendTest builds it in place of the real socket component and replaces the
 * settings and the clock.
 */
#include "support/backend/backend_test.h"

#include <algorithm>

#include "game/backend/data/database.h"
#include "game/backend/data/saved/identity.h"
#include "game/backend/merge.h"
#include "game/backend/module.h"
#include "game/backend/session/safe_date_time.h"
#include "game/backend/session/socket_manager.h"
#include "game/backend/sign_in/network_connection_status.h"
#include "game/shell/events/game_event.h"
#include "services/device/preferences.h"
#include "services/device/reachability.h"
#include "services/settings/settings.h"
#include "services/socketio/client.h"

namespace Korvan {

void ScriptedServer::Emit(std::string_view event, Json::List arguments, Handler acknowledged) {
  // What is sent while closed is lost. Only the first argument is kept, or null when there is
  // none.
  if (open) received.push_back({std::string(event), arguments.empty() ? Json() : arguments[0], acknowledged});
}

int ScriptedServer::Count(std::string_view event) const {
  return static_cast<int>(std::ranges::count(received, event, &Received::event));
}

Json ScriptedServer::Last(std::string_view event) const {
  for (auto entry = received.rbegin(); entry != received.rend(); ++entry) {
    if (entry->event == event) return entry->argument;
  }
  throw std::logic_error(fmt::format("the game has sent no {}", event));
}

void ScriptedServer::Reply(std::string_view event, std::string_view record) {
  for (Received& entry : received) {
    // The handler is taken out before it runs, so an entry is answered at most once. The handler
    // may emit again, though that can move the entries in memory.
    if (entry.event == event && entry.acknowledged)
      return std::exchange(entry.acknowledged, {})({Json(record)});
  }
  throw std::logic_error(fmt::format("no {} waits for a reply", event));
}

void ScriptedServer::Push(std::string_view event, std::string_view record) { Deliver(event, {Json(record)}); }

void ScriptedServer::Drop() {
  // Closed first, so that whatever the handlers emit in answer is lost.
  open = false;
  Deliver(SocketIo::kDisconnect, {});
}

BackendTest::BackendTest() {
  InstallOnce(InstallBackend);
  Register<GameEvent, GameEventListener, ScriptedServer>();
  Preferences::Close();
  Settings::Current() = {
      .ntp{"127.0.0.1", 1}, .handshakeKey = "a key for tests.", .answerName = "answer", .answerValue = "42"};
  Device::OverrideReachability(true);
  // With RealNow at 90 and 3600 skipped, the time is 13:01:30. The clock holds a pointer to this
  // fixture, so the destructor has to take it away.
  DateTime::ReplaceClock([this] {
    return DateTime::From({2030, 1, 25, 12}) + TimeSpan::FromSeconds(Time::RealNow() + skipped);
  });

  server = Build("{use: Backend/Services, SocketComponent: remove, ScriptedServer: {enabled: false}}")
               ->Get<ScriptedServer>();
  Step();
}

BackendTest::~BackendTest() {
  // These flags are static and would otherwise carry over into the next test.
  KVSocketManager::Verified = KVSocketManager::AlreadyConnected = false;
  Database::ServerDataParsed = Database::Conflict = Merge::savedInThisSession = false;
  NetworkConnectionStatus::IsAuthencticated = SafeDateTime::Success = false;
  DateTime::ReplaceClock({});
}

void BackendTest::BeginSession() {
  Database::GooglePlayId = "the-account";
  KVSocketManager::Verified = KVSocketManager::AlreadyConnected = true;
  Database::ServerDataParsed = Merge::savedInThisSession = NetworkConnectionStatus::IsAuthencticated = true;
}

}  // namespace Korvan
