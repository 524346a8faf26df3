#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace Korvan {

class Template;

// A component that also derives from this hears each time an ObjectPooler hands its object out.
class IPooledObject {
 public:
  virtual void OnObjectSpawn() = 0;

 protected:
  ~IPooledObject() = default;
};

// Pools that never grow: each hands its objects out in rotation, whether or not they are still in use.
class ObjectPooler : public Component {
 public:
  struct Pool {
    static void Describe(Type<Pool>& type);

    std::string tag;
    Shared<Template> prefab;
    int size = 0;
  };

  static void Describe(Type<ObjectPooler>& type);

  // Empty, with a warning, for a pool that is unknown or has nothing.
  Ref<Object> SpawnFromPool(const std::string& tag, Vec3 position, Quat rotation);

  void Wake() override { instance = this; }
  void Start() override;

  static inline Ref<ObjectPooler> instance;

 private:
  std::vector<Pool> pools;
  OrderedMap<std::string, std::deque<Ref<Object>>> poolDictionary;
};

// Hands a list row back to its DvObjectPooler pool when it is switched off.
class ObjectPoolerElement : public Component {
 public:
  static void Describe(Type<ObjectPoolerElement>& type);
  void OnDisable() override;

 private:
  std::string poolName;
  int _count = 0;
};

// Trails behind and above a target, and looks at it.
class CameraFollow : public Component {
 public:
  static void Describe(Type<CameraFollow>& type);
  void FixedStep() override;

  Ref<Object> target;
  float distance = 10, height = 5;
  float heightDamping = 2, rotationDamping = 3;
};

// Markers.
class ReferencedFrom : public Component {};
class EnemyScript : public Component {};
class EnemyInformation : public Asset {};

}  // namespace Korvan
