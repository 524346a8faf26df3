/*
 * Installs the shell with the engine modules and lets plain fields play the part of the player's
 * account. The hooks read and write those fields, so a test sets a balance by assigning to one and
 * reads a stored language back from another. They capture the fixture itself, which is why the
 * constructor connects them again for each test's new instance.
 */
#pragma once

#include "engine/animation/module.h"
#include "engine/audio/module.h"
#include "engine/content/resources.h"
#include "engine/input/module.h"
#include "engine/physics/module.h"
#include "engine/render/module.h"
#include "engine/render/texture.h"
#include "engine/ui/module.h"
#include "engine/ui/ui.h"
#include "game/shell/hooks.h"
#include "game/shell/module.h"
#include "services/device/preferences.h"
#include "support/world_test.h"

namespace Korvan {

// The shell alone, with a player whose data are this fixture's fields.
class ShellTest : public WorldTest {
 protected:
  ShellTest() {
    for (const auto install : {InstallInput, InstallRender, InstallAudio, InstallAnimation, InstallPhysics,
                               InstallUi, InstallShell}) {
      InstallOnce(install);
    }
    // Preferences outlive a fixture, so what an earlier test stored would otherwise show up in the
    // next.
    Preferences::Clear();
    ShellHooks::Lang.Connect([this] { return language; });
    ShellHooks::SetLang.Connect([this](int value) { language = value; });
    ShellHooks::Cash.Connect([this] { return cash; });
    ShellHooks::Gold.Connect([this] { return gold; });
    ShellHooks::StoredCustomParams.Connect([this] { return markers; });
    ShellHooks::SetStoredCustomParams.Connect([this](const auto& value) { markers = value; });
    ShellHooks::SignedInAnyNetwork.Connect([this] { return signedIn; });
    ShellHooks::SaveUserData.Connect([this] { ++uploads; });
  }

  // By its name, active or not.
  static Ref<Object> Named(std::string_view name) {
    // A root is tried before its descendants and the first match wins, so of two objects with one
    // name the later is never found.
    for (const Ref<Object>& root : SceneRoots()) {
      if (root->name == name) return root;
      if (const Ref<Object> found = root->FindDescendant(name)) return found;
    }
    return {};
  }
  template <class T>
  static Ref<T> On(std::string_view name) {
    return Named(name)->Get<T>();
  }
  static std::string TextOf(std::string_view name) { return On<Text>(name)->GetText(); }

  int language = 0, cash = 350, gold = 5, uploads = 0;
  bool signedIn = false;
  std::vector<std::string> markers;
};

}  // namespace Korvan
