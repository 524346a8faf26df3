#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Korvan {

// Translations by their English text. A line is the English text and its translations, with "@" between.
class LanguageTable {
 public:
  using Row = std::vector<std::string>;

  // The files of a resource folder, one after the other.
  static std::string Join(std::string_view folder);
  // Every line but the empty ones.
  static std::vector<Row> Rows(std::string_view text);

  LanguageTable() = default;
  // Of two lines with one key, the first counts.
  explicit LanguageTable(std::string_view text);

  const Row* Find(std::string_view english) const;
  std::size_t size() const { return rows.size(); }

  // Throws when the row is too short for the language.
  static const std::string& Field(const Row& row, int language);

 private:
  struct Hash : std::hash<std::string_view> {
    using is_transparent = void;
  };

  std::unordered_map<std::string, Row, Hash, std::equal_to<>> rows;
};

}  // namespace Korvan
