/*
 * Suspends a calling routine for a number of frames; a count of zero or less does not wait.
 */
#pragma once

#include "engine/core/routine.h"

namespace Korvan {

inline Routine Frames(int count) {
  while (count-- > 0) co_await NextFrame();
}

inline Routine EndsOfFrames(int count) {
  while (count-- > 0) co_await EndOfFrame();
}

}  // namespace Korvan
