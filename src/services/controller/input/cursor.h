#pragma once

#include "engine/core/component.h"

namespace Korvan {

// While a character is being played the mouse turns it, unless a window is open or the player has freed the
// cursor with Escape. A click on the world, or Escape again, takes it back.
namespace GameCursor {

// Once a frame, by whoever plays. The cursor is also free while they are not `inControl`.
void Update(bool inControl);
void Recapture();
void Release();

}  // namespace GameCursor

// Frees the cursor while it is enabled: for a panel over a match that is neither a page nor a modal.
class FreeCursor : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Korvan
