#pragma once

#include <exception>
#include <string_view>

#include "engine/core/handle.h"

// A fault is an exception that reached a dispatch. It is logged and the game goes on; a test that meets
// one it did not ask for fails.
namespace Korvan::Faults {

void Report(std::string_view where, const std::exception_ptr& error);
// Reports the exception being handled.
void ReportCurrent(Owner culprit);
int Count();

template <class Call>
void Guard(Owner culprit, Call&& call) {
  try {
    call();
  } catch (...) {
    ReportCurrent(culprit);
  }
}

}  // namespace Korvan::Faults
