/*
 * Folds names into keys for lookup through ICU, and checks or strips names for display one
 * character at a time, with IsHidden as the one test for both.
 */
#include "server/names.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/core/strings.h"

namespace Korvan::Server {
namespace {

// Those of no width that the bidirectional controls don't already count.
constexpr std::array<char32_t, 6> kZeroWidth = {0x180E, 0x200B, 0x200C, 0x200D, 0x2060, 0xFEFF};

// The controls are 0x00 to 0x1F and 0x7F to 0x9F, so a plain space, 0x20, passes.
bool IsHidden(char32_t character) {
  const bool control = character < 0x20 || (character >= 0x7F && character < 0xA0);
  return control || u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_BIDI_CONTROL) ||
         std::ranges::find(kZeroWidth, character) != kZeroWidth.end();
}

// The instance belongs to ICU and must not be deleted.
const icu::Normalizer2& Folding() {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* folding = icu::Normalizer2::getNFKCCasefoldInstance(status);
  if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
  return *folding;
}

}  // namespace

std::string NameKey(std::string_view name) {
  static const icu::Normalizer2& folding = Folding();
  const std::string_view trimmed = Trim(name);
  UErrorCode status = U_ZERO_ERROR;
  const icu::UnicodeString folded =
      folding.normalize(icu::UnicodeString::fromUTF8(
                            icu::StringPiece(trimmed.data(), static_cast<std::int32_t>(trimmed.size()))),
                        status);
  if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
  std::string key;
  return folded.toUTF8String(key);
}

bool IsPlainName(std::string_view name) {
  // PopCharacter shortens the view by the character it returns, which ends the loop; an empty name
  // passes.
  while (!name.empty()) {
    if (IsHidden(PopCharacter(name))) return false;
  }
  return true;
}

std::string PlainName(std::string_view name) {
  std::string plain;
  while (!name.empty()) {
    const std::string_view rest = name;
    // What the view lost is that character's bytes: from 5 bytes down to 3, the first 2 are
    // copied.
    if (!IsHidden(PopCharacter(name))) plain.append(rest.substr(0, rest.size() - name.size()));
  }
  return plain;
}

}  // namespace Korvan::Server
