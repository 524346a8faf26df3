#pragma once

#include <string>

#include "engine/core/component.h"

namespace Korvan {

// Actions for buttons.
class ApplicationKit : public Component {
 public:
  static void Describe(Type<ApplicationKit>& type);

  void ExitApplication();
  void OpenURL(const std::string& address);
  // Silences the scene and leaves it: through the loading screen, or at once if it has no loader.
  void LoadScene(const std::string& scene);
};

}  // namespace Korvan
