/*
 * Moves, ages and emits the particles of one emitter, which Quads later reads and draws. Play and
 * Stop only set flags, here and in the emitters below; LateUpdate does the work, in the order
 * move, remove, emit, so that a new particle is first shown at age 0. Emit can also be called
 * directly and adds particles at once.
 */
#include "engine/render/particles.h"

#include <algorithm>

#include "engine/render/graphics.h"

namespace Korvan {
namespace {

constexpr std::size_t kMostParticles = 512;

bool AnyAlive(const Object& object) {
  const Ref<ParticleEmitter> emitter = object.Get<ParticleEmitter>();
  return (emitter && emitter->IsAlive()) ||
         std::ranges::any_of(object.Children(), [](const Ref<Object>& child) { return AnyAlive(*child); });
}

}  // namespace

void ParticleEmitter::Describe(Type<ParticleEmitter>& type) {
  using Self = ParticleEmitter;
  KORVAN_FIELD_LIST(type, sprite, additive, playOnEnable, destroyWhenDone, local, burst, rate, duration,
                    spread, area);
  KORVAN_FIELD_LIST(type, life, speed, size, spin, gravity, drag, growth, stretch, colors);
  type.Operation("Play", &Self::Play).Operation("Stop", &Self::Stop).Operation("Emit", &Self::Emit);
}

void ParticleEmitter::OnEnable() {
  Listed::OnEnable();
  // The upper half of the product sets emitters with neighbouring ids far apart. Adding to
  // `chance` lets an emitter that is enabled again go on differently.
  chance += static_cast<std::uint32_t>(Id() * 0x9E3779B97F4A7C15u >> 32);
  if (playOnEnable) Restart();
}

void ParticleEmitter::OnDisable() {
  particles.clear();
  playing = false;
  Listed::OnDisable();
}

void ParticleEmitter::Play() {
  for (const Ref<ParticleEmitter>& emitter : Self().GetAllInChildren<ParticleEmitter>()) emitter->Restart();
}

void ParticleEmitter::Stop() {
  for (const Ref<ParticleEmitter>& emitter : Self().GetAllInChildren<ParticleEmitter>())
    emitter->playing = false;
}

void ParticleEmitter::Restart() {
  playing = burstDue = true;
  elapsed = owed = 0;
  // Room for about as many as live at once: a burst of 10, a rate of 20 and lives of up to 2
  // seconds give 10 + 40 + 2 = 52. A negative sum becomes 0 before the cast, which couldn't hold
  // it.
  particles.reserve(
      std::min(static_cast<std::size_t>(std::max(burst + rate * life.y, 0.f)) + 2, kMostParticles));
}

void ParticleEmitter::LateUpdate() {
  const float seconds = Time::Delta();
  for (Particle& particle : particles) {
    particle.age += seconds;
    // Dividing slows a particle but can't turn it round in a long frame: drag 5 over 0.5 seconds
    // leaves 1 / 3.5 of the velocity, where a factor of 1 - 2.5 would reverse it.
    particle.velocity = particle.velocity / (1 + drag * seconds) - kUp * (gravity * seconds);
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
  if (playing) EmitDue(seconds);
  if (destroyWhenDone && !IsAlive() && !AnyAlive(Self())) Destroy(Self());
}

void ParticleEmitter::EmitDue(float seconds) {
  // A lower quality thins an effect out but never empties it.
  const float share = Graphics::DrawnQuality().effects;
  if (std::exchange(burstDue, false)) Emit(burst > 0 ? std::max(RoundToInt(burst * share), 1) : 0);
  // The fraction carries over: 0.25 particles a frame make one in every fourth frame.
  owed += rate * share * seconds;
  Emit(static_cast<int>(owed));
  owed -= std::floor(owed);
  elapsed += seconds;
  playing = rate > 0 && (duration <= 0 || elapsed < duration);
}

void ParticleEmitter::Emit(int count) {
  for (; count > 0 && particles.size() < kMostParticles; --count) {
    // Picking the cosine evenly, not the angle, spreads directions evenly over the cone instead of
    // crowding them at its axis. A spread of 180 gives -1 to 1, the whole sphere.
    const float ahead = Pick({std::cos(glm::radians(spread)), 1});
    const float around = Pick({0, 2 * kPi});
    const Vec3 direction(
        std::sqrt(std::max(1 - ahead * ahead, 0.f)) * Vec2(std::cos(around), std::sin(around)), ahead);
    Particle particle{.position = area * Vec3{Pick({-1, 1}), Pick({-1, 1}), Pick({-1, 1})},
                      .velocity = direction * Pick(speed),
                      .age = 0,
                      .life = Pick(life),
                      .size = Pick(size),
                      .angle = Pick({0, 360}),
                      .spin = Pick(spin)};
    // From here on such a particle no longer follows its object. The velocity is only rotated, so
    // the object's scale doesn't change its speed.
    if (!local) {
      particle.position = Self().ToWorld(particle.position);
      particle.velocity = Self().Rotation() * particle.velocity;
    }
    particles.push_back(particle);
  }
}

float ParticleEmitter::Pick(Vec2 range) {
  chance = chance * 1664525u + 1013904223u;
  // 24 bits fit a float exactly, so the fraction stays below 1.
  return Lerp(range.x, range.y, static_cast<float>(chance >> 8) / (1 << 24));
}

}  // namespace Korvan
