/*
 * Shows the health as a number and runs the hold-to-heal button. A press starts the character's
 * HealthAbility and a countdown, which Update runs down; a release, a disabled button or a stopped
 * ability cancels it through GiveUp. Both endings pass through EndHold, and just the completed one
 * calls UseHealth.
 */
#include "game/character/hud/health_hud.h"

#include "engine/core/number_format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/character/definitions/characters.h"
#include "game/character/hooks.h"
#include "game/character/match/abilities.h"
#include "game/character/saved/saved_characters.h"
#include "services/controller/health/health.h"

namespace Korvan {

void HealthAttributeMonitor::OnUpdateValue(const Attribute& attribute) {
  AttributeMonitor::OnUpdateValue(attribute);
  // The fraction is cut after scaling, so 57.9 shows as 57.
  text->SetText(ToText(static_cast<int>(attribute.Value() * CharacterInfoSystem::Instance()->multiplier)));
}

void CharacterHealthAnimation::Describe(Type<CharacterHealthAnimation>& type) {
  using Self = CharacterHealthAnimation;
  KORVAN_FIELD_LIST(type, fillImage, time)
}

void CharacterHealthAnimation::OnPointerDown(const PointerEvent&) {
  const Ref<Object> character = CharacterRuntimeItemInfoManager::Instance()->Character();
  if (!character || isUse || !Get<Button>()->IsUsable()) return;
  const Attribute& health = character->Get<Health>()->HealthAttribute();
  if (health.Value() >= health.Max()) return Log::Info("Canı mak. olduğu için animasyon oynamayacak!");
  healthAbility = character->Get<HealthAbility>();
  // The result isn't checked here: if the ability did not start, the next Update finds it inactive
  // and gives up.
  healthAbility->TryStart(/*ignorePriority=*/true);
  isUse = true;
  // Wake kept the configured length in tempTime, because time itself is used up by each hold.
  time = tempTime;
  fillImage->SetFill(1);
  fillImage->Self().SetActive(true);
}

void CharacterHealthAnimation::Update() {
  if (!isUse) return;
  // Going down stops the ability, and so does Space.
  if (!healthAbility || !healthAbility->IsActive()) return GiveUp();
  time -= Time::Delta();
  // With 2 of 5 seconds left the fill is 0.4.
  fillImage->SetFill(time / tempTime);
  if (time > 0) return;
  Log::Info("Zaman doldu. Can doldurulacak ve animasyon bitirilecek!");
  // Clears isUse before the item is used, so the release that follows finds no hold to cancel.
  EndHold();
  CharacterHooks::UseHealth();
}

void CharacterHealthAnimation::GiveUp() {
  if (!isUse) return;
  Log::Info("Can doldurma tamamlanmadı. Can doldurulmayacak!");
  EndHold();
}

void CharacterHealthAnimation::EndHold() {
  isUse = false;
  if (healthAbility) healthAbility->TryStop(/*forced=*/true);
  if (fillImage) fillImage->Self().SetActive(false);
}

}  // namespace Korvan
