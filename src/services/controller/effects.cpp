/*
 * Plays visual effects and sounds at a place in the scene. PlayEffect takes a copy from a pool
 * that holds a ring for each template, poses it and restarts its particles; Cue adds the sound.
 * Tracer animates a bullet's streak, started by Fly and drawn in LateUpdate until it arrives.
 */
#include "services/controller/effects.h"

#include "engine/audio/audio.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"

namespace Korvan {
namespace {

// The copies stay active, so playing one changes nothing in the scene's hierarchy.
class EffectPool : public Component {
 public:
  Ref<Object> Next(const Shared<Template>& effect) {
    Ring& ring = rings[effect];
    // The 25th use comes back to the first slot, even if that copy is still playing.
    Ref<Object>& copy = ring.copies[ring.uses++ % ring.copies.size()];
    // Fills a slot at its first use, and again if its copy was destroyed.
    if (!copy) copy = Instantiate(effect, Self());
    return copy;
  }

 private:
  struct Ring {
    std::array<Ref<Object>, 24> copies;
    std::size_t uses = 0;
  };
  OrderedMap<Shared<Template>, Ring> rings;
};

Ref<EffectPool> pool;

}  // namespace

void Cue::Describe(Type<Cue>& type) {
  type.Field("effect", &Cue::effect).Field("sound", &Cue::sound).Field("volume", &Cue::volume);
}

void Cue::Play(Vec3 position, Vec3 direction) const {
  if (effect) PlayEffect(effect, position, direction);
  Audio::PlayAt(sound, position, volume);
}

Ref<Object> PlayEffect(const Shared<Template>& effect, Vec3 position, Vec3 direction) {
  if (!pool) pool = Object::Create("Effects")->Add<EffectPool>();
  const Ref<Object> copy = pool->Next(effect);
  copy->SetPosition(position);
  // An up vector nearly parallel to the direction would leave the roll undefined.
  copy->SetRotation(LookRotation(direction, std::abs(direction.y) > 0.9f ? kForward : kUp));
  if (const auto emitter = copy->Get<ParticleEmitter>()) {
    // The ring needs the copy again after it has finished.
    emitter->destroyWhenDone = false;
    emitter->Play();
  }
  return copy;
}

void Tracer::Describe(Type<Tracer>& type) {
  type.Field("speed", &Tracer::speed).Field("length", &Tracer::length);
}

void Tracer::Wake() { line = Get<LineRenderer>(); }

void Tracer::Fly(Ref<Object> from, Vec3 to) {
  muzzle = from;
  end = to;
  travelled = 0;
  // Having points is what marks the streak as flying; LateUpdate clears them on arrival.
  line->points.resize(2);
}

void Tracer::LateUpdate() {
  if (line->points.empty()) return;
  if (muzzle) start = std::exchange(muzzle, {})->Position();
  const float distance = glm::distance(start, end);
  if (travelled >= distance) return line->points.clear();
  // However near the target is, the streak shows for one frame.
  line->points[0] = MoveTowards(start, end, travelled);
  // MoveTowards stops at the end, so the streak shrinks there: over 10 units, at 8 travelled, a
  // length of 5 shows as 2.
  line->points[1] = MoveTowards(start, end, travelled + length);
  travelled += speed * Time::Delta();
}

}  // namespace Korvan
