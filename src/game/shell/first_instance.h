#pragma once

#include "engine/core/component.h"

namespace Korvan {

// A component that anyone can reach through T::Instance(). The first to wake wins: while it lives, later
// ones destroy their objects. A subclass that overrides Wake calls one of the two claims first.
template <class T>
class FirstInstance : public Component {
 public:
  // Empty when there is none.
  static Ref<T> Instance() { return instance; }

  void Wake() override { Claim(); }

 protected:
  bool IsInstance() const { return instance.Get() == this; }

  bool Claim() {
    if (instance) {
      // It lives to the frame's end, and must not start meanwhile.
      SetEnabled(false);
      Destroy(Self());
      return false;
    }
    instance = static_cast<T*>(this);
    return true;
  }

  bool ClaimForTheRun() {
    if (Claim()) Self().KeepAcrossLoads();
    return IsInstance();
  }

 private:
  static inline Ref<T> instance;
};

}  // namespace Korvan
