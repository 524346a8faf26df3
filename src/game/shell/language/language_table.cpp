/*
 * Turns joined text files into a lookup by English text. Join ends each file with a line break so
 * that its last line cannot run into the next file, Rows cuts the text into fields, and the
 * constructor stores each row under its first field. Callers then pass a row from Find to Field.
 */
#include "game/shell/language/language_table.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/content/resources.h"
#include "engine/core/strings.h"

namespace Korvan {

std::string LanguageTable::Join(std::string_view folder) {
  std::string joined;
  for (const auto& file : Resources::LoadAll<TextAsset>(folder)) joined += file->text + '\n';
  return joined;
}

std::vector<LanguageTable::Row> LanguageTable::Rows(std::string_view text) {
  std::vector<Row> rows;
  while (!text.empty()) {
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    if (!line.empty()) rows.push_back(Split(line, '@'));
    // Takes off the line and one break character. For "a\r\nb" this leaves "\nb", whose empty
    // first line is skipped. The min covers a last line without a break.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
  }
  return rows;
}

LanguageTable::LanguageTable(std::string_view text) {
  std::vector<Row> lines = Rows(text);
  rows.reserve(lines.size());
  for (Row& row : lines) {
    // A copy, since the row moves into the map with its own first field still in it.
    std::string key = row.front();
    rows.try_emplace(std::move(key), std::move(row));
  }
}

const LanguageTable::Row* LanguageTable::Find(std::string_view english) const {
  const auto found = rows.find(english);
  return found == rows.end() ? nullptr : &found->second;
}

const std::string& LanguageTable::Field(const Row& row, int language) {
  if (language < 0 || language >= std::ssize(row)) {
    throw std::out_of_range(fmt::format("\"{}\" has no translation into language {}", row.front(), language));
  }
  return row[language];
}

}  // namespace Korvan
