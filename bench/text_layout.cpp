#include "bench/harness.h"
#include "engine/ui/paragraph.h"
#include "game/shell/language/language_table.h"

namespace Korvan::Bench {
namespace {

// Shapes and breaks every text of the language table in one language, in a box about as large as a hint's
// bubble, where the longer ones wrap and shrink. One iteration is the whole table.
void TextLayout(benchmark::State& state, int language) {
  const FreshGame game("MENU");
  std::vector<std::string> texts;
  for (const LanguageTable::Row& row : LanguageTable::Rows(LanguageTable::Join("language"))) {
    if (std::ssize(row) > language) texts.push_back(row[language]);
  }
  Ui::Paragraph paragraph;
  for (auto _ : state) {
    for (const std::string& text : texts) {
      paragraph.Shape(text, Font::Body, true);
      paragraph.Fit({{220, 60}, 22, 12, true});
    }
  }
  state.counters["texts"] = static_cast<double>(texts.size());
}
BENCHMARK_CAPTURE(TextLayout, English, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TextLayout, Chinese, 8)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TextLayout, Japanese, 9)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TextLayout, Thai, 12)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Korvan::Bench
