/*
 * Reads and prints JSON text for the backend; text that TryRead can't use ends as one masked,
 * shortened log entry instead of an exception.
 */
#include "game/backend/json_text.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "game/backend/data/saved/identity.h"
#include "services/device/base64.h"

namespace Korvan::Utils {

std::string JsonToPretty(std::string_view text) { return Json::Parse(text).DumpIndented(); }

std::string Base64Encode(std::string_view text) { return Base64::Encode(text); }

std::string Masked(std::string_view text) {
  const std::string account = Database::GooglePlayId;
  return account.empty() ? std::string(text) : ReplaceAll(text, account, kMask);
}

bool TryRead(std::string_view text, const std::function<void(const Json&)>& read) {
  try {
    const Json json = Json::Parse(text);
    // The text null counts as read: the result is true, but `read` isn't called and nothing is
    // logged.
    if (!json.IsNull()) read(json);
    return true;
  } catch (const DataError& error) {
    LogUnreadable(error, text);
    return false;
  }
}

void LogUnreadable(const DataError& error, std::string_view input) {
  // A peer decides how long its input is.
  constexpr int kLongestExcerpt = 4000;
  // Masked before it is cut: the other way round, an id lying across the cut would lose its tail,
  // no longer match and stay partly visible.
  std::string shown(FirstCharacters(Masked(input), kLongestExcerpt));
  try {
    shown = JsonToPretty(shown);
  } catch (const DataError&) {
    // What isn't JSON is shown as it came.
  }
  Log::Error("FromJson Error: {}\n{}", error.what(), shown);
}

}  // namespace Korvan::Utils
