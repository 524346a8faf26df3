#include "app/signals.h"

#include <atomic>
#include <csignal>

#include "engine/core/world.h"

namespace Korvan {
namespace {

std::atomic<bool> signalled = false;

}  // namespace

void CatchQuitSignals() {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { signalled = true; });
  // A log that nobody reads any more must not end the game.
  std::signal(SIGPIPE, SIG_IGN);
}

bool ShouldQuit() { return signalled || World::QuitRequested(); }

}  // namespace Korvan
