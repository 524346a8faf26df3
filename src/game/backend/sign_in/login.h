#pragma once

#include "engine/core/component.h"

namespace Korvan {

// Signs the player in at each visit to the menu.
class Login : public Component {
 public:
  static void Describe(Type<Login>& type);

  // Logs in once the device has a network, and keeps trying until it has. The menu calls it as it starts,
  // and it opens the menu after a while, also when there is no network or the server never answers.
  void Loginn();

  void Start() override;

 private:
  void WaitForNetwork();

  int tryCount = 0;
};

}  // namespace Korvan
