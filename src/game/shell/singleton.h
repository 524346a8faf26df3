#pragma once

#include "engine/content/resources.h"
#include "engine/core/component.h"

namespace Korvan {

// A component that anyone can reach through T::Instance(). The last one made wins: earlier ones that have
// yet to wake destroy their objects, while one that already runs lives on unseen. Nothing is kept across
// scene loads unless the subclass asks for that.
//
// A subclass that overrides Wake calls ClaimInstance first; one that overrides OnDestroy, ReleaseInstance.
template <class T>
class SingletonBehaviour : public Component {
 public:
  // Empty when the scene has none.
  static Ref<T> Instance() {
    if (!instance) instance = Find<T>();
    return instance;
  }

  void OnCreate() override { instance = This(); }
  void Wake() override { ClaimInstance(); }
  void OnDestroy() override { ReleaseInstance(); }

 protected:
  void ClaimInstance() {
    if (instance && instance != This()) {
      Destroy(Self());
    } else {
      instance = This();
    }
  }

  void ReleaseInstance() {
    if (instance == This()) instance = {};
  }

 private:
  Ref<T> This() { return static_cast<T*>(this); }

  static inline Ref<T> instance;
};

// A data asset that anyone can reach through T::Instance(), once something has loaded it.
template <class T>
class SingletonScriptableObject : public Asset {
 public:
  static Shared<T> Instance() {
    if (instance.expired()) RefreshInstance();
    return instance.lock();
  }

  // The new asset is not in the index yet, so the next Instance() looks again.
  void AfterLoad() override { instance.reset(); }

 private:
  static void RefreshInstance() { instance = Resources::FirstLoaded<T>(); }

  static inline std::weak_ptr<T> instance;
};

}  // namespace Korvan
