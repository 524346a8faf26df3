#include "app/governor.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Korvan {
namespace {

// Shadows go late: the town looks flat without them.
constexpr Graphics::Limits kSteps[] = {{1, 5},    {0.85f, 4}, {0.75f, 4}, {0.66f, 3},
                                       {0.5f, 3}, {0.5f, 1},  {0.33f, 1}};
// A step up costs up to half as much again, and must still fit.
constexpr double kTooSlow = 1.0 / 29, kEasy = kTooSlow / 1.6;
constexpr int kMostPatience = 32;

}  // namespace

void Governor::Note(double seconds) {
  recent[noted++] = seconds;
  if (noted < recent.size()) return;
  noted = 0;
  // The median, so that a load or a hiccup changes nothing.
  std::ranges::sort(recent);
  Judge(recent[recent.size() / 2]);
}

void Governor::Judge(double median) {
  easyRounds = median < kEasy ? easyRounds + 1 : 0;
  if (median > kTooSlow && step + 1 < std::size(kSteps)) {
    ++step;
    patience = std::min(2 * patience, kMostPatience);
  } else if (easyRounds >= patience && step > 0) {
    --step;
    easyRounds = 0;
  } else {
    return;
  }
  Log::Info("Frames take {:.0f} ms without a GPU: now drawing at no more than {:.0f}% and quality {}",
            median * 1000, Limits().renderScale * 100, Limits().qualityLevel);
}

Graphics::Limits Governor::Limits() const { return kSteps[step]; }

}  // namespace Korvan
