#pragma once

#include <vector>

#include "engine/content/template.h"
#include "engine/core/component.h"

namespace Korvan {

class AudioClip;
class Image;

// Blood wherever a shot lands on something living, from a pool that never grows.
class VisualEffectManager : public Component {
 public:
  static void Describe(Type<VisualEffectManager>& type);

  // Shows nothing while the whole pool is in use.
  void ShowHitEffect(Vec3 point);
  // The first that is not in use.
  Ref<Object> GetPooledObject() const;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Shared<Template> _bloodEffect;
  int _amountToPool = 0;
  std::vector<Ref<Object>> _pooledBloodEffects;
};

// The tick of a shot that lands, on the AudioSource beside it.
class AudioEffectManager : public Component {
 public:
  static void Describe(Type<AudioEffectManager>& type);

  void PlayHitSoundEffect();

  void OnEnable() override;
  void OnDisable() override;

 private:
  Shared<AudioClip> _hitSound;
};

// Lights an image up and fades it out.
class DamageFlash : public Component {
 public:
  static void Describe(Type<DamageFlash>& type);

  void StartFlashing();
  void Update() override;

 private:
  Ref<Image> _flashImage;
  // The alpha lost in a frame, less that frame's seconds; so keep it above the longest frame.
  float _flashSpeed = 0.1f;
  bool _isFlashing = false;
};

}  // namespace Korvan
