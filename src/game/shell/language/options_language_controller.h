#pragma once

#include "game/shell/language/language_handler.h"

namespace Korvan {

class Image;
class Sprite;

// The language menu: it asks for a yes under the chosen flag, then reloads the scene in that language.
class OptionsLanguageController : public SingletonBehaviour<OptionsLanguageController> {
 public:
  static void Describe(Type<OptionsLanguageController>& type);

  void OnClick_LanguageButton(int lang) { Run(Confirm(lang)); }
  void OnClick_Yes();

  bool optionsOpened = false;

 private:
  Routine Confirm(int lang);

  Ref<Image> img;
  Ref<Object> panel;
  SerializedDictionary<LanguageHandler::Language, Shared<Sprite>> sps;
  // Shown in place of the language's own flag when the pressed button has asked for it.
  Shared<Sprite> america, brazil;
  bool isAmerica = false, isBrazil = false;
  int selectedLang = 0;
};

}  // namespace Korvan
