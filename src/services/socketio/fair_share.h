#pragma once

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Korvan::SocketIo {

// Hands out turns at one thread: of those waiting, the one whose key has had least of its time lately goes
// first, what it had counting half as much every `halfLife` seconds. So one that asks little, or has long
// been quiet, is served at once however much the others ask, and none waits for ever.
class FairShare {
 public:
  explicit FairShare(double halfLife) : halfLife(halfLife) {}

  // Takes the one out of `waiting` whose turn it is, the earliest of equals. `keyOf` gives an element's key.
  // `waiting` must not be empty.
  template <class T, class KeyOf>
  T TakeNext(std::vector<T>& waiting, KeyOf keyOf, double now) const {
    const auto next =
        std::ranges::min_element(waiting, {}, [&](const T& each) { return Had(keyOf(each), now); });
    T taken = std::move(*next);
    waiting.erase(next);
    return taken;
  }

  // Counts a turn of the key's that took `seconds` and ended `now`.
  void Charge(const std::string& key, double seconds, double now) {
    if (usage.size() > kMostKeys) Forget(now);
    Usage& used = usage[key];
    used = {Decayed(used, now) + seconds, now};
  }

  // How much of the time the key has had, as of `now`.
  double Had(const std::string& key, double now) const {
    const auto found = usage.find(key);
    return found == usage.end() ? 0 : Decayed(found->second, now);
  }

 private:
  struct Usage {
    double seconds = 0;
    double at = 0;
  };
  static constexpr std::size_t kMostKeys = 4096;
  static constexpr double kForgotten = 1e-6;

  double Decayed(const Usage& used, double now) const {
    return used.seconds * std::exp2(-(now - used.at) / halfLife);
  }
  void Forget(double now) {
    std::erase_if(usage, [&](const auto& entry) { return Decayed(entry.second, now) < kForgotten; });
  }

  double halfLife;
  std::map<std::string, Usage> usage;
};

}  // namespace Korvan::SocketIo
