#pragma once

#include <string>
#include <vector>

#include "game/shell/language/language_table.h"
#include "game/shell/singleton.h"

namespace Korvan {

class Text;

// A text as it was before its translation.
struct SafeText {
  Ref<Text> text;
  std::string first;
  float fontSize = 0;
};

// A translator with a table of its own that replaces phrases inside texts, the longest first. The row
// "font_size" gives each language's font size in percent.
class Dil : public SingletonBehaviour<Dil> {
 public:
  static void Describe(Type<Dil>& type);

  void SetLang(int id);

  void Start() override;

 private:
  void ReadTable();
  void ReadFontSize();
  void Translate();

  Shared<TextAsset> csvFile;
  int langId = 0;
  std::vector<LanguageTable::Row> diction;
  float fontsize = 1;
  std::vector<SafeText> texts;
  int totalCount = 0, translatedCount = 0;
};

}  // namespace Korvan
