/*
 * Mirrors the level's state on the HUD by polling it each frame. Start looks up the level among
 * its parents and the area below that level; an area is optional, so its uses are guarded.
 */
#include "game/singleplayer/levels/goal_display.h"

#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/singleplayer/levels/secure_the_area.h"

namespace Korvan {
namespace {

constexpr float kBriefingSeconds = 5, kAlarmSeconds = 2.5f;

}  // namespace

void GoalDisplay::Describe(Type<GoalDisplay>& type) {
  using Self = GoalDisplay;
  KORVAN_FIELD_LIST(type, killsText, killsBar, areaBar, panel, briefing, alarm)
  type.Operation("Warn", &Self::Warn);
}

void GoalDisplay::Start() {
  level = Self().GetInParents<Level>();
  area = level->Self().GetInChildren<Area>();
  if (area) areaSign = area->Self().GetInChildren<Canvas>();
  After(kBriefingSeconds, [this] { briefing->SetActive(false); });
}

void GoalDisplay::Warn() {
  alarm->SetActive(true);
  // Without this, a second warning one second after the first would be cut off at 2.5 seconds; now
  // it lasts until 3.5.
  CancelCalls("calm");
  After(kAlarmSeconds, [this] { alarm->SetActive(false); }, "calm");
}

void GoalDisplay::Update() {
  // An end screen takes the whole HUD's place.
  const bool playing = !level->winCanvasObject->ActiveSelf() && !level->loseCanvasObject->ActiveSelf();
  panel->SetActive(playing);
  level->canvasObject->Get<Canvas>()->SetEnabled(playing);
  if (areaSign) areaSign->SetEnabled(playing);

  if (area) areaBar->SetValue(area->areaHealth);
  const Level::Kills kills = level->Progress();
  // Empty at first, so even 0 / 0 is drawn once. After that the text is rebuilt only when the
  // kills change.
  if (shown == kills) return;
  shown = kills;
  killsText->SetText(fmt::format("{} / {}", kills.made, kills.needed));
  killsBar->SetMax(static_cast<float>(kills.needed));
  killsBar->SetValue(static_cast<float>(kills.made));
}

}  // namespace Korvan
