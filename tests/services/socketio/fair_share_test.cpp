#include "services/socketio/fair_share.h"

#include <gmock/gmock.h>

namespace Korvan::SocketIo {
namespace {

struct User {
  std::string key;
  double cost;
};

// Serves turns back to back for `seconds` from `now`, each user asking again at once after its own, and
// gives whose they were.
std::string Serve(FairShare& share, std::vector<User>& waiting, double& now, double seconds) {
  std::string served;
  for (const double end = now + seconds; now < end;) {
    const User user = share.TakeNext(waiting, [](const User& each) { return each.key; }, now);
    now += user.cost;
    share.Charge(user.key, user.cost, now);
    served += user.key;
    waiting.push_back(user);
  }
  return served;
}

TEST(FairShare, GivesEachTheSameTimeAndServesOneThatWasQuietAtOnce) {
  FairShare share(10);
  std::vector<User> waiting{{"H", 3}, {"O", 3}, {"l", 1}};
  double now = 0;
  const std::string served = Serve(share, waiting, now, 600);
  // Each has about a third of the time: the light one is served some thrice as often.
  for (const User& user : waiting) {
    const double seconds = user.cost * static_cast<double>(std::ranges::count(served, user.key[0]));
    EXPECT_NEAR(seconds / 600, 1.0 / 3, 0.05) << user.key;
  }

  // However long the others have been served, one that asks now and then goes first each time.
  for (int i = 0; i < 20; ++i) {
    waiting.push_back({"q", 1});
    EXPECT_EQ(Serve(share, waiting, now, 1)[0], 'q') << now;
    std::erase_if(waiting, [](const User& user) { return user.key == "q"; });
    Serve(share, waiting, now, 3);
  }
}

TEST(FairShare, ServesEqualsInTheirOrderAndForgetsWhatWasLongAgo) {
  FairShare share(10);
  std::vector<User> waiting{{"a", 1}, {"b", 1}};
  double now = 0;
  EXPECT_EQ(Serve(share, waiting, now, 4), "abab");

  // Alone for a long while: having waited, b goes first, until it has had as much of late.
  std::erase_if(waiting, [](const User& user) { return user.key == "b"; });
  Serve(share, waiting, now, 100);
  waiting.push_back({"b", 1});
  EXPECT_THAT(Serve(share, waiting, now, 8), testing::StartsWith("bbbb"));
  EXPECT_LT(share.Had("b", now + 1000), 1e-20);
}

}  // namespace
}  // namespace Korvan::SocketIo
