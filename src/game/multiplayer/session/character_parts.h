#pragma once

#include "engine/core/component.h"

namespace Korvan {

class AudioSource;
class Collider;
class Text;

// Mutes the voice of another player's character.
class HolderVoiceSerializer : public Component {
 public:
  static void Describe(Type<HolderVoiceSerializer>& type);

  void MutePlayer() { SetMuted(true); }
  void UnMutePlayer() { SetMuted(false); }

  void Wake() override;

 private:
  void SetMuted(bool muted);

  Ref<AudioSource> audioSource;
  bool isMutedPlayer = false;
  bool isMine = false;
};

// A target that spells out each hit, and is whole again once it has been shot down.
class HitBoxController : public Component {
 public:
  static void Describe(Type<HitBoxController>& type);

  void Wake() override;

 private:
  void OnImpact(float amount, Vec3 position, Vec3 force, Ref<Object> attacker, Ref<Component> weapon,
                Ref<Collider> collider);

  Ref<Text> infoText, healthText;
  float maxHealth = 100, currentHealth = 100;
};

}  // namespace Korvan
