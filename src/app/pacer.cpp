/*
 * Keeps a due time on the steady clock and sleeps up to it.
 */
#include "app/pacer.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace Korvan {

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Pacer::Await(double period) {
  std::this_thread::sleep_for(std::chrono::duration<double>(Remaining()));
  // With a maxArrears of 0, a late frame simply moves the schedule to now.
  due = std::max(due + period, SteadySeconds() - maxArrears);
}

}  // namespace Korvan
