#pragma once

#include <vector>

#include "engine/core/component.h"

namespace Korvan {

class MenuCharacterManager;

// Makes the menu read everything again when the server's save has replaced the local one.
class MenuGameManager : public Component {
 public:
  static void Describe(Type<MenuGameManager>& type);

  void Wake() override;

 private:
  void ServerDataReceivedListener();

  Ref<MenuCharacterManager> menuCharacterManager;
  // Those that would go on offering what the replaced save owned or lacked.
  std::vector<Ref<Object>> panelsToClose;
};

}  // namespace Korvan
