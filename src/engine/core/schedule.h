#pragma once

#include "engine/core/component.h"

namespace Korvan {

// Which components are due their Start, and which get each of the per-frame calls.
class Schedule {
 public:
  static void Add(Component& component);
  static void Remove(Component& component);

  static void Start();
  static void FixedStep();
  static void Update();
  static void LateUpdate();

 private:
  enum List { kFixedStep, kUpdate, kLateUpdate, kLists };
  template <void (Component::*Call)()>
  static void Run(List list);
  static void Compact(List list);
};

}  // namespace Korvan
