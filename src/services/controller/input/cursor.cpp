#include "services/controller/input/cursor.h"

#include "engine/input/input.h"
#include "engine/ui/pointer.h"

namespace Korvan {
namespace {

int freeingPanels = 0;
bool freedByPlayer = false;
bool wasNeeded = false;

}  // namespace

void GameCursor::Update(bool inControl) {
  const bool needed = !inControl || freeingPanels > 0 || Ui::IsWindowOpen() || Input::TextEntry();
  // The Escape that has just closed a window is not meant for the cursor.
  if (Input::Pressed(Key::Escape) && !needed && !wasNeeded) freedByPlayer = !freedByPlayer;
  wasNeeded = needed;
  Input::SetCursorCaptured(!needed && !freedByPlayer);
}

void GameCursor::Recapture() { freedByPlayer = false; }

void GameCursor::Release() { Input::SetCursorCaptured(false); }

void FreeCursor::OnEnable() { ++freeingPanels; }
void FreeCursor::OnDisable() { --freeingPanels; }

}  // namespace Korvan
