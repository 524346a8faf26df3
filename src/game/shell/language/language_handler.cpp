/*
 * Switches the scene's texts to another language by looking up their whole wording. Wake builds
 * the table that SortedData shares; ChangeLanguage gathers the texts whose wording is a key, and
 * WriteData rewrites them, stores the language, redoes the dropdowns and calls the listeners.
 * allTexts pairs each text with its key, so a later switch can do without a new search.
 */
#include "game/shell/language/language_handler.h"

#include "engine/ui/dropdown.h"
#include "game/shell/hooks.h"
#include "game/shell/language/options_language_controller.h"
#include "game/shell/language/translate.h"

namespace Korvan {
namespace {

constexpr std::string_view kPreLog = "[LANG] ";

LanguageTable sortedData;

}  // namespace

void LanguageHandler::Describe(Type<LanguageHandler>& type) {
  using Self = LanguageHandler;
  type.Field("LanguageDataText", &Self::languageDataText)
      .Field("CrushLangs", &Self::crushLangs)
      .Field("thaiFonts", &Self::thaiFonts)
      .Operation("ChangeLanguage", &Self::ChangeLanguageWithoutFind)
      .Operation("ChangeLanguageWithFindd", &Self::ChangeLanguageWithFindd)
      .Operation("CheckDataFile", &Self::CheckDataFile);
  for (const char* name : {"ChangeLanguageWithFind", "ChangeOnCLick", "Changeee"}) {
    type.Operation(name, &Self::ChangeLanguageWithFind);
  }
}

const LanguageTable& LanguageHandler::SortedData() { return sortedData; }

// The enum's values serve both as the stored id and as the column in Write, so their order must
// match the table's.
LanguageHandler::Language LanguageHandler::CurrentLanguage() {
  return static_cast<Language>(ShellHooks::Lang());
}

void LanguageHandler::Wake() {
  ClaimInstance();
  sortedData = LanguageTable(LanguageTable::Join(languageDataText));
}

void LanguageHandler::ChangeLanguage(Language lang, bool reFindTexts) try {
  // With the options open, their menu takes over the change and nothing below runs.
  if (const auto menu = OptionsLanguageController::Instance(); menu && menu->optionsOpened) {
    return menu->OnClick_LanguageButton(static_cast<int>(lang));
  }
  if (reFindTexts) FindSceneTextComponents();
  WriteData(lang);
} catch (const std::exception& error) {
  Log::Error("{}", error.what());
}

void LanguageHandler::FindSceneTextComponents() {
  allTexts.clear();
  for (const Ref<Text>& text : FindAll<Text>(Include::Templates)) {
    const std::string& shown = text->GetText();
    if (IsTranslatable(shown) && sortedData.Find(shown) && !IsVerbatim(text->Self())) {
      allTexts.emplace_back(text, shown);
    }
  }
  Log::Info("{} Found Texts :{}", kPreLog, allTexts.size());
}

void LanguageHandler::WriteData(Language lang) {
  // Texts destroyed since the search would fail in the writes below, so they are dropped first.
  std::erase_if(allTexts, [](const auto& found) { return !found.first; });
  if (lang == Language::Thai) {
    Log::Error("TAYLANDCA SECILDI ONA OZEL FONT SEÇİLİYOR");
    ThaiFontSelect();
  }
  for (const auto& [text, key] : allTexts) Write(text, key, lang);
  // Stored before the dropdowns and the listeners, so that whoever asks for CurrentLanguage there
  // gets the new one.
  ShellHooks::SetLang(static_cast<int>(lang));
  for (const Ref<Dropdown>& dropdown : FindAll<Dropdown>(Include::Templates)) TranslateOptions(*dropdown);
  Log::Info("{} Language Changed: {}", kPreLog, EnumName(lang));
  onLanguageChanged(lang);
}

void LanguageHandler::Write(const Ref<Text>& text, const std::string& key, Language lang) {
  const LanguageTable::Row* row = sortedData.Find(key);
  if (!row) {
    Log::Error("{} Translation Not Found: {} ({})", kPreLog, key, text->Path());
    // The text keeps its wording, and the missing key is collected with it.
    crushLangs->langCrushs.push_back({key, text});
    return;
  }
  // Caught for each text, so one bad row is logged and WriteData goes on to the next.
  try {
    text->SetText(LanguageTable::Field(*row, static_cast<int>(lang)));
  } catch (const std::exception& error) {
    Log::Error("{} Translation Catche: {} ({})", kPreLog, key, text->Path());
    Log::Info("{}", ToJson(*row).Dump());
    Log::Info("{}", error.what());
  }
}

void LanguageHandler::ThaiFontSelect() {
  for (const auto& [text, key] : allTexts) {
    if (const Font* font = text ? thaiFonts.Find(text->GetFont()) : nullptr) text->SetFont(*font);
  }
}

void LanguageHandler::CheckDataFile() const {
  // Parses the files afresh instead of using sortedData, so row numbers follow the joined files.
  // Each row is measured against the first, and only an empty table throws.
  const auto rows = LanguageTable::Rows(LanguageTable::Join(languageDataText));
  if (rows.empty()) throw DataError("[LANG] Dil Verisi Dosyası bulunamadı !!!");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].size() != rows.front().size()) {
      Log::Error("[LANG] Dil Verisinde {}. satır, {} sütunlu !!!", i + 1, rows[i].size());
    }
  }
  Log::Info("{} Checked: {}", kPreLog, sortedData.size());
}

}  // namespace Korvan
