/*
 * Replaces phrases inside the scene's texts with those of the chosen language. Start takes the
 * language from the shell's hook, reads the table and translates; SetLang puts the saved originals
 * back and translates again from them. The table stays in diction between passes, and texts holds
 * what has to be restored.
 */
#include "game/shell/language/dil.h"

#include <algorithm>

#include "engine/core/number_format.h"
#include "engine/core/strings.h"
#include "engine/ui/text.h"
#include "game/shell/hooks.h"

namespace Korvan {

void Dil::Describe(Type<Dil>& type) {
  type.Field("csvFile", &Dil::csvFile).Operation("SetLang", &Dil::SetLang);
}

void Dil::Start() {
  Log::Info("### Dil Sistemi ###");
  langId = ShellHooks::Lang();
  ReadTable();
  Translate();
  Log::Info("### Dil Sistemi Istatistik ###");
  Log::Info("Kutuphane Boyutu : {}", diction.size());
  Log::Info("Dil Sayisi : {}", diction.empty() ? 0 : diction.front().size());
  Log::Info("Toplam : {}", totalCount);
  Log::Info("Cevirilen : {}", translatedCount);
  Log::Info("Cevirilemeyen : {}", totalCount - translatedCount);
  Log::Info("### -SON- Dil Sistemi ###");
}

void Dil::ReadTable() {
  if (!csvFile) throw DataError("Dil has no csvFile");
  auto rows = LanguageTable::Rows(csvFile->text);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].size() == rows.front().size()) continue;
    throw DataError(fmt::format("şu satırın sutun sayısı farklı :{} standart:{} osatır:{}", i + 1,
                                rows.front().size(), rows[i].size()));
  }
  // Translate takes the first row that occurs in a text, so "Play again" has to be tried before
  // "Play", or the shorter row would win.
  std::ranges::sort(rows, std::greater(), [](const auto& row) { return CharacterCount(row.front()); });
  diction = std::move(rows);
}

void Dil::ReadFontSize() {
  const auto row = std::ranges::find_if(diction, [](const auto& row) { return row.front() == "font_size"; });
  const auto percent = row == diction.end() ? std::nullopt : ParseInt(LanguageTable::Field(*row, langId));
  if (!percent) return Log::Info("HATA:the table gives no font_size for language {}", langId);
  fontsize = static_cast<float>(*percent) / 100;
}

void Dil::Translate() {
  // Language 0 leaves the texts as authored; SetLang has already restored them by now.
  if (langId == 0) return;
  ReadFontSize();
  for (const Ref<Text>& text : FindAll<Text>(Include::Templates)) {
    ++totalCount;
    const std::string english = text->GetText();
    const auto row = std::ranges::find_if(diction, [&](const auto& row) {
      return !row.front().empty() && english.find(row.front()) != std::string::npos;
    });
    if (row == diction.end()) continue;
    ++translatedCount;
    // Saved before the two writes below, or SetLang would restore the translation.
    texts.push_back({text, english, text->FontSize()});
    text->SetText(ReplaceAll(english, row->front(), LanguageTable::Field(*row, langId)));
    // A font_size of 85 makes the factor 0.85, so size 25 becomes 21.25 and is cut to 21.
    text->SetFontSize(std::trunc(text->FontSize() * fontsize));
  }
}

void Dil::SetLang(int id) {
  // The exchange empties the list first, so Translate can fill it afresh without doubling entries.
  for (const auto& [text, first, fontSize] : std::exchange(texts, {})) {
    if (!text) continue;
    text->SetText(first);
    text->SetFontSize(fontSize);
  }
  langId = id;
  ShellHooks::SetLang(id);
  Translate();
}

}  // namespace Korvan
