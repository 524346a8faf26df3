#include "game/shell/language/language_mark.h"

#include "game/shell/hooks.h"
#include "services/device/preferences.h"

namespace Korvan {
namespace {

// Kept on the device alone: the flag is a look, and the language itself is saved with the player.
constexpr std::string_view kFlagKey = "LanguageFlag";

std::string_view FlagName(bool america, bool brazil) {
  if (america) return "America";
  return brazil ? "Brazil" : "";
}

}  // namespace

void LanguageMark::RememberFlag(bool america, bool brazil) {
  Preferences::SetString(kFlagKey, FlagName(america, brazil));
}

void LanguageMark::OnEnable() {
  mark->SetActive(ShellHooks::Lang() == language &&
                  Preferences::GetString(kFlagKey) == FlagName(america, brazil));
}

}  // namespace Korvan
