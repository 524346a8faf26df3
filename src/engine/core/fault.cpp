/*
 * Counts each reported exception and logs it, with its message if it derives from std::exception.
 */
#include "engine/core/fault.h"

#include <atomic>

#include "engine/core/log.h"

namespace Korvan::Faults {
namespace {
std::atomic<int> count;
}

void Report(std::string_view where, const std::exception_ptr& error) {
  ++count;
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& known) {
    Log::Error("Fault in {}: {}", where, known.what());
  } catch (...) {
    Log::Error("Fault in {}", where);
  }
}

void ReportCurrent(Owner culprit) {
  // The culprit may have been destroyed by the very call that threw, and then has no path.
  const Entity* entity = culprit.Get();
  Report(entity ? entity->Path() : "a call without a live owner", std::current_exception());
}

int Count() { return count; }

}  // namespace Korvan::Faults
