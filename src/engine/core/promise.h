#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/routine.h"

namespace Korvan {

template <class T = void>
class Promise;

namespace detail {

class PromiseState {
 public:
  // Continues from a settled state; `next` is the promise that the continuation returned.
  using Step = std::function<void(PromiseState& settled, const std::shared_ptr<PromiseState>& next)>;

  ~PromiseState();
  void Settle(std::shared_ptr<const void> result, std::exception_ptr failure, bool wasThrown = false);
  void SettleLike(const PromiseState& other) { Settle(other.value, other.error, other.thrown); }
  std::shared_ptr<PromiseState> Chain(Owner owner, Step step);
  void Forward(const std::shared_ptr<PromiseState>& to);

  bool settled = false;
  bool handled = false;
  // The error came out of a continuation, not from Reject.
  bool thrown = false;
  std::shared_ptr<const void> value;
  std::exception_ptr error;

 private:
  void WhenSettled(std::function<void(PromiseState&)> continuation);

  std::vector<std::function<void(PromiseState&)>> waiting;
};

template <class T>
struct Flattened {
  using Type = T;
};
template <class T>
struct Flattened<Promise<T>> {
  using Type = T;
};

}  // namespace detail

// A result that arrives later; copies share it. It settles once and continues synchronously, also when
// already settled. A continuation given an owner is dropped with it, and so is the rest of its chain. A
// throw in Then reaches Catch, and is a fault if nothing catches it.
template <class T>
class Promise {
 public:
  Promise() : state(std::make_shared<detail::PromiseState>()) {}

  template <class... Value>
  static Promise Resolved(Value&&... value) {
    Promise promise;
    promise.Resolve(std::forward<Value>(value)...);
    return promise;
  }
  template <class Error>
  static Promise Rejected(Error error) {
    Promise promise;
    promise.Reject(std::move(error));
    return promise;
  }

  void Resolve() const
    requires std::is_void_v<T>
  {
    Hold()->Settle(nullptr, nullptr);
  }
  template <class Value = T>
  void Resolve(Value&& value) const {
    Hold()->Settle(std::make_shared<const T>(std::forward<Value>(value)), nullptr);
  }
  void Reject(std::exception_ptr error) const { Hold()->Settle(nullptr, std::move(error)); }
  void Reject(std::derived_from<std::exception> auto error) const { Reject(std::make_exception_ptr(error)); }

  bool IsSettled() const { return state->settled; }

  // The continuation takes the value or nothing, and returns nothing, a value or a promise.
  template <class Continuation>
  auto Then(Owner owner, Continuation continuation) const {
    using Result = decltype(Call(continuation, *state));
    using Next = Promise<typename detail::Flattened<Result>::Type>;
    return Next(Hold()->Chain(owner, [continuation](auto& settled, const auto& next) mutable {
      if (settled.error) return next->SettleLike(settled);
      if constexpr (std::is_void_v<Result>) {
        Call(continuation, settled);
        next->Settle(nullptr, nullptr);
      } else if constexpr (std::is_same_v<Result, Next>) {
        Call(continuation, settled).state->Forward(next);
      } else {
        Next(next).Resolve(Call(continuation, settled));
      }
    }));
  }
  auto Then(auto continuation) const { return Then(Owner::Forever(), std::move(continuation)); }

  // The handler takes a const std::exception&. The result resolves however this promise ends.
  template <class Handler>
  Promise<> Catch(Owner owner, Handler handler) const {
    return Promise<>(Hold()->Chain(owner, [handler](auto& settled, const auto& next) mutable {
      try {
        if (settled.error) std::rethrow_exception(settled.error);
      } catch (const std::exception& error) {
        handler(error);
      }
      next->Settle(nullptr, nullptr);
    }));
  }
  Promise<> Catch(auto handler) const { return Catch(Owner::Forever(), std::move(handler)); }

  // A routine that awaits a promise resumes among the frame's routines, with the value or the exception.
  auto operator co_await() const {
    struct Settled : Wait {
      explicit Settled(std::shared_ptr<detail::PromiseState> state) : state(std::move(state)) {}
      bool Ready() override { return state->settled; }
      bool await_ready() { return Ready(); }
      T await_resume() {
        state->handled = true;
        if (state->error) std::rethrow_exception(state->error);
        if constexpr (!std::is_void_v<T>) return *static_cast<const T*>(state->value.get());
      }
      std::shared_ptr<detail::PromiseState> state;
    };
    return Settled(state);
  }

 private:
  template <class>
  friend class Promise;
  explicit Promise(std::shared_ptr<detail::PromiseState> state) : state(std::move(state)) {}

  // A continuation may destroy the promise that is being settled.
  std::shared_ptr<detail::PromiseState> Hold() const { return state; }

  template <class Continuation>
  static auto Call(Continuation& continuation, [[maybe_unused]] const detail::PromiseState& settled) {
    if constexpr (std::is_invocable_v<Continuation&>) {
      return continuation();
    } else {
      return continuation(*static_cast<const T*>(settled.value.get()));
    }
  }

  std::shared_ptr<detail::PromiseState> state;
};

}  // namespace Korvan
