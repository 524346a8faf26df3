#pragma once

#include <list>

#include "journeys/harness/player.h"
#include "support/free_port.h"
#include "support/udp_proxy.h"
#include "support/world_test.h"

namespace Korvan {

// A real korvan-server. Ask gives it the orders of its console: server.Ask("ban alice").
class LocalServer : public Steered {
 public:
  explicit LocalServer(Journey& journey);

  // Returns once it listens, with the menu's offers switched off. Its data last from one start to the next.
  void Start();
  void Stop();
  void Restart() { Stop(), Start(); }

  // More options for the next start.
  std::vector<std::string> options;

 private:
  Journey& journey;
};

// Players, and a server if the test starts one, in a temporary home and on ports of their own. At the end
// each must leave cleanly and without faults; a failed test shows their screens' texts and their logs.
class Journey : public testing::Test {
 public:
  static constexpr double kUsualSpeed = 10;

  const std::string& Home() const { return home.Path(); }
  OrderedMap<std::string, std::string> Environment() const;
  // 0 while frames run only inside commands.
  double Speed() const { return speed; }
  // The date that players and the server start with. It runs at the journey's speed.
  DateTime Now() const;

 protected:
  // Before anybody joins. From here on frames run all the time, this much faster than real time.
  void RunAt(double newSpeed);
  void GoOnline(double newSpeed = kUsualSpeed) { RunAt(newSpeed), server.Start(); }
  Player& Join(const std::string& name = "alice", PlayerSetup setup = {});
  // A way to the relay for one player or several, with the delay and jitter in game seconds:
  //   Join("bob", {.environment = {{"KORVAN_RELAY", AddProxy({.delay = 0.15, .loss = 0.05}).Address()}}});
  UdpProxy& AddProxy(BadLink link);
  // Moves the date for the server and all players, running or not, without running any frames.
  void Skip(TimeSpan span);

  void TearDown() override;

  TemporaryFolder home;
  FreePort serverPort, relayPort, ntpPort;
  LocalServer server{*this};

 private:
  std::list<UdpProxy> proxies;
  std::list<Player> players;
  double speed = 0;
  DateTime epoch = DateTime::UtcNow();
  TimeSpan skipped;
};

}  // namespace Korvan
