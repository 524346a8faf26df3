#pragma once

#include "engine/ui/ui.h"
#include "game/character/character_test.h"
#include "game/social/module.h"

namespace Korvan {

// For tests that build a part of the real menu.
class SocialTest : public CharacterTest {
 protected:
  SocialTest() { InstallOnce(InstallSocial); }

  // These take the end of an active object's path.
  static void Click(std::string_view path) { FindObject(path)->Get<Button>()->Click(); }
  static std::string TextOf(std::string_view path) { return FindObject(path)->Get<Text>()->GetText(); }
};

}  // namespace Korvan
