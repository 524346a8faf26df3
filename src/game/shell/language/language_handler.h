#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/text.h"
#include "game/shell/language/language_table.h"
#include "game/shell/serialized_dictionary.h"
#include "game/shell/singleton.h"

namespace Korvan {

struct LanguageCrushItem {
  std::string mainWord;
  Ref<Text> txtObj;
};

// The texts that were found without a translation, for whoever looks into that.
class LanguageCrushList : public SingletonScriptableObject<LanguageCrushList> {
 public:
  std::vector<LanguageCrushItem> langCrushs;
};

// Reads the language table when it wakes, and translates its scene when it starts. Translated texts are not
// found again, which is why a change of language reloads the scene.
class LanguageHandler : public SingletonBehaviour<LanguageHandler> {
 public:
  // Also the column in the table.
  // clang-format off
  enum class Language {
    English, Turkish, German, French, Spanish, Portuguese, Italian, Russian, Chinese, Japanese, Korean,
    Indonesia, Thai, Romanian, Polish,
  };
  // clang-format on
  KORVAN_NESTED_ENUM(Language, English, Turkish, German, French, Spanish, Portuguese, Italian, Russian,
                     Chinese, Japanese, Korean, Indonesia, Thai, Romanian, Polish)
  static constexpr int kLanguageCount = 15;

  static void Describe(Type<LanguageHandler>& type);
  // As the last handler to wake read it.
  static const LanguageTable& SortedData();
  static Language CurrentLanguage();

  // While the language menu is open, this only asks the player to confirm.
  void ChangeLanguage(Language lang, bool reFindTexts);
  void FindSceneTextComponents();
  void WriteData(Language lang);
  void ThaiFontSelect();
  // Logs each line that has more or fewer fields than the first.
  void CheckDataFile() const;

  void Wake() override;
  void Start() override { ChangeLanguageWithFindd(); }

  Event<Language> onLanguageChanged;

 private:
  void ChangeLanguageWithoutFind(Language lang) { ChangeLanguage(lang, false); }
  void ChangeLanguageWithFind(Language lang) { ChangeLanguage(lang, true); }
  void ChangeLanguageWithFindd() { ChangeLanguage(CurrentLanguage(), true); }
  void Write(const Ref<Text>& text, const std::string& key, Language lang);

  // The resource folder of the table's files.
  std::string languageDataText = "language";
  Shared<LanguageCrushList> crushLangs = std::make_shared<LanguageCrushList>();
  SerializedDictionary<Font, Font> thaiFonts;
  std::vector<std::pair<Ref<Text>, std::string>> allTexts;
};

}  // namespace Korvan
