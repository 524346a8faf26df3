#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/handle.h"

namespace Korvan {

class WiredCalls;

enum class ListenerId : std::uint64_t {};

class EventBase {
 public:
  // Removes what this owner added.
  void Remove(Owner owner);
  void Remove(ListenerId id);
  // Calls wired in a content file stay.
  void RemoveAll();
  bool HasListeners() const;

 protected:
  using Call = std::function<void(const void* const* arguments)>;
  ListenerId Listen(Owner owner, Call call);
  void Raise(const void* const* arguments) const;

 private:
  friend class WiredCalls;
  struct Listener;
  using Listeners = std::vector<std::shared_ptr<const Listener>>;
  void RemoveIf(const std::function<bool(const Listener&)>& matches);

  // Replaced on every change, so that a raise holds its snapshot without copying.
  std::shared_ptr<const Listeners> listeners;
  std::shared_ptr<const WiredCalls> wired;
};

// Calls its wired calls and then its listeners, in order and over a snapshot. It may re-enter. A listener
// ends with its owner, and one that throws is a fault that the others don't notice.
template <class... Args>
class Event : public EventBase {
 public:
  // The listener takes all of the arguments or none.
  template <class Listener>
  ListenerId Add(Owner owner, Listener listener) {
    return Listen(owner, [listener = std::move(listener)](const void* const* arguments) mutable {
      Deliver(listener, arguments, std::index_sequence_for<Args...>{});
    });
  }
  template <class T, class Base, class Result, class... Params>
  ListenerId Add(T* owner, Result (Base::*method)(Params...)) {
    return Add(Owner(owner), [owner, method](Params... params) { (owner->*method)(params...); });
  }

  void operator()(const Args&... args) const {
    const void* const arguments[] = {std::addressof(args)..., nullptr};
    Raise(arguments);
  }

 private:
  template <class Listener, std::size_t... I>
  static void Deliver(Listener& listener, [[maybe_unused]] const void* const* arguments,
                      std::index_sequence<I...>) {
    if constexpr (std::is_invocable_v<Listener&, const Args&...>) {
      listener(*static_cast<const Args*>(arguments[I])...);
    } else {
      listener();
    }
  }
};

}  // namespace Korvan
