#pragma once

#include "engine/core/component.h"

namespace Korvan {

// The one T of this run, on an object of its own that scene loads leave alone.
template <class T>
T& KeptService(const char* name) {
  static Ref<T> service;
  if (!service) {
    const Ref<Object> holder = Object::Create(name);
    holder->KeepAcrossLoads();
    service = holder->Add<T>();
  }
  return *service;
}

}  // namespace Korvan
