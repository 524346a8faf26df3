#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/component.h"

namespace Korvan {

// A component whose enabled instances are kept in a list, in no set order, for the drawing to walk.
template <class T>
class Listed : public Component {
 public:
  static const std::vector<T*>& All() { return all; }

  void OnEnable() override {
    place = all.size();
    all.push_back(static_cast<T*>(this));
  }
  void OnDisable() override {
    all[place] = all.back();
    all[place]->Listed::place = place;
    all.pop_back();
  }

 private:
  static inline std::vector<T*> all;
  std::size_t place = 0;
};

}  // namespace Korvan
