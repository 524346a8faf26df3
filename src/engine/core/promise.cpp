/*
 * Settles promise states and runs what waits on them, at once and on the caller's stack. Chain
 * links each state to the next, and an error travels along until a state that nobody continued
 * from is destroyed and reports it.
 */
#include "engine/core/promise.h"

#include "engine/core/fault.h"
#include "engine/core/log.h"

namespace Korvan::detail {
namespace {

void ReportUnhandled(const std::exception_ptr& error, bool thrown) {
  if (thrown) return Faults::Report("a promise's continuation", error);
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& rejection) {
    Log::Warning("Unhandled rejection: {}", rejection.what());
  } catch (...) {
    Log::Warning("Unhandled rejection");
  }
}

}  // namespace

PromiseState::~PromiseState() {
  // Only now is it certain that no handler will be attached any more.
  if (error && !handled) ReportUnhandled(error, thrown);
}

void PromiseState::Settle(std::shared_ptr<const void> result, std::exception_ptr failure, bool wasThrown) {
  if (settled) return;
  settled = true;
  value = std::move(result);
  error = std::move(failure);
  thrown = wasThrown;
  // The result is stored before this loop because continuations read it. One attached meanwhile
  // finds the state settled and runs immediately.
  for (const auto& continuation : std::exchange(waiting, {})) continuation(*this);
}

std::shared_ptr<PromiseState> PromiseState::Chain(Owner owner, Step step) {
  auto next = std::make_shared<PromiseState>();
  WhenSettled([owner, step = std::move(step), next](PromiseState& state) {
    // `next` stays unsettled, so the rest of the chain never runs.
    if (!owner.Alive()) return;
    try {
      step(state, next);
    } catch (...) {
      next->Settle(nullptr, std::current_exception(), true);
    }
  });
  return next;
}

void PromiseState::Forward(const std::shared_ptr<PromiseState>& to) {
  WhenSettled([to](PromiseState& state) { to->SettleLike(state); });
}

void PromiseState::WhenSettled(std::function<void(PromiseState&)> continuation) {
  handled = true;
  if (settled) return continuation(*this);
  waiting.push_back(std::move(continuation));
}

}  // namespace Korvan::detail
