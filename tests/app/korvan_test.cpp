/*
 * Runs the built programs as separate processes and judges them by output, exit code and log file.
 * Program gives every process a temporary home and server addresses where nobody listens, so a
 * test meets only what it has started itself. The tests read a process's output to its end before
 * they wait for its exit code.
 */
#include <unistd.h>

#include <csignal>

#include "services/device/device.h"
#include "services/settings/files.h"
#include "support/free_port.h"
#include "support/process.h"
#include "support/stranger.h"
#include "support/world_test.h"

namespace Korvan {
namespace {

using testing::HasSubstr;

class Program : public testing::Test {
 protected:
  // With an empty driver, SDL looks for a display and finds none.
  Process Start(std::vector<std::string> arguments, const std::string& videoDriver) {
    // The program's own path has to come first, as in any argument list.
    arguments.insert(arguments.begin(), ProgramPath("korvan"));
    return Process({arguments,
                    {{"KORVAN_HOME", home.Path()},
                     {"KORVAN_SERVER", nobody.Address()},
                     {"KORVAN_RELAY", nobody.Address()},
                     {"KORVAN_NTP", nobody.Address()},
                     {"SDL_VIDEODRIVER", videoDriver},
                     {"SDL_AUDIODRIVER", "dummy"},
                     {"DISPLAY", ""},
                     {"WAYLAND_DISPLAY", ""},
                     {"XDG_RUNTIME_DIR", home.Path()}}});
  }

  TemporaryFolder home;
  // Its port stays unanswered until a test puts a Stranger on it.
  FreePort nobody;
};

TEST_F(Program, SaysWhatItIsAndWhyItCannotStart) {
  const struct {
    std::vector<std::string> arguments;
    bool succeeds;
    std::string says;
  } cases[] = {
      {{"--help"}, true, "--profile"},
      {{"--version"}, true, "Korvan " + std::string(Device::AppVersion())},
      {{"--show-settings", "--server", "example:7"}, true, "\nserver example:7\n"},
      {{}, false, "no display"},
      {{"--fast"}, false, "--fast"},
      {{"--size", "wide"}, false, "1280x720"},
      {{"--profile", "../bob"}, false, "no profile name"},
  };
  // Output is checked in the failing cases too, since the message must name what was wrong.
  for (const auto& [arguments, succeeds, says] : cases) {
    Process korvan = Start(arguments, "");
    EXPECT_THAT(korvan.ReadAll(), HasSubstr(says));
    EXPECT_EQ(korvan.Wait() == 0, succeeds) << says;
  }
}

// The log file is the game's, and its terminal is left to what the player can mend.
TEST_F(Program, KeepsItsProfileAndLogToItselfAndTakesASignalAsAQuit) {
  const std::string logFile = home.Path() + "/profiles/default/korvan.log";
  const auto logged = [&](std::string_view line) {
    return Files::Read(logFile).value_or("").find(line) != std::string::npos;
  };
  // Waiting for the log line makes sure that the first game holds the profile before the second
  // asks for it. The loop also ends if the game dies, so a crash cannot hang the test.
  Process first = Start({"--size", "320x180"}, "offscreen");
  while (first.Running() && !logged("bitti")) usleep(5000);

  Process second = Start({}, "offscreen");
  EXPECT_THAT(second.ReadAll(), HasSubstr("in use by another game"));
  EXPECT_EQ(second.Wait(), 1);
  EXPECT_TRUE(logged("ViodePlayer is playing...")) << "the other game's log was moved aside";

  // Exit code 0 shows that the signal was handled: a process killed by SIGTERM would not end
  // normally.
  first.Signal(SIGTERM);
  const std::string terminal = first.ReadAll();
  EXPECT_EQ(first.Wait(), 0) << terminal;
  EXPECT_EQ(terminal, "");
}

TEST_F(Program, TellsTheLauncherWhatAnswersAtTheServersAddress) {
  const auto probe = [&](std::vector<std::string> arguments) {
    arguments.emplace_back("--probe-server");
    Process korvan = Start(arguments, "");
    const std::string said = korvan.ReadAll();
    // The probe succeeds whatever it finds; only the printed word differs.
    EXPECT_EQ(korvan.Wait(), 0) << said;
    return said;
  };
  EXPECT_EQ(probe({}), "nothing\n");
  for (const auto manner : {Stranger::Manner::WebServer, Stranger::Manner::HangsUp}) {
    // Each stranger takes the port that was silent above and gives it up at the end of its turn,
    // so the next can have it.
    const Stranger stranger(nobody.Number(), manner);
    EXPECT_EQ(probe({}), "another program\n");
  }
  // Port 0 lets the system pick a free one, so the address is known only from the server's first
  // line, where it is the last word.
  Process server({{ProgramPath("korvan-server"), "--port", "0", "--relay-port", "0"},
                  {{"KORVAN_HOME", home.Path()}},
                  home.Path() + "/server.log"});
  const std::string ready = server.ReadLine().value();
  EXPECT_EQ(probe({"--server", ready.substr(ready.rfind(' ') + 1)}), "korvan-server\n");
}

}  // namespace
}  // namespace Korvan
