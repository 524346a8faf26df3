#include "engine/ui/line_breaks.h"

#include <unicode/ubrk.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace Korvan::Ui {
namespace {

// Past this many texts the cache starts again, so that typed or counted texts cannot grow it for ever.
constexpr std::size_t kRemembered = 4096;

using Breaker = std::unique_ptr<UBreakIterator, void (*)(UBreakIterator*)>;

Breaker OpenBreaker(const char* locale) {
  UErrorCode status = U_ZERO_ERROR;
  UBreakIterator* opened = ubrk_open(UBRK_LINE, locale, nullptr, 0, &status);
  if (U_FAILURE(status)) throw std::runtime_error(std::string("no line breaker: ") + u_errorName(status));
  return {opened, ubrk_close};
}

// Every place the rules allow, even between two kana of one word.
UBreakIterator* AnyBreaks() {
  static const Breaker breaker = OpenBreaker("en@lb=strict");
  return breaker.get();
}

// Only between phrases in Chinese, Japanese and Korean; elsewhere the same as the other.
UBreakIterator* WordBreaks() {
  static const Breaker breaker = OpenBreaker("ja@lb=strict;lw=phrase");
  return breaker.get();
}

void Mark(UBreakIterator* breaker, const std::u16string& units, Break kind, std::vector<Break>& breaks) {
  UErrorCode status = U_ZERO_ERROR;
  ubrk_setText(breaker, units.data(), static_cast<int32_t>(units.size()), &status);
  if (U_FAILURE(status)) throw std::runtime_error(std::string("line breaker: ") + u_errorName(status));
  for (int32_t at = ubrk_next(breaker); at != UBRK_DONE; at = ubrk_next(breaker)) breaks[at] = kind;
}

std::vector<Break> FindBreaks(std::u32string_view characters) {
  // One unit a character keeps the indices alike; what lies beyond 16 bits breaks as an ideograph does.
  std::u16string units;
  units.reserve(characters.size());
  for (const char32_t character : characters) {
    units += character > 0xFFFF ? u'\u4E00' : static_cast<char16_t>(character);
  }
  std::vector<Break> breaks(characters.size() + 1, Break::Never);
  Mark(AnyBreaks(), units, Break::InsideWord, breaks);
  Mark(WordBreaks(), units, Break::BetweenWords, breaks);
  breaks.front() = Break::Never;
  return breaks;
}

}  // namespace

const std::vector<Break>& LineBreaks(const std::u32string& characters) {
  static std::unordered_map<std::u32string, std::vector<Break>> remembered;
  if (const auto found = remembered.find(characters); found != remembered.end()) return found->second;
  if (remembered.size() >= kRemembered) remembered.clear();
  return remembered.emplace(characters, FindBreaks(characters)).first->second;
}

}  // namespace Korvan::Ui
