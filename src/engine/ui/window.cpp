/*
 * Counts the enabled windows, so that other code can ask whether one is open, and turns spinners
 * by the clock.
 */
#include "engine/ui/window.h"

namespace Korvan {
namespace {

int openWindows = 0;

}  // namespace

bool Ui::IsWindowOpen() { return openWindows > 0; }

void UiWindow::Describe(Type<UiWindow>& type) {
  type.Field("onClose", &UiWindow::onClose).Operation("Dismiss", &UiWindow::Dismiss);
}

// With listeners, closing is left to them; the window hides itself only when there are none.
void UiWindow::Dismiss() { onClose.HasListeners() ? onClose() : Self().SetActive(false); }
void UiWindow::OnEnable() { ++openWindows; }
void UiWindow::OnDisable() { --openWindows; }

void Spinner::Describe(Type<Spinner>& type) { type.Field("turnsPerSecond", &Spinner::turnsPerSecond); }

void Spinner::Update() {
  // Drops whole turns before narrowing to float, so precision doesn't fade as the clock grows.
  const auto turns = static_cast<float>(std::fmod(Time::RealNow() * turnsPerSecond, 1));
  Self().SetLocalRotation(Euler({0, 0, -360 * turns}));
}

}  // namespace Korvan
