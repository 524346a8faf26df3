/*
 * Tests the parsing behind the developer panel: typed text becomes a new balance or screen size,
 * or nothing at all when it is not acceptable.
 */
#include "game/devtools/grants.h"

#include <gtest/gtest.h>

#include <limits>

namespace Korvan::Devtools {
namespace {

// Spaces around a number and a minus sign are accepted. The limits are met exactly: one below the
// maximum plus 1 still works, while a step past either end gives no result instead of wrapping
// round.
TEST(Grants, AddOnlyWholeNumbersThatKeepTheBalanceAnInt) {
  constexpr int kMax = std::numeric_limits<int>::max();
  EXPECT_EQ(BalanceAfterGrant(350, "200000"), 200'350);
  EXPECT_EQ(BalanceAfterGrant(25, " 10000 "), 10'025);
  EXPECT_EQ(BalanceAfterGrant(100, "-40"), 60);
  EXPECT_EQ(BalanceAfterGrant(kMax - 1, "1"), kMax);
  for (const char* typed : {"", "abc", "12.5", "1e5", "99999999999"}) {
    EXPECT_EQ(BalanceAfterGrant(350, typed), std::nullopt) << typed;
  }
  EXPECT_EQ(BalanceAfterGrant(kMax, "1"), std::nullopt);
  EXPECT_EQ(BalanceAfterGrant(std::numeric_limits<int>::min(), "-1"), std::nullopt);
}

TEST(Grants, AResolutionFactorMustBeAWholeNumberAboveZero) {
  EXPECT_EQ(ScaledScreen({1280, 720}, "2"), (ScreenSize{2560, 1440}));
  // 1000 is a whole number above zero and is still refused, so the factor has an upper limit as
  // well.
  for (const char* typed : {"0", "-1", "", "x", "1.5", "1000"}) {
    EXPECT_EQ(ScaledScreen({1280, 720}, typed), std::nullopt) << typed;
  }
}

// Unlike a typed amount, the code is not trimmed, and its case counts.
TEST(Grants, OnlyTheExactConfiguredCodeOpensThePanel) {
  EXPECT_TRUE(OpensPanel("letmein-123456", "letmein-123456"));
  EXPECT_FALSE(OpensPanel("letmein-123456 ", "letmein-123456"));
  EXPECT_FALSE(OpensPanel("Letmein-123456", "letmein-123456"));
  EXPECT_FALSE(OpensPanel("", "")) << "unset is locked, and an empty field never matches";
  EXPECT_FALSE(OpensPanel("", "letmein-123456"));
}

}  // namespace
}  // namespace Korvan::Devtools
