#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/describe.h"
#include "engine/core/null_fields.h"

// The JSON of everything that is stored or logged. Unlike the wire's, it leaves out fields that are null.
namespace Korvan::Utils {

template <class T>
Json ToJObj(const T& value) {
  const OmitNullFields omit;
  return Korvan::ToJson(value);
}

template <class T>
std::string ToJson(const T& value, bool pretty = false) {
  const Json json = ToJObj(value);
  return pretty ? json.DumpIndented() : json.Dump();
}

// Throws DataError on a text that isn't JSON.
std::string JsonToPretty(std::string_view text);
std::string Base64Encode(std::string_view text);

// What the log shows in place of a secret.
inline constexpr std::string_view kMask = "***";
// Without the account's id: whoever knows that can sign in, and it stands in requests and saves alike.
std::string Masked(std::string_view text);

// Hands `read` the parsed text, unless that is null. A DataError of either is logged and gives false.
bool TryRead(std::string_view text, const std::function<void(const Json&)>& read);
void LogUnreadable(const DataError& error, std::string_view input);

// Empty, after a log line, when the text isn't JSON or doesn't fit the type.
template <class T>
std::optional<T> FromJson(std::string_view text) {
  std::optional<T> value;
  TryRead(text, [&](const Json& json) { value = Korvan::FromJson<T>(json); });
  return value;
}

template <class T>
T FromJson(std::string_view text, T fallback) {
  return FromJson<T>(text).value_or(std::move(fallback));
}

}  // namespace Korvan::Utils
