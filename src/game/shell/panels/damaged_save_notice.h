#pragma once

#include "engine/core/component.h"

namespace Korvan {

class DialogBox;

// Tells the player once, through a dialog, that the save was found damaged: what became of the progress, and
// where the damaged files are kept.
class DamagedSaveNotice : public Component {
 public:
  static void Describe(Type<DamagedSaveNotice>& type);

  void Start() override;

 private:
  Ref<DialogBox> dialog;
};

}  // namespace Korvan
