#include "app/governor.h"

#include <gtest/gtest.h>

namespace Korvan {
namespace {

// Plays on a machine whose frames at full size take that long. Gives how often the picture changed.
int Play(Governor& governor, double fullSeconds, int frames) {
  int changes = 0;
  for (int frame = 0; frame < frames; ++frame) {
    const float scale = governor.Limits().renderScale;
    const double hiccup = frame % 10 == 0 ? 0.3 : 0;
    governor.Note(fullSeconds * scale * scale + hiccup);
    changes += governor.Limits().renderScale != scale;
  }
  return changes;
}

TEST(Governor, GivesUpOnlyWhatThirtyFramesNeedSettlesAndRecovers) {
  Governor governor;
  EXPECT_EQ(Play(governor, 0.030, 900), 0);
  Play(governor, 0.055, 60);
  EXPECT_EQ(governor.Limits().renderScale, 0.75f);
  EXPECT_EQ(Play(governor, 0.055, 9000), 0);
  Play(governor, 0.015, 900);
  EXPECT_EQ(governor.Limits().renderScale, 1);
}

}  // namespace
}  // namespace Korvan
