#pragma once

#include "engine/core/component.h"

namespace Korvan {

// Marks the language in use on its button. Choosing another reloads the scene, so a look at enable is enough.
// Of two buttons for one language, only the one last chosen on this device is marked.
class LanguageMark : public Component {
 public:
  KORVAN_FIELDS(language, america, brazil, mark)

  // As a language is chosen by the button that asked for the American or the Brazilian flag, or another.
  static void RememberFlag(bool america, bool brazil);

  void OnEnable() override;

 private:
  // A column of the language table.
  int language = 0;
  bool america = false, brazil = false;
  Ref<Object> mark;
};

}  // namespace Korvan
