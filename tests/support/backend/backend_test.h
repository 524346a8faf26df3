#pragma once

#include "game/backend/session/socket_component.h"
#include "support/world_test.h"

namespace Korvan {

// The game server, as the test plays it. Records are given as JSON text and arrive before the call returns.
class ScriptedServer : public SocketComponent {
 public:
  void OnConnectButton() override { open = true; }
  bool IsOpen() const override { return open; }
  void Emit(std::string_view event, Json::List arguments, Handler acknowledged) override;

  int Count(std::string_view event) const;
  // The argument of the latest such event. These throw when there was none.
  Json Last(std::string_view event) const;
  // Answers the oldest that is still waiting.
  void Reply(std::string_view event, std::string_view record);
  void Push(std::string_view event, std::string_view record = "null");
  void Drop();

 private:
  struct Received {
    std::string event;
    Json argument;
    Handler acknowledged;
  };

  bool open = false;
  std::vector<Received> received;
};

// Empty stores in memory, the backend's run-long services, an open socket to a ScriptedServer, and a date
// that moves with the frames.
class BackendTest : public WorldTest {
 protected:
  BackendTest();
  ~BackendTest() override;

  // As after a sign-in, a handshake and a load: uploads are allowed and presence is kept.
  static void BeginSession();
  // Moves the date without running frames.
  void SkipClock(double seconds) { skipped += seconds; }

  Ref<ScriptedServer> server;

 private:
  double skipped = 0;
};

}  // namespace Korvan
