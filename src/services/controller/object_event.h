#pragma once

#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace Korvan {

// An event that each object has for itself, without any component:
//
//   Events::OnRespawn.Of(character).Add(this, &Scoreboard::Refresh);
template <class... Args>
class ObjectEvent {
 public:
  // Use the result at once.
  Event<Args...>& Of(const Ref<Object>& object) {
    std::erase_if(events, [](const Entry& entry) { return !entry.first; });
    for (Entry& entry : events) {
      if (entry.first == object) return entry.second;
    }
    return events.emplace_back(object, Event<Args...>()).second;
  }

  bool IsHeardOn(const Ref<Object>& object) const { return Find(object).HasListeners(); }
  void Raise(const Ref<Object>& object, const Args&... args) const { Find(object)(args...); }

 private:
  using Entry = std::pair<Ref<Object>, Event<Args...>>;

  // A copy, since a listener may add entries.
  Event<Args...> Find(const Ref<Object>& object) const {
    for (const Entry& entry : events) {
      if (object && entry.first == object) return entry.second;
    }
    return {};
  }

  std::vector<Entry> events;
};

}  // namespace Korvan
