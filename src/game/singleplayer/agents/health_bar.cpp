/*
 * Shows health on a slider, tints its fill to match and can keep the bar turned with the camera.
 * The slider is required, while the fill, the gradient and the texts may be left out.
 */
#include "game/singleplayer/agents/health_bar.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace Korvan {

void HealthBarScript::Describe(Type<HealthBarScript>& type) {
  using Self = HealthBarScript;
  KORVAN_FIELD_LIST(type, slider, gradient, fill, isBillboard, cam, agentNameText, levelText)
}

void HealthBarScript::SetMaxHealth(float health) {
  // The maximum goes first, so that SetHealth picks the colour by the new range.
  slider->SetMax(health);
  SetHealth(health);
}

void HealthBarScript::SetHealth(float health) {
  slider->SetValue(health);
  if (!fill || gradient.empty()) return;
  const std::size_t last = gradient.size() - 1;
  // With three colours, a bar at 0.75 gives 1.5, halfway between the second and the third. At full
  // there is no colour above, hence the `min` below.
  const float place = slider->NormalizedValue() * static_cast<float>(last);
  const auto below = static_cast<std::size_t>(place);
  fill->SetColor(Lerp(gradient[below], gradient[std::min(below + 1, last)], place - std::floor(place)));
}

void HealthBarScript::SetAgentName(const std::string& name) {
  if (agentNameText) agentNameText->SetText(name);
}

void HealthBarScript::SetLevel(const std::string& level) {
  if (levelText) levelText->SetText(level);
}

void HealthBarScript::LateUpdate() {
  if (!isBillboard) return;
  if (!cam && Camera::Main()) cam = Camera::Main()->Self();
  // Takes the camera's direction instead of facing its position, so bars across the screen stay
  // parallel.
  if (cam) Self().SetRotation(LookRotation(cam->Forward()));
}

}  // namespace Korvan
