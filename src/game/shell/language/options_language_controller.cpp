/*
 * Handles a language choice in two steps. Confirm remembers the language and shows the panel with
 * its flag, and nothing is stored until OnClick_Yes, which uses the language and flag settings
 * left by the last choice.
 */
#include "game/shell/language/options_language_controller.h"

#include "engine/content/scenes.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "game/shell/extensions/collections.h"
#include "game/shell/flow/change_scene.h"
#include "game/shell/hooks.h"
#include "game/shell/language/language_mark.h"

namespace Korvan {

void OptionsLanguageController::Describe(Type<OptionsLanguageController>& type) {
  using Self = OptionsLanguageController;
  type.Field("img", &Self::img)
      .Field("panel", &Self::panel)
      .Field("sps", &Self::sps)
      .Field("America", &Self::america)
      .Field("Brazil", &Self::brazil)
      .Field("OptionsOpened", &Self::optionsOpened)
      .Field("IsAmerica", &Self::isAmerica)
      .Field("IsBrazil", &Self::isBrazil)
      .Operation("OnClick_LanguageButton", &Self::OnClick_LanguageButton)
      .Operation("OnClick_Yes", &Self::OnClick_Yes);
}

Routine OptionsLanguageController::Confirm(int lang) {
  co_await Seconds(0.1f);
  const auto own = Dictionaries::GetValueOrDefault(sps, static_cast<LanguageHandler::Language>(lang));
  // The American flag wins if both settings are on.
  img->SetSprite(isAmerica ? america : isBrazil ? brazil : own);
  selectedLang = lang;
  panel->SetActive(true);
}

void OptionsLanguageController::OnClick_Yes() {
  // Language and flag must be set before the scene reloads, because LanguageMark compares both
  // when the new scene enables it.
  ShellHooks::SetLang(selectedLang);
  LanguageMark::RememberFlag(isAmerica, isBrazil);
  ShellHooks::SaveUserData();
  ChangeScene(Scenes::Current());
}

}  // namespace Korvan
