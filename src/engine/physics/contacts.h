#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace Korvan {

// Turns what touches in each step into the calls of a ContactListener.
class Contacts {
 public:
  void Note(const ColliderProxy& a, const ColliderProxy& b);
  // Compares what was noted since the last report with what was noted before it.
  void Report();

 private:
  struct Pair {
    bool operator<(const Pair& other) const { return serials < other.serials; }

    std::pair<std::uint64_t, std::uint64_t> serials;
    Ref<Collider> a, b;
    bool trigger;
  };

  std::vector<Pair> noted, touching;
};

}  // namespace Korvan
