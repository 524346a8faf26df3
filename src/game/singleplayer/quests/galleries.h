#pragma once

#include <vector>

#include "engine/content/template.h"
#include "engine/physics/collider.h"

namespace Korvan {

class GameEvent;

// A kind of target: whole, and what a hit leaves of it for a second.
struct TargetKind {
  KORVAN_FIELDS(whole, broken)

  Shared<Template> whole, broken;
};

// Keeps targets standing on its free points, and replaces each that is hit. Nobody else sees them.
class TargetGallery : public Component {
 public:
  static void Describe(Type<TargetGallery>& type);

  void OnCreate() override;
  void Update() override;

 protected:
  explicit TargetGallery(int limit) : limit(limit) {}

 private:
  void CreateTarget();
  void FreePoint(const Ref<Object>& point);
  void Wait();

  std::vector<TargetKind> kinds;
  // The children of `points` are where a target can stand.
  Ref<Object> points;
  Shared<GameEvent> hitSound;
  int limit;
  std::vector<Ref<Object>> freePoints;
  int count = 0;
  float creationTime = 1;
};

class ChickenShooterSystem : public TargetGallery {
 public:
  ChickenShooterSystem() : TargetGallery(5) {}
};

class BreakableBottleManager : public TargetGallery {
 public:
  BreakableBottleManager() : TargetGallery(10) {}
};

// On a gallery's whole target, which a weapon's impact breaks, once.
class GalleryTarget : public Component {
 public:
  void Wake() override;

  Shared<Template> remains;
  Event<> broke;

 protected:
  void Break();
};

class ChickenBurst : public GalleryTarget {};

// A bottle, which a ball breaks too.
class Broken : public GalleryTarget, public ContactListener {
  void OnCollisionEnter(Collider& other) override;
};

// Throws a copy of `obj` at every click, backwards.
class Shooting : public Component {
 public:
  KORVAN_FIELDS(obj)

  void Update() override;

 private:
  Shared<Template> obj;
};

class Ball : public Component {
 public:
  void Start() override;
};

}  // namespace Korvan
