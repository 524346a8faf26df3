/*
 * Holds two unrelated character parts. One mutes the voice of characters that belong to other
 * players, the other is a target that counts down its health and reports the latest hit as text.
 */
#include "game/multiplayer/session/character_parts.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/number_format.h"
#include "engine/physics/collider.h"
#include "engine/ui/text.h"
#include "services/controller/health/health_events.h"
#include "services/rooms/network_view.h"

namespace Korvan {

void HolderVoiceSerializer::Describe(Type<HolderVoiceSerializer>& type) {
  using Self = HolderVoiceSerializer;
  KORVAN_FIELD_LIST(type, audioSource, isMutedPlayer)
  type.Operation("MutePlayer", &Self::MutePlayer).Operation("UnMutePlayer", &Self::UnMutePlayer);
}

void HolderVoiceSerializer::Wake() { isMine = Self().GetInParents<NetworkView>()->IsMine(); }

// On the player's own character neither the flag nor the audio source changes. On another's the
// two change together.
void HolderVoiceSerializer::SetMuted(bool muted) {
  if (!isMine) audioSource->mute = isMutedPlayer = muted;
}

void HitBoxController::Describe(Type<HitBoxController>& type) {
  using Self = HitBoxController;
  KORVAN_FIELD_LIST(type, infoText, healthText, maxHealth)
}

void HitBoxController::Wake() {
  Events::OnObjectImpact.Of(Self()).Add(this, &HitBoxController::OnImpact);
  currentHealth = maxHealth;
}

void HitBoxController::OnImpact(float amount, Vec3 /*position*/, Vec3 /*force*/, Ref<Object> attacker,
                                Ref<Component> weapon, Ref<Collider> collider) {
  infoText->SetText(
      fmt::format("{}\n impacted by {}\n attacker Object  {}\n Damage Amount {}\n on collider {}.",
                  Self().name, attacker ? attacker->name : "", weapon ? weapon->Self().name : "",
                  ToText(amount), collider ? collider->Self().name : ""));
  // The floor at 0 is what lets the exact comparison below work. With 10 of 100 left, a hit of 25
  // shows 0, and only then is the health refilled, so the next hit of 25 shows 75.
  currentHealth = std::max(currentHealth - amount, 0.f);
  healthText->SetText(ToText(currentHealth) + "/" + ToText(maxHealth));
  if (currentHealth == 0) currentHealth = maxHealth;
}

}  // namespace Korvan
