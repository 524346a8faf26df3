/*
 * Holds an event's listeners and calls them with arguments passed as untyped pointers. Listen and
 * the removals swap the list for another rather than edit it, and Raise walks the list it began
 * with. So a listener added during a raise waits for the next one, while a removed one is still
 * called in this one if its owner lives.
 */
#include "engine/core/event.h"

#include <algorithm>

#include "engine/core/fault.h"
#include "engine/core/wiring.h"

namespace Korvan {

struct EventBase::Listener {
  Owner owner;
  ListenerId id;
  Call call;
};

ListenerId EventBase::Listen(Owner owner, Call call) {
  // Shared by all events, so an id can't match a listener of another event. The first id is 1.
  static std::uint64_t lastId = 0;
  const ListenerId id{++lastId};
  auto next = std::make_shared<Listeners>();
  if (listeners) {
    // Listeners whose owner has ended are dropped here, which keeps them from piling up.
    std::ranges::copy_if(*listeners, std::back_inserter(*next),
                         [](const auto& old) { return old->owner.Alive(); });
  }
  next->push_back(std::make_shared<const Listener>(Listener{owner, id, std::move(call)}));
  listeners = std::move(next);
  return id;
}

void EventBase::RemoveIf(const std::function<bool(const Listener&)>& matches) {
  if (!listeners) return;
  auto next = std::make_shared<Listeners>(*listeners);
  std::erase_if(*next, [&](const auto& listener) { return matches(*listener); });
  listeners = std::move(next);
}

void EventBase::Remove(Owner owner) {
  RemoveIf([owner](const Listener& listener) { return listener.owner == owner; });
}

void EventBase::Remove(ListenerId id) {
  RemoveIf([id](const Listener& listener) { return listener.id == id; });
}

void EventBase::RemoveAll() { listeners.reset(); }

bool EventBase::HasListeners() const {
  return wired ||
         (listeners && std::ranges::any_of(*listeners, [](const auto& one) { return one->owner.Alive(); }));
}

void EventBase::Raise(const void* const* arguments) const {
  // Both are held first, because any call may destroy this event.
  const auto wiredNow = wired;
  const auto listenersNow = listeners;
  if (wiredNow) wiredNow->Run(arguments[0]);
  if (!listenersNow) return;
  for (const auto& listener : *listenersNow) {
    // Checked at each turn, since an earlier call may have ended this owner.
    if (listener->owner.Alive()) Faults::Guard(listener->owner, [&] { listener->call(arguments); });
  }
}

}  // namespace Korvan
