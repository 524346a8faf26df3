/*
 * Kills a saving process two hundred times and checks after each kill that the profile on disk is
 * whole. A forked child buys and saves in a loop, and the parent kills it at a random moment,
 * reopens the same folder and compares. The child reports its last finished save through shared
 * memory, since after a fork ordinary variables are separate copies.
 */
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

#include "engine/core/random.h"
#include "game/backend/data/database.h"
#include "game/backend/data/saved/currencies.h"
#include "game/backend/data/saved/standing.h"
#include "services/device/preferences.h"
#include "support/backend/backend_test.h"

namespace Korvan {
namespace {

using KillTest = BackendTest;

// Trades cash for an icon and saves, over and over, telling each save's number once it has returned.
[[noreturn]] void ShopForever(const std::string& profile, std::atomic<int>& saved) try {
  Preferences::Open(profile);
  for (;;) {
    // Cash, icon and save number move together: save number 12 must be found with 338 cash and
    // icon "12". Any other mix means that a save was split.
    Database::Cash -= 1;
    Database::CurrentIcon = std::to_string(Database::LocalKayitVersiyon + 1);
    Database::Save(true);
    saved = Database::LocalKayitVersiyon;
  }
} catch (...) {
  _exit(1);
}

TEST_F(KillTest, TwoHundredKillsLoseNoSaveAndSplitNoPurchase) {
  const TemporaryFolder profile;
  void* shared = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  auto& saved = *new (shared) std::atomic<int>(0);

  for (int kills = 0; kills < 200; ++kills) {
    const int before = saved;
    const int game = fork();
    if (game == 0) ShopForever(profile.Path(), saved);
    // Every fourth dies wherever its start has got to.
    while (kills % 4 != 0 && saved == before) {
      // WNOHANG returns 0 while the child lives. A child that failed and left by itself ends the
      // test here, where the loop would otherwise wait forever.
      ASSERT_EQ(waitpid(game, nullptr, WNOHANG), 0);
      usleep(200);
    }
    usleep(Random::Range(0, 4000));
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);

    Preferences::Open(profile.Path());
    const int number = Database::LocalKayitVersiyon;
    // The disk may be ahead of the report, because the kill can fall after Save has returned but
    // before the number is stored. It may never be behind.
    ASSERT_GE(number, saved);
    ASSERT_EQ(Database::Cash, 350 - number);
    ASSERT_EQ(Database::CurrentIcon.Get(), std::to_string(number));
    Preferences::Close();
  }
  EXPECT_EQ(Logged("damaged") + Logged("tampered"), 0);
}

}  // namespace
}  // namespace Korvan
