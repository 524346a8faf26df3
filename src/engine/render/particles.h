#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/listed.h"
#include "engine/render/texture.h"

namespace Korvan {

// Sends sprites out along its object's z axis. A Vec2 here is a range that each particle picks from.
class ParticleEmitter : public Listed<ParticleEmitter> {
 public:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age, life, size, angle, spin;
  };

  static void Describe(Type<ParticleEmitter>& type);
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  // Starts this emitter and those below it afresh. They emit at the end of the frame, so an effect may be
  // placed after it is played.
  void Play();
  // Stops the emission here and below; what is in the air lives on.
  void Stop();
  // At once, from this emitter alone.
  void Emit(int count);
  bool IsAlive() const { return playing || !particles.empty(); }
  std::span<const Particle> Particles() const { return particles; }

  // Squares without one.
  Shared<Sprite> sprite;
  bool additive = false;
  bool playOnEnable = true;
  // Destroys the object when nothing is left of it or of the emitters below it.
  bool destroyWhenDone = false;
  // Particles move with the object.
  bool local = false;

  int burst = 0;
  // A second, for `duration` seconds; 0 is for ever.
  float rate = 0;
  float duration = 0;
  // Half the angle of the cone; 180 is every way.
  float spread = 20;
  // Half the size of the box in which particles start.
  Vec3 area{0};
  Vec2 life{1};
  Vec2 speed{1};
  Vec2 size{0.2f};
  // Degrees a second.
  Vec2 spin{0};
  // Downwards, in metres a second squared.
  float gravity = 0;
  float drag = 0;
  // The size at the end of a life, as a multiple of that at its start.
  float growth = 1;
  // Draws a particle as a streak over the way it goes in this many seconds.
  float stretch = 0;
  // Spread evenly over a life.
  std::vector<Color> colors;

 private:
  void Restart();
  void EmitDue(float seconds);
  float Pick(Vec2 range);

  std::vector<Particle> particles;
  bool playing = false;
  bool burstDue = false;
  float elapsed = 0;
  float owed = 0;
  // Its own, so that effects don't disturb the game's sequence of chance.
  std::uint32_t chance = 0;
};

}  // namespace Korvan
