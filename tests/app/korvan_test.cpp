#include <unistd.h>

#include <csignal>

#include "services/device/device.h"
#include "services/settings/files.h"
#include "support/free_port.h"
#include "support/process.h"
#include "support/world_test.h"

namespace Korvan {
namespace {

using testing::HasSubstr;

class Program : public testing::Test {
 protected:
  // With an empty driver, SDL looks for a display and finds none.
  Process Start(std::vector<std::string> arguments, const std::string& videoDriver) {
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
  for (const auto& [arguments, succeeds, says] : cases) {
    Process korvan = Start(arguments, "");
    EXPECT_THAT(korvan.ReadAll(), HasSubstr(says));
    EXPECT_EQ(korvan.Wait() == 0, succeeds) << says;
  }
}

TEST_F(Program, KeepsItsProfileToItselfAndTakesASignalAsAQuit) {
  Process first = Start({"--size", "320x180"}, "offscreen");
  while (first.Running() && !Files::Read(home.Path() + "/profiles/default/device-id")) usleep(5000);

  Process second = Start({}, "offscreen");
  EXPECT_THAT(second.ReadAll(), HasSubstr("in use by another game"));
  EXPECT_EQ(second.Wait(), 1);

  first.Signal(SIGTERM);
  const std::string log = first.ReadAll();
  EXPECT_EQ(first.Wait(), 0) << log;
}

}  // namespace
}  // namespace Korvan
