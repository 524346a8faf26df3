/*
 * Looks texts up in the language table and writes them back into the UI. TranslateTree walks an
 * object's texts and dropdowns and passes each through Tr, which falls back to the English input
 * when no translation can be had.
 */
#include "game/shell/language/translate.h"

#include <fmt/format.h>

#include "engine/core/strings.h"
#include "engine/ui/dropdown.h"
#include "game/shell/hooks.h"
#include "game/shell/language/language_handler.h"

namespace Korvan {

std::string Tr(std::string_view english) {
  const LanguageTable::Row* row = LanguageHandler::SortedData().Find(english);
  try {
    // A row that is too short makes Field throw. The row is then logged and the English text
    // returned.
    if (row) return LanguageTable::Field(*row, ShellHooks::Lang());
  } catch (const std::exception& error) {
    Log::Error("{}", ToJson(*row).Dump());
    Log::Error("{}", error.what());
  }
  return std::string(english);
}

std::string TrFormatted(std::string_view english, fmt::format_args values) {
  try {
    return fmt::vformat(Tr(english), values);
  } catch (const fmt::format_error& error) {
    Log::Error("[LANG]  The translation of \"{}\" cannot be filled in: {}", english, error.what());
    // Outside the try block, so a format error in the English text itself reaches the caller.
    return fmt::vformat(english, values);
  }
}

bool IsTranslatable(std::string_view text) {
  if (CharacterCount(text) < 2) return false;
  while (!text.empty()) {
    if (IsLetter(PopCharacter(text))) return true;
  }
  return false;
}

bool IsVerbatim(const Object& object) {
  return object.tag == "Verbatim" || (object.Parent() && IsVerbatim(*object.Parent()));
}

void TranslateTree(const Object& root) {
  // Column 0 is the English text, so there is nothing to replace.
  if (ShellHooks::Lang() == 0) return;
  for (const Ref<Text>& text : root.GetAllInChildren<Text>(Include::Templates)) {
    if (IsTranslatable(text->GetText()) && !IsVerbatim(text->Self())) text->SetText(Tr(text->GetText()));
  }
  for (const Ref<Dropdown>& dropdown : root.GetAllInChildren<Dropdown>(Include::Templates)) {
    TranslateOptions(*dropdown);
  }
}

void TranslateOptions(Dropdown& dropdown) {
  if (IsVerbatim(dropdown.Self())) return;
  // The options are changed in a copy and take effect through SetOptions.
  std::vector<DropdownOption> options = dropdown.Options();
  for (DropdownOption& option : options) option.text = Tr(option.text);
  dropdown.SetOptions(std::move(options));
}

}  // namespace Korvan
