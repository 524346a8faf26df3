#pragma once

#include "app/modules.h"
#include "engine/content/scenes.h"
#include "engine/ui/text.h"
#include "services/device/preferences.h"
#include "support/relay/local_relay.h"
#include "support/world_test.h"

namespace Korvan {

// The whole game's components, with a relay in this process whose other players the test plays.
class MultiplayerTest : public WorldTest {
 protected:
  MultiplayerTest() {
    InstallModules();
    Preferences::Clear();
  }

  // By the end of its path, also when hidden.
  static Ref<Object> At(std::string_view path) {
    for (const Ref<Object>& root : SceneRoots()) {
      if (const Ref<Object> found = root->Resolve(path)) return found;
    }
    throw std::out_of_range("there is no " + std::string(path));
  }
  static bool Shown(std::string_view path) { return At(path)->IsActive(); }
  static std::string TextAt(std::string_view path) { return At(path)->Get<Text>()->PlainText(); }

  Rooms::LocalRelay relay;
};

}  // namespace Korvan
