#pragma once

#include "engine/content/template.h"
#include "engine/core/component.h"

namespace Korvan {

class AudioClip;
class LineRenderer;

// What is seen and heard when something happens. Either may be left out.
struct Cue {
  static void Describe(Type<Cue>& type);

  // The effect's z axis points along `direction`.
  void Play(Vec3 position, Vec3 direction = kForward) const;

  Shared<Template> effect;
  Shared<AudioClip> sound;
  float volume = 1;
};

// Plays a copy of an effect. A scene makes a few copies of each and then reuses the oldest.
Ref<Object> PlayEffect(const Shared<Template>& effect, Vec3 position, Vec3 direction);

// The streak of a bullet, on an effect with a LineRenderer.
class Tracer : public Component {
 public:
  static void Describe(Type<Tracer>& type);

  void Fly(Ref<Object> from, Vec3 to);
  void Wake() override;
  void LateUpdate() override;

 private:
  Ref<LineRenderer> line;
  // Only until the first frame has been posed, when it is known where the muzzle is.
  Ref<Object> muzzle;
  Vec3 start{0}, end{0};
  float travelled = 0;
  float speed = 160;
  float length = 5;
};

}  // namespace Korvan
