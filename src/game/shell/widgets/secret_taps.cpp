/*
 * Counts clicks that follow each other within `gap` real seconds, and starts again at 1 after a
 * longer pause.
 */
#include "game/shell/widgets/secret_taps.h"

#include "engine/core/clock.h"
#include "game/shell/hooks.h"

namespace Korvan {

void SecretTaps::Describe(Type<SecretTaps>& type) {
  using Self = SecretTaps;
  KORVAN_FIELD_LIST(type, taps, gap)
}

void SecretTaps::OnClick(const PointerEvent&) {
  const double now = Time::RealNow();
  counted = now - lastTap <= gap ? counted + 1 : 1;
  lastTap = now;
  if (counted < taps) return;
  // Opening the panel again takes a whole new run of taps.
  counted = 0;
  ShellHooks::OpenDeveloperPanel();
}

}  // namespace Korvan
