#pragma once

#include <vector>

#include "engine/content/template.h"
#include "engine/physics/collider.h"

namespace Korvan {

class GameEvent;

// Keeps targets standing on its free points, and replaces each that is hit. Nobody else sees them.
class TargetGallery : public Component {
 public:
  void OnCreate() override { freePoints = points->Children(); }
  void Update() override;

 protected:
  explicit TargetGallery(int limit) : limit(limit) {}

  // On a free point at random. A hit leaves the `remains` there for a second.
  void Place(const Shared<Template>& whole, const Shared<Template>& remains);

  // Its children are where a target can stand.
  Ref<Object> points;
  Ref<Object> targetParent, remainsParent;
  Shared<GameEvent> hitSound;
  int limit;
  // Seconds to the next target.
  float creationTime = 1;

 private:
  virtual void CreateTarget() = 0;
  void FreePoint(const Ref<Object>& point);
  void Wait();

  std::vector<Ref<Object>> freePoints, usedPoints;
};

class ChickenShooterSystem : public TargetGallery {
 public:
  static void Describe(Type<ChickenShooterSystem>& type);
  ChickenShooterSystem() : TargetGallery(5) {}

 private:
  void CreateChicken() { Place(chickenPrefab, chickenDiedPrefab); }
  void CreateTarget() override { CreateChicken(); }

  Shared<Template> chickenPrefab, chickenDiedPrefab;
};

struct BottleInfos {
  KORVAN_FIELDS(bottle, broken)

  Shared<Template> bottle, broken;
};

class BreakableBottleManager : public TargetGallery {
 public:
  static void Describe(Type<BreakableBottleManager>& type);
  BreakableBottleManager() : TargetGallery(10) {}

 private:
  void CreateBottle();
  void CreateTarget() override { CreateBottle(); }

  std::vector<BottleInfos> bottlePrefabs;
};

// On a gallery's whole target, which a weapon's impact breaks, once.
class GalleryTarget : public Component {
 public:
  void SetReferences(const Shared<Template>& newRemains, const Ref<Object>& newRemainsParent);

  void Wake() override;

  Event<> broke;

 protected:
  void Break();

 private:
  Shared<Template> remains;
  Ref<Object> remainsParent;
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
