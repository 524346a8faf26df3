#pragma once

#include "engine/core/component.h"

namespace Korvan {

struct SpawnPlace {
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
};

// Characters appear here, facing along its z axis.
class SpawnPoint : public Component {
 public:
  static constexpr int kAnyGroup = -1;
  static void Describe(Type<SpawnPoint>& type);

  // A random point of the group, one where nobody but `character` stands if there is such. Nothing when the
  // scene has none.
  static std::optional<SpawnPlace> Choose(int group, Ref<Object> character = {});

  int group = 0;
};

// Acts only when called.
class Respawner : public Component {
 public:
  static void Describe(Type<Respawner>& type);

  // At a spawn point of its group, or else where it started: alive, with full health and shield, and with
  // the items it had.
  void Respawn();

  void Start() override { home = {Self().Position(), Self().Rotation()}; }

  int group = SpawnPoint::kAnyGroup;

 private:
  std::optional<SpawnPlace> home;
};

}  // namespace Korvan
