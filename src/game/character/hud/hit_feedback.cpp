/*
 * Answers a landed shot with blood and a sound, and fades a flash image. ShootableWeapon's two
 * events drive the first two, which listen just while enabled; StartFlashing drives the third. A
 * blood effect's active state is the pool's sole bookkeeping.
 */
#include "game/character/hud/hit_feedback.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "services/controller/items/shootable_weapon.h"

namespace Korvan {
namespace {

constexpr float kEffectSeconds = 2;

}  // namespace

void VisualEffectManager::Describe(Type<VisualEffectManager>& type) {
  using Self = VisualEffectManager;
  KORVAN_FIELD_LIST(type, _bloodEffect, _amountToPool)
}

void VisualEffectManager::Start() {
  for (int i = 0; i < _amountToPool; ++i) {
    _pooledBloodEffects.push_back(Instantiate(_bloodEffect, Self()));
    // An inactive effect counts as free, so new ones must start that way.
    _pooledBloodEffects.back()->SetActive(false);
  }
}

void VisualEffectManager::OnEnable() {
  ShootableWeapon::OnHitEffect.Add(this, &VisualEffectManager::ShowHitEffect);
}
void VisualEffectManager::OnDisable() { ShootableWeapon::OnHitEffect.Remove(this); }

Ref<Object> VisualEffectManager::GetPooledObject() const {
  const auto idle =
      std::ranges::find_if(_pooledBloodEffects, [](auto& effect) { return !effect->IsActive(); });
  return idle == _pooledBloodEffects.end() ? nullptr : *idle;
}

void VisualEffectManager::ShowHitEffect(Vec3 point) {
  const Ref<Object> effect = GetPooledObject();
  if (!effect) return;
  // Placed and turned to the camera before it is activated, so it doesn't appear at its last spot.
  // Without a main camera it keeps its old rotation.
  effect->SetPosition(point);
  if (const auto camera = Camera::Main()) effect->LookAt(camera->Self().Position());
  effect->SetActive(true);
  // Switching it off returns it to the pool; otherwise the pool would be used up after
  // _amountToPool hits.
  After(kEffectSeconds, [effect] { effect->SetActive(false); });
}

void AudioEffectManager::Describe(Type<AudioEffectManager>& type) {
  type.Field("_hitSound", &AudioEffectManager::_hitSound);
}

void AudioEffectManager::OnEnable() {
  ShootableWeapon::OnHitSound.Add(this, &AudioEffectManager::PlayHitSoundEffect);
}

void AudioEffectManager::OnDisable() { ShootableWeapon::OnHitSound.Remove(this); }

void AudioEffectManager::PlayHitSoundEffect() {
  Log::Info("Playing hit sound.");
  Get<AudioSource>()->PlayOneShot(_hitSound);
}

void DamageFlash::Describe(Type<DamageFlash>& type) {
  using Self = DamageFlash;
  KORVAN_FIELD_LIST(type, _flashImage, _flashSpeed)
  type.Operation("StartFlashing", &Self::StartFlashing);
}

// Called during a fade, this starts it over from full alpha.
void DamageFlash::StartFlashing() {
  _isFlashing = true;
  _flashImage->SetAlpha(1);
}

void DamageFlash::Update() {
  if (!_isFlashing) return;
  // At a speed of 0.1 and frames of 0.02 seconds, each frame takes 0.08, so a flash that starts at
  // 1 ends in the 13th frame.
  const float alpha = _flashImage->GetColor().a - (_flashSpeed - Time::Delta());
  _flashImage->SetAlpha(alpha);
  _isFlashing = alpha > 0;
}

}  // namespace Korvan
