/*
 * Runs a journey's server and players on one shared date, one speed and one set of ports. Every
 * program is launched with Environment(). Its date comes from Now(): the server hears it as a
 * `date` order, a player gets it as a launch option. The speed must be set before anybody joins,
 * before the server starts and before a proxy is added, as each of them reads it at that moment.
 * TearDown ends the players first and the server last, and prints the logs only after a failure.
 */
#include "journeys/harness/journey.h"

#include <fmt/core.h>

#include <algorithm>
#include <csignal>

#include "engine/core/strings.h"

namespace Korvan {
namespace {

constexpr std::size_t kTailLines = 40;
constexpr int kLineCharacters = 300;

void PrintTail(const Steered& program) {
  const auto lines = Split(Trim(program.Log()), '\n');
  fmt::print("---- the end of the log of {}\n", program.Name());
  // With 100 lines this starts at 60. With 10 lines the min makes it start at 0, where a plain
  // subtraction of unsigned numbers would wrap around.
  for (auto i = lines.size() - std::min(lines.size(), kTailLines); i < lines.size(); ++i) {
    fmt::print("{}\n", FirstCharacters(lines[i], kLineCharacters));
  }
}

// One program's trouble must not keep the others from being checked.
void Check(const std::function<void()>& check) try { check(); } catch (const std::exception& error) {
  ADD_FAILURE() << error.what();
}

}  // namespace

LocalServer::LocalServer(Journey& journey)
    : Steered("the server", journey.Home() + "/server.log"), journey(journey) {}

void LocalServer::Start() {
  if (journey.Speed() <= 0) Fail("needs players whose frames run all the time: call RunAt first");
  std::vector<std::string> arguments{ProgramPath("korvan-server"), "--console", "--verbose",
                                     fmt::format("--speed={}", journey.Speed())};
  arguments.insert(arguments.end(), options.begin(), options.end());
  Launch(std::move(arguments), journey.Environment());
  // It takes orders only once it listens, and its start may have been slow.
  Ask("players");
  // Sent at every start, so a server that was down during a Skip still comes up with the skipped
  // time.
  Ask("date " + journey.Now().ToIso());
  // An offer pops up over the menu after every level: a journey that wants one switches them on.
  Ask("info PopupOfferSystemIsOpen 0");
}

void LocalServer::Stop() {
  // Without a process both steps do nothing, so TearDown can call this in journeys that never
  // started a server.
  if (process) process->Signal(SIGTERM);
  AwaitExit();
}

OrderedMap<std::string, std::string> Journey::Environment() const {
  return {{"KORVAN_HOME", Home()},
          {"KORVAN_SERVER", serverPort.Address()},
          {"KORVAN_RELAY", relayPort.Address()},
          {"KORVAN_NTP", ntpPort.Address()}};
}

DateTime Journey::Now() const {
  // Real time since the epoch is stretched by the speed, and skips are added as they are: at speed
  // 10, six real seconds and a skip of one hour give the epoch plus 1 h and 60 s. Speed 0 counts
  // as 1, so the date still moves.
  return epoch + skipped +
         TimeSpan::FromSeconds((DateTime::UtcNow() - epoch).TotalSeconds() * std::max(speed, 1.0));
}

void Journey::RunAt(double newSpeed) {
  // Players take the speed at launch, and Now() scales all the time since the epoch by it, so a
  // later change would make the date jump.
  if (!players.empty()) throw std::logic_error("a journey's speed is set before anybody joins");
  speed = newSpeed;
}

Player& Journey::Join(const std::string& name, PlayerSetup setup) {
  // A list never moves its elements, so the references that tests hold stay valid when more
  // players join.
  return players.emplace_back(*this, name, std::move(setup)).Start();
}

UdpProxy& Journey::AddProxy(BadLink link) {
  if (speed <= 0) throw std::logic_error("a proxy needs the journey's speed: call GoOnline first");
  // Game seconds become real ones: a delay of 0.15 at speed 10 is 0.015. The loss has no time in
  // it and stays as given.
  return proxies.emplace_back(relayPort.Number(),
                              BadLink{link.delay / speed, link.jitter / speed, link.loss});
}

void Journey::Skip(TimeSpan span) {
  skipped.ticks += span.ticks;
  if (server.Running()) server.Ask("date " + Now().ToIso());
  for (Player& player : players) {
    // A player that isn't running has only this to learn of the skip from; its next Start takes
    // the later of this and Now().
    player.lastClock = player.lastClock + span;
    if (player.Running()) player.Do(fmt::format("skip-clock {}", span.TotalSeconds()));
  }
}

void Journey::TearDown() {
  for (Player& player : players) {
    if (HasFailure() && player.Running()) {
      Check([&] { fmt::print("---- {} sees {}\n", player.Name(), player.Ask("texts").Dump()); });
    }
    Check([&] { player.Quit(); });
    Check([&] { player.CheckFaults(); });
  }
  Check([&] { server.Stop(); });

  // Asked only now, because the quits and fault checks above may have added failures of their own.
  if (!HasFailure()) return;
  for (const Player& player : players) PrintTail(player);
  if (!server.Log().empty()) PrintTail(server);
}

}  // namespace Korvan
