/*
 * Three components that act when they are enabled: one translates its text, one hands that
 * component to the texts below it, one limits shrinking. ForceCleanToMemory gathers its list in
 * OnEnable, so UpdateAllTexts does not reach texts added later.
 */
#include "game/shell/language/lang_text.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/ui/text.h"
#include "game/shell/hooks.h"
#include "game/shell/language/translate.h"

namespace Korvan {

void LangText::Describe(Type<LangText>& type) {
  type.Field("ignore", &LangText::ignore)
      .Field("checkForCache", &LangText::checkForCache)
      .Field("cachedEng", &LangText::cachedEng)
      .Operation("Translate", &LangText::Translate);
}

void LangText::Translate() {
  const Ref<Text> text = Get<Text>();
  if (ignore || !text || IsBlank(text->GetText())) return;
  // The first text that is not blank stays the key for later calls; otherwise a second call would
  // hand Tr a string that is already translated.
  if (checkForCache && cachedEng.empty()) cachedEng = text->GetText();
  text->SetText(Tr(checkForCache ? cachedEng : text->GetText()));
}

void ForceCleanToMemory::Describe(Type<ForceCleanToMemory>& type) {
  type.Operation("UpdateAllTexts", &ForceCleanToMemory::UpdateAllTexts);
}

void ForceCleanToMemory::OnEnable() {
  texts = Self().GetAllInChildren<Text>(Include::Inactive);
  for (const Ref<Text>& text : texts) text->Self().GetOrAdd<LangText>();
}

void ForceCleanToMemory::UpdateAllTexts() {
  for (const Ref<Text>& text : texts) {
    if (text) text->Get<LangText>()->Translate();
  }
}

void BestFitControl::Describe(Type<BestFitControl>& type) {
  type.Field("languageIndex", &BestFitControl::languageIndex);
}

void BestFitControl::OnEnable() {
  const int language = ShellHooks::Lang();
  Log::Info("[BestFit] Language : {}", language);
  const Ref<Text> text = Get<Text>();
  // With the minimum raised to the current size, best fit has no smaller size to choose.
  if (std::ranges::count(languageIndex, language) > 0) text->SetMinFontSize(text->FontSize());
}

}  // namespace Korvan
