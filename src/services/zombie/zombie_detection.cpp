/*
 * Gives a zombie its target a few times a second. Update waits for its moment, settles the radius,
 * and has Look score the objects that share the tag. The winner goes to ZombieSystem, and the next
 * Update reads it back from there: having a target keeps the zombie alert, and being alert keeps
 * the radius wide.
 */
#include "services/zombie/zombie_detection.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "services/controller/health/health.h"

namespace Korvan {
namespace {

constexpr float kLookSeconds = 0.3f, kAlertSeconds = 8;
// A new target must be this much nearer than the present one, or a zombie between two would dither.
constexpr float kLoyalty = 0.7f;

// Searching the scene is dear, so all zombies share one recent answer for each tag.
const std::vector<Ref<Object>>& Tagged(const std::string& tag) {
  struct Answer {
    std::vector<Ref<Object>> objects;
    std::uint64_t version = 0;
    double time = -kLookSeconds;
  };
  static std::map<std::string, Answer> answers;
  Answer& answer = answers[tag];
  // The starting time of -0.3 lets a new tag be searched even at time 0. After that, both a
  // changed hierarchy and 0.3 seconds are needed.
  if (answer.version != World::HierarchyVersion() && std::abs(Time::Now() - answer.time) >= kLookSeconds)
    answer = {FindAllWithTag(tag), World::HierarchyVersion(), Time::Now()};
  return answer.objects;
}

}  // namespace

void ZombieDetection::Describe(Type<ZombieDetection>& type) {
  using Self = ZombieDetection;
  KORVAN_FIELD_LIST(type, targetTag, startingRadius, currentRadius, expandedRadius)
}

void ZombieDetection::OnCreate() {
  system = Get<ZombieSystem>();
  system->wasReset.Add(this, [this] { calmAt = 0; });
  Get<Health>()->onDamage.Add(this, &ZombieDetection::Alert);
}

void ZombieDetection::Hunt(std::string tag, float radius) {
  targetTag = std::move(tag);
  startingRadius = currentRadius = expandedRadius = radius;
}

void ZombieDetection::Alert() { calmAt = Time::Now() + kAlertSeconds; }

void ZombieDetection::Update() {
  if (Time::Now() < nextLook || !system->IsThinking()) return;
  // The random factor gives 0.24 to 0.36 seconds between looks, so zombies made together drift
  // apart.
  nextLook = Time::Now() + kLookSeconds * Random::Range(0.8f, 1.2f);
  if (system->CurrentTarget()) Alert();
  currentRadius = Time::Now() < calmAt ? std::max(startingRadius, expandedRadius) : startingRadius;
  Look();
}

void ZombieDetection::Look() {
  Ref<Object> best;
  // Starting from the radius, a lone candidate inside it wins. With the present target 10 away,
  // its score is 7: another at 8 loses, one at 6 takes over.
  float bestScore = currentRadius;
  for (const Ref<Object>& candidate : Tagged(targetTag)) {
    if (!IsPrey(candidate)) continue;
    const float distance = glm::distance(candidate->Position(), Self().Position());
    const float score = candidate == system->CurrentTarget() ? distance * kLoyalty : distance;
    if (distance > currentRadius || score > bestScore) continue;
    best = candidate;
    bestScore = score;
  }
  // With no prey in reach this is empty, which drops the old target.
  system->SetTarget(best);
}

bool ZombieDetection::IsPrey(const Ref<Object>& candidate) const {
  if (!candidate || !candidate->IsActive() || (accepts && !accepts(*candidate))) return false;
  const Ref<Health> health = candidate->Get<Health>();
  // Something without Health counts as living.
  return !health || health->HealthValue() > 0;
}

}  // namespace Korvan
