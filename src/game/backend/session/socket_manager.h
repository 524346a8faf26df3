#pragma once

#include "engine/core/date_time.h"
#include "game/shell/events/game_event.h"

namespace Korvan {

struct TestEmitResponse;

// Keeps the session with the game server for the whole run: answers its greeting, renews the player's
// presence, uploads every five minutes and hands pushes about friends to their screens.
class KVSocketManager : public Component {
 public:
  static void Describe(Type<KVSocketManager>& type);
  static Ref<KVSocketManager> Instance() { return instance; }

  // Both hold for one connection. The handshake has succeeded:
  static inline bool Verified = false;
  // The player's data has been loaded:
  static inline bool AlreadyConnected = false;
  static bool GetVerifiedInformation() { return Verified; }

  void Login(const TestEmitResponse& greeting);
  // Starts the handshake, and gives Verified as it stands now.
  bool Verify(const TestEmitResponse& greeting);
  void Test();

  void Wake() override;
  void Start() override;
  void Update() override;

 private:
  void HandOffPushes();
  void KeepAlive(DateTime now);
  void RenewPresenceInMenu();
  void ReportLostSession(DateTime now);

  static inline Ref<KVSocketManager> instance;

  Shared<GameEvent> onConnectedToSocketServer;
  DateTime expireTimer, setUserExpireTimer;
};

namespace API {

// Connects what the server pushes to the catalogue's events and to the connection manager.
void ListenEvents();

}  // namespace API
}  // namespace Korvan
