/*
 * Decodes and encodes UTF-8 one character at a time, and builds counting, cutting and case mapping
 * on that pair. PopCharacter shortens the view it is given, so callers loop until the view is
 * empty. Trim, Split and ReplaceAll search the bytes directly.
 */
#include "engine/core/strings.h"

#include <bit>
#include <clocale>
#include <cwctype>

namespace Korvan {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The same for every player, whatever their own locale.
locale_t Unicode() {
  static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  return locale;
}

// Maps one character to one, so the result can't gain letters. Malformed bytes come out as U+FFFD.
std::string MapCharacters(std::string_view text, wint_t (*map)(wint_t, locale_t)) {
  std::string result;
  while (!text.empty()) AppendCharacter(result, map(PopCharacter(text), Unicode()));
  return result;
}

}  // namespace

char32_t PopCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  // The leading one bits give the length in bytes: 0xE2 is 11100010, so 3. ASCII gives 0 and a
  // stray continuation byte gives 1.
  const std::size_t length = std::countl_one(lead);
  text.remove_prefix(1);
  if (length == 0) return lead;
  // Only the lead byte is gone by now, so decoding picks up again at the very next byte.
  if (length == 1 || length > 4 || text.size() < length - 1) return kReplacement;

  // The shift binds first. For E2 82 AC the mask is 0x0F, which leaves 2; the next bytes make it
  // 0x82 and then 0x20AC.
  char32_t character = lead & 0x7F >> length;
  for (const char byte : text.substr(0, length - 1)) {
    if ((byte & 0xC0) != 0x80) return kReplacement;
    character = character << 6 | (byte & 0x3F);
  }
  text.remove_prefix(length - 1);
  // The smallest value that needs each length. C0 80 would decode to 0, below 0x80, and is refused
  // as overlong.
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
  return character < kSmallest[length] || character > 0x10FFFF || surrogate ? kReplacement : character;
}

void AppendCharacter(std::string& text, char32_t character) {
  // 0x20AC needs two following bytes, so its lead is 0xE0 | 2.
  const int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
  constexpr unsigned kLead[] = {0, 0xC0, 0xE0, 0xF0};
  text += static_cast<char>(kLead[following] | character >> 6 * following);
  for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
}

int CharacterCount(std::string_view text) {
  int count = 0;
  for (; !text.empty(); ++count) PopCharacter(text);
  return count;
}

std::string_view FirstCharacters(std::string_view text, int count) {
  std::string_view rest = text;
  for (; count > 0 && !rest.empty(); --count) PopCharacter(rest);
  // What was popped from the copy is the part to keep, so a cut never splits a valid character.
  return text.substr(0, text.size() - rest.size());
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\f\v";
  const std::size_t first = text.find_first_not_of(kBlanks);
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> fields;
  for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    fields.emplace_back(text.substr(0, end));
  }
  fields.emplace_back(text);
  return fields;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match at 0 forever, so it leaves the text unchanged.
  for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos;
       text.remove_prefix(at + from.size())) {
    result.append(text.substr(0, at)).append(to);
  }
  return result.append(text);
}

std::string ToLower(std::string_view text) { return MapCharacters(text, towlower_l); }
std::string ToUpper(std::string_view text) { return MapCharacters(text, towupper_l); }
bool IsLetter(char32_t character) { return iswalpha_l(character, Unicode()) != 0; }

}  // namespace Korvan
