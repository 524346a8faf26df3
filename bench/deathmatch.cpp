/*
 * Measures frames of a six-player match played between separate processes. The game in this
 * process starts first; the server and the five other players then start with its home and server
 * address in their environment. Text commands take all six through the menu and into position, and
 * FreshGame does the measuring.
 */
#include <cstdlib>
#include <list>

#include "bench/harness.h"
#include "services/settings/settings.h"
#include "support/process.h"

namespace Korvan::Bench {
namespace {

enum class Measure { Idle, Fighting, Drawn };

// A real match in real time: this process is the master, with a korvan-server and five korvan-drives. All six
// stand in the street, where this one sees the others and the whole length of the arena.
void DeathMatchFrame(benchmark::State& state, Measure measure) {
  constexpr int kPlayers = 6;
  // Comes before the processes, as its constructor sets the KORVAN_HOME that they are handed
  // below.
  FreshGame game("MENU", 960, 540, /*speed=*/1);
  const Settings& settings = Settings::Current();
  const TemporaryFolder logs;
  const auto start = [&](std::vector<std::string> arguments) {
    const std::string address = settings.server.Text();
    return Process::Setup{std::move(arguments),
                          {{"KORVAN_HOME", std::getenv("KORVAN_HOME")},
                           {"KORVAN_SERVER", address},
                           {"KORVAN_RELAY", address},
                           {"KORVAN_NTP", address}},
                          logs.Path() + "/log"};
  };
  const Process server(start({ProgramPath("korvan-server")}));
  std::list<Process> others;
  for (int number = 1; number < kPlayers; ++number) {
    others.emplace_back(
        start({ProgramPath("korvan-drive"), "--speed=1", fmt::format("--profile=p{}", number)}));
  }

  // The others get each line before this game runs it, so that a command that waits here doesn't
  // hold them back.
  for (const char* command :
       {"set-pref PrivacyPolicy \"1\"", "until log User Saved To Server", "until tappable PLAY ONLINE",
        "tap PLAY ONLINE", "until tappable FIND MATCH", "wait 1"}) {
    for (Process& other : others) other.WriteLine(command);
    game->Run(command);
  }
  // This game goes in first and the others are told to follow only after the wait, so that it is
  // the master.
  game->Run("tap FIND MATCH");
  game->Run("wait 1");
  for (int number = 0; Process & other : others) {
    for (const char* command : {"tap FIND MATCH", "until text 02:"}) other.WriteLine(command);
    // The five get -1, 0, 1, 2 and 3 as their first coordinate: `number` is 1 for the first of
    // them, and 1 - 2 is -1.
    other.WriteLine(fmt::format("visit {} -22 0", ++number - 2));
  }
  for (const char* command : {"until text 02:", "until characters 6", "visit 0 -29 0", "wait 3"})
    game->Run(command);

  if (measure == Measure::Drawn) return game.MeasureDrawing(state);
  if (measure == Measure::Fighting) {
    for (Process& other : others) {
      // The script is written ahead: forty waits of 0.25 make 10 in all, with D held in even
      // rounds and A in odd ones, while this process goes on to measure.
      for (int round = 0; round < 40; ++round) {
        other.WriteLine(
            fmt::format("key {0} down\nkey MouseLeft\nwait 0.25\nkey {0} up", round % 2 ? 'A' : 'D'));
      }
    }
    game->Run("key MouseLeft down");
  }
  game.MeasureFrames(state);
}
BENCHMARK_CAPTURE(DeathMatchFrame, Idle, Measure::Idle)->Iterations(600)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DeathMatchFrame, Fighting, Measure::Fighting)
    ->Iterations(600)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DeathMatchFrame, Drawn, Measure::Drawn)->Iterations(60)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Korvan::Bench
