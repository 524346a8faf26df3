#include <algorithm>

#include "drive/hands.h"
#include "drive/session.h"
#include "drive/targets.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/physics.h"
#include "engine/ui/pointer.h"
#include "game/character/weapons/refill_zone.h"
#include "services/controller/health/health.h"
#include "services/controller/items/inventory.h"
#include "services/controller/items/shootable_weapon.h"
#include "services/zombie/zombie_system.h"

// A scripted player. It sees the scene as a person sees the screen and the minimap, and acts only through the
// mouse and the keys.
namespace Korvan::Drive {
namespace {

constexpr int kFramesAThought = 12;

Vec3 Here() { return Player()->Self().Position(); }
float Apart(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// Runs along the navigation mesh, a frame a call.
class Legs {
 public:
  void RunTowards(Vec3 goal) {
    constexpr float kCornerReached = 0.4f;
    if (frames++ % kFramesAThought == 0) {
      way = WayTo(goal);
      SidestepIfStuck();
    }
    while (way.size() > 1 && Apart(way.front(), Here()) < kCornerReached) way.erase(way.begin());
    TurnTowards((way.front() - Here()) * Vec3(1, 0, 1));
    Hold(forward, Key::W, true);
    Hold(sprint, Key::Shift, true);
  }

  void Stop() {
    forward.reset();
    sprint.reset();
    sideways.reset();
    frames = 0;
    thoughtsStuck = 0;
  }

 private:
  // Another player or a prop can stand in the way, which the navigation mesh does not know: a player who has
  // not moved for a second steps aside for half of one, to the left and the right in turn.
  void SidestepIfStuck() {
    constexpr float kMoved = 0.25f;
    constexpr int kThoughtsStuck = Session::kFrameRate / kFramesAThought, kThoughtsAside = kThoughtsStuck / 2;
    if (sideways && ++thoughtsAside < kThoughtsAside) return;
    sideways.reset();
    thoughtsStuck = Apart(Here(), lastPlace) < kMoved ? thoughtsStuck + 1 : 0;
    lastPlace = Here();
    if (thoughtsStuck < kThoughtsStuck) return;
    thoughtsStuck = thoughtsAside = 0;
    leftNext = !leftNext;
    sideways.emplace(leftNext ? Key::A : Key::D);
  }

  static std::vector<Vec3> WayTo(Vec3 goal) {
    const Ref<NavMeshSurface> surface = NavMeshSurface::Current();
    std::vector<Vec3> corners = surface ? surface->FindPath(Here(), goal) : std::vector<Vec3>();
    if (!corners.empty()) corners.erase(corners.begin());
    corners.push_back(goal);
    return corners;
  }

  std::vector<Vec3> way;
  int frames = 0;
  Vec3 lastPlace{};
  int thoughtsStuck = 0, thoughtsAside = 0;
  bool leftNext = false;
  std::optional<HeldKey> forward, sprint, sideways;
};

// Shoots at the body of whichever zombie is nearest to its prey, and fetches ammunition when it has none.
class Fighter {
 public:
  int Kills() const { return kills; }

  void Act() {
    if (target && target->IsDead()) {
      ++kills;
      target = {};
    }
    if (frames++ % kFramesAThought == 0) {
      ChooseTarget();
      ChooseSupply();
    }
    tapped.reset();
    Hold(sideways, Key::A, spent);
    if (supply && IsDry()) return Fetch();
    if (target && CanHit(*target)) return Shoot();
    CeaseFire();
    const Ref<Object> goal = Goal();
    goal ? legs.RunTowards(goal->Position()) : legs.Stop();
  }

 private:
  static constexpr float kRange = 24, kTooClose = 3.5f, kPost = 5, kZone = 2.1f;

  static bool CanHit(const ZombieSystem& zombie) {
    const Vec3 from = Player()->AimOrigin(), to = MiddleOf(zombie.Self());
    return glm::distance(from, to) < kRange && !Physics::Linecast(from, to, {Layers::kScenery});
  }

  static float DistanceToPrey(const ZombieSystem& zombie) {
    const Ref<Object> prey = zombie.CurrentTarget();
    return Apart(zombie.Self().Position(), prey ? prey->Position() : Here());
  }

  void ChooseTarget() {
    constexpr float kHiddenMetres = 10;
    area = FindWithTag("SecureArea");
    target = {};
    float least = Physics::kUnlimited;
    for (const Ref<ZombieSystem>& zombie : FindAll<ZombieSystem>()) {
      if (zombie->IsDead()) continue;
      const float score = DistanceToPrey(*zombie) + (CanHit(*zombie) ? 0 : kHiddenMetres);
      if (score >= least) continue;
      least = score;
      target = zombie;
    }
  }

  // A defender lets them come.
  Ref<Object> Goal() const {
    if (target && (!area || DistanceToPrey(*target) < kPost)) return target->Self();
    return area && Apart(area->Position(), Here()) > kPost ? area : Ref<Object>();
  }

  void Shoot() {
    legs.Stop();
    ShootAt(target->Self(), trigger);
    Hold(backward, Key::S, !area && Apart(target->Self().Position(), Here()) < kTooClose);
  }

  void CeaseFire() {
    trigger.reset();
    backward.reset();
  }

  // It fights with the gun of its first slot, and goes back to that from whatever it has picked up.
  static bool IsDry() {
    const Ref<Item> item = Player()->Get<Inventory>()->ActiveItem();
    if (!item) return false;
    const Ref<ShootableWeapon> gun = item->Get<ShootableWeapon>();
    return !gun || (!gun->HasAmmunition() && !gun->CanReload());
  }

  void ChooseSupply() {
    const auto zones = FindAll<FillBulletArea>();
    const auto away = [](const Ref<FillBulletArea>& zone) { return Apart(zone->Self().Position(), Here()); };
    if (!zones.empty()) supply = *std::ranges::min_element(zones, {}, away);
    offered = bool(FindObject("RefillButton"));
    spent = supply && away(supply) < kZone && !offered;
  }

  void Fetch() {
    CeaseFire();
    offered ? legs.Stop() : legs.RunTowards(supply->Self().Position());
    if (frames % kFramesAThought == 0) tapped.emplace(Key::E);
    if (frames % kFramesAThought == kFramesAThought / 2) tapped.emplace(Key::Digit1);
  }

  Legs legs;
  Ref<ZombieSystem> target;
  Ref<Object> area;
  Ref<FillBulletArea> supply;
  bool offered = false;
  // A zone refills once a visit, so it steps out of one that it has used.
  bool spent = false;
  std::optional<HeldKey> trigger, backward, sideways, tapped;
  int frames = 0;
  int kills = 0;
};

// Until a window opens, such as an end screen, or so many zombies have died in its sights.
const Command kFight("fight", "[KILLS]", [](Session& game, Arguments& arguments) {
  constexpr int kMostFrames = 240 * Session::kFrameRate;
  const int wanted = arguments.Empty() ? -1 : static_cast<int>(arguments.Number());
  game.StepUntil("the mouse looked around", [] { return Input::CursorCaptured() || Ui::IsWindowOpen(); });
  int frames = 0;
  {
    Fighter fighter;
    for (; !Ui::IsWindowOpen() && fighter.Kills() != wanted; game.Step()) {
      if (++frames > kMostFrames) Refuse("the fight did not end; {} kills", fighter.Kills());
      fighter.Act();
    }
  }
  game.Step();
  return Json(static_cast<double>(frames) / Session::kFrameRate);
});

const Command kTravelTo("travel-to", "PATH [DISTANCE]", [](Session& game, Arguments& arguments) {
  const Ref<Object> goal = RequireObject(arguments.Word());
  const double within = arguments.Empty() ? 1 : arguments.Number();
  Legs legs;
  game.StepUntil("the character arrived", [&] {
    if (!goal || !goal->IsActive() || Apart(goal->Position(), Here()) <= within) return true;
    legs.RunTowards(goal->Position());
    return false;
  });
  legs.Stop();
  game.Step();
});

// How near to TO the worst placed of the objects at FROM can walk.
const Command kReach("reach", "FROM TO", [](Session&, Arguments& arguments) {
  const std::vector<Ref<Object>> walkers = ObjectsAt(arguments.Word());
  const Vec3 goal = RequireObject(arguments.Rest())->Position();
  if (walkers.empty()) Refuse("there is nobody to walk");
  float worst = 0;
  for (const Ref<Object>& walker : walkers) {
    const std::vector<Vec3> way = NavMeshSurface::Current()->FindPath(walker->Position(), goal);
    if (way.empty()) Refuse("{} has no way there", walker->Path());
    worst = std::max(worst, Apart(way.back(), goal));
  }
  return Json(worst);
});

}  // namespace
}  // namespace Korvan::Drive
