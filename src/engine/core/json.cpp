/*
 * Reads JSON text into a tree of Json values, converts between their kinds and prints them again.
 * Parse runs Boost.JSON's parser, which calls Builder for each token; Builder keeps the open lists
 * and maps on a stack and puts each finished value into the top one. Printer walks a tree back
 * into text. The As methods convert a value where its kind or text allows, and otherwise throw a
 * DataError by way of Mismatch and Fail.
 */
#include "engine/core/json.h"

#include <fmt/core.h>

#include <boost/json/basic_parser_impl.hpp>
#include <boost/json/serialize.hpp>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/core/number_format.h"
#include "engine/core/strings.h"

namespace Korvan {
namespace {

// Builds the tree as the parser reads, so that each number is converted from its own text: the library's own
// conversion is not always the nearest double, and a value read and written again would drift.
class Builder {
 public:
  using string_view = boost::json::string_view;
  using error_code = boost::json::error_code;
  // Boost.JSON requires these constants. As a std::size_t, -1 is the largest value, so they set no
  // limit.
  static constexpr std::size_t max_object_size = -1, max_array_size = -1, max_key_size = -1,
                               max_string_size = -1;

  bool on_document_begin(error_code&) { return true; }
  bool on_document_end(error_code&) { return true; }
  bool on_array_begin(error_code&) { return Open(Json::List{}); }
  bool on_array_end(std::size_t, error_code&) { return Close(); }
  bool on_object_begin(error_code&) { return Open(Json::Map{}); }
  bool on_object_end(std::size_t, error_code&) { return Close(); }
  // The parser may deliver a text, key or number in pieces. The part callbacks collect them, and
  // the final callback brings the last piece.
  bool on_string_part(string_view part, std::size_t, error_code&) { return Gather(part); }
  bool on_string(string_view part, std::size_t, error_code&) { return Add(Json(Gathered(part))); }
  bool on_key_part(string_view part, std::size_t, error_code&) { return Gather(part); }
  bool on_key(string_view part, std::size_t, error_code&) {
    frames.back().key = Gathered(part);
    return true;
  }
  bool on_number_part(string_view part, error_code&) { return Gather(part); }
  bool on_int64(std::int64_t value, string_view part, error_code&) {
    // Called only to empty the buffer. Digits left there would end up in front of the next string
    // or key.
    Gathered(part);
    return Add(Json(value));
  }
  bool on_uint64(std::uint64_t value, string_view part, error_code&) {
    Gathered(part);
    // The parser calls this for whole numbers above the int64 range, such as 9223372036854775808.
    // No Kind holds them, so they become floats and may lose their last digits.
    return Add(Json(static_cast<double>(value)));
  }
  bool on_double(double value, string_view part, error_code&) {
    const std::string text = Gathered(part);
    // The parser's own value is only the fallback for a text that ParseDouble refuses.
    return Add(Json(ParseDouble(text).value_or(value)));
  }
  bool on_bool(bool value, error_code&) { return Add(Json(value)); }
  bool on_null(error_code&) { return Add(Json()); }
  bool on_comment_part(string_view, error_code&) { return true; }
  bool on_comment(string_view, error_code&) { return true; }

  Json result;

 private:
  // A list or map that is still being filled. `key` waits here for its value, so that the keys of
  // a nested map don't overwrite it.
  struct Frame {
    Json value;
    std::string key;
    // Of a map: where each key is, since a repeated key replaces the value before it.
    std::unordered_map<std::string, std::size_t> places;
  };

  bool Gather(string_view part) {
    gathered.append(part.data(), part.size());
    return true;
  }
  std::string Gathered(string_view last) {
    Gather(last);
    // The exchange leaves the buffer empty for the next token.
    return std::exchange(gathered, {});
  }

  bool Open(Json value) {
    frames.push_back({std::move(value), {}, {}});
    return true;
  }
  bool Close() {
    // The frame is popped before its value is added, because Add fills the top frame, which must
    // now be the enclosing one.
    Json value = std::move(frames.back().value);
    frames.pop_back();
    return Add(std::move(value));
  }

  bool Add(Json value) {
    // With no list or map open, this value is the whole document.
    if (frames.empty()) {
      result = std::move(value);
      return true;
    }
    Frame& frame = frames.back();
    if (frame.value.IsList()) {
      frame.value.AsList().push_back(std::move(value));
      return true;
    }
    Json::Map& map = frame.value.AsMap();
    // A new key is recorded with the index its entry is about to get. In {"a":1,"b":2,"a":3}, "a"
    // gets 0 and "b" gets 1; the second "a" is not added, so the entry at 0 changes from 1 to 3
    // and the order stays. The key is copied here, which leaves it free to be moved into the map
    // below.
    const auto [place, added] = frame.places.try_emplace(frame.key, map.size());
    if (added) {
      map.Append(std::move(frame.key), std::move(value));
    } else {
      (map.begin() + static_cast<std::ptrdiff_t>(place->second))->second = std::move(value);
    }
    return true;
  }

  std::vector<Frame> frames;
  std::string gathered;
};

class Printer {
 public:
  explicit Printer(bool indented) : indented(indented) {}

  void Print(const Json& json) {
    switch (json.GetKind()) {
      case Json::Kind::Null: text += "null"; break;
      case Json::Kind::Bool:
      case Json::Kind::Int: text += json.AsString(); break;
      case Json::Kind::Float: PrintFloat(json.AsDouble()); break;
      case Json::Kind::String: PrintString(json.AsString()); break;
      case Json::Kind::List: PrintAll('[', json.AsList(), ']'); break;
      case Json::Kind::Map: PrintAll('{', json.AsMap(), '}'); break;
    }
  }

  std::string text;

 private:
  // This overload lets PrintAll treat the entries of a map like the elements of a list.
  void Print(const Json::Map::Entry& entry) {
    PrintString(entry.first);
    text += indented ? ": " : ":";
    Print(entry.second);
  }

  // Keeps a ".0", so that a float is still one when it is read back.
  void PrintFloat(double value) {
    // JSON has no infinity or NaN. They are written as null, and so are null when read back.
    const std::string digits = std::isfinite(value) ? ToText(value) : "null";
    text += digits;
    // "5" becomes "5.0". A point, an exponent or the "n" of "null" leaves the text as it is.
    if (digits.find_first_of(".en") == digits.npos) text += ".0";
  }

  // Malformed UTF-8 would make the whole document unreadable.
  void PrintString(std::string_view value) {
    std::string valid;
    while (!value.empty()) AppendCharacter(valid, PopCharacter(value));
    text += boost::json::serialize(boost::json::string_view(valid));
  }

  void PrintAll(char open, const auto& elements, char close) {
    text += open;
    ++depth;
    for (const char* separator = ""; const auto& element : elements) {
      // Empty before the first element and a comma before each later one, so none trails.
      text += std::exchange(separator, ",");
      NewLine();
      Print(element);
    }
    // Lowered before the last line break, so that the closing bracket lines up with the line that
    // opened it. An empty list stays "[]" even when indented.
    --depth;
    if (!elements.empty()) NewLine();
    text += close;
  }

  void NewLine() {
    if (indented) text.append("\n").append(depth * 2, ' ');
  }

  bool indented;
  std::size_t depth = 0;
};

std::string Print(const Json& json, bool indented) {
  Printer printer(indented);
  printer.Print(json);
  // A member is not moved out by a plain return, so this needs the std::move.
  return std::move(printer.text);
}

// Throws through the value's own Fail, so the error names the place that value came from, if it
// has one.
[[noreturn]] void Mismatch(const Json& json, std::string_view expected) {
  json.Fail(fmt::format("expected {}, not {}", expected, FirstCharacters(json.Dump(), 60)));
}

}  // namespace

// With a source the message reads like "a.json:12: expected a list, not 5", and without one it is
// the bare text.
DataError::DataError(std::string_view what, Source source)
    : std::runtime_error(source.file ? fmt::format("{}:{}: {}", source.file, source.line, what)
                                     : std::string(what)),
      hasSource(source.file != nullptr) {}

Json::Json() = default;
// Bool and Int share `integer`, with 0 for false.
Json::Json(Kind kind, std::int64_t value) : kind(kind), integer(value) {}
// Goes through the float's own text: 0.1f, written as "0.1", is stored as the double 0.1, where
// plain widening would give 0.10000000149011612.
Json::Json(float value) : Json(ParseDouble(ToText(value)).value_or(value)) {}
Json::Json(double value) : kind(Kind::Float), real(value) {}
Json::Json(std::string value) : kind(Kind::String), text(std::move(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(List value) : kind(Kind::List), list(std::move(value)) {}
Json::Json(Map value) : kind(Kind::Map), map(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

// Through a copy, since `other` may be a part of this value.
Json& Json::operator=(const Json& other) { return *this = Json(other); }

Json Json::Parse(std::string_view text) {
  boost::json::parse_options options;
  // Deeper nesting is reported as an error, which bounds the depth that Printer has to recurse
  // into for a parsed tree.
  options.max_depth = 64;
  boost::json::basic_parser<Builder> parser(options);
  boost::json::error_code error;
  // The `false` says that no more text will follow, so a document that breaks off is an error.
  const std::size_t read = parser.write_some(false, text.data(), text.size(), error);
  // The parser stops at the end of the document, so a second value after it, as in "{} 1", is left
  // unread without an error of its own.
  if (!error && read != text.size()) error = boost::json::error::extra_data;
  if (error) throw DataError("malformed JSON: " + error.message());
  return std::move(parser.handler().result);
}

std::string Json::Dump() const { return Print(*this, false); }
std::string Json::DumpIndented() const { return Print(*this, true); }

bool Json::AsBool() const {
  if (kind == Kind::Bool || kind == Kind::Int) return integer != 0;
  // Kinds other than String hold no text, so they match neither word and end in Mismatch.
  if (text == "true" || text == "True") return true;
  if (text == "false" || text == "False") return false;
  Mismatch(*this, "true or false");
}

std::int64_t Json::AsInt() const {
  if (kind == Kind::Int) return integer;
  // 3.0 gives 3, while 3.5 is refused. The bound must hold before the cast, which is undefined for
  // a double outside the int64 range. It also stops infinity, which equals its own trunc; NaN
  // already fails the comparison.
  if (kind == Kind::Float && real == std::trunc(real) && std::abs(real) < 0x1p63) {
    return static_cast<std::int64_t>(real);
  }
  if (const auto parsed = ParseLong(text)) return *parsed;
  Mismatch(*this, "a whole number");
}

double Json::AsDouble() const {
  if (kind == Kind::Float) return real;
  if (kind == Kind::Int) return static_cast<double>(integer);
  // A string that holds a number is accepted too, as in AsInt.
  if (const auto parsed = ParseDouble(text)) return *parsed;
  Mismatch(*this, "a number");
}

std::string Json::AsString() const {
  switch (kind) {
    case Kind::String: return text;
    case Kind::Bool: return integer ? "true" : "false";
    case Kind::Int: return ToText(integer);
    case Kind::Float: return ToText(real);
    default: Mismatch(*this, "a text");
  }
}

const Json::List& Json::AsList() const {
  if (!IsList()) Mismatch(*this, "a list");
  return list;
}

const Json::Map& Json::AsMap() const {
  if (!IsMap()) Mismatch(*this, "a map");
  return map;
}

Json::List& Json::AsList() {
  // A null turns into an empty list, so a new value can be filled without setting its kind first.
  // Any other kind still throws.
  if (IsNull()) kind = Kind::List;
  // The const overload does the check. Casting its result is allowed, because this object itself
  // is not const.
  return const_cast<List&>(std::as_const(*this).AsList());
}

Json::Map& Json::AsMap() {
  if (IsNull()) kind = Kind::Map;
  return const_cast<Map&>(std::as_const(*this).AsMap());
}

// Gives null for a value that is not a map, where AsMap would throw.
const Json* Json::Find(std::string_view key) const { return map.Find(key); }

const Json& Json::operator[](std::string_view key) const {
  // One shared null stands for every missing key, so lookups can be chained: json["a"]["b"] is
  // null if "a" is missing. Use Find to tell a missing key from a stored null.
  static const Json kNull;
  const Json* value = Find(key);
  return value ? *value : kNull;
}

Json& Json::Set(std::string_view key, Json value) {
  // AsMap makes a map of a null first and throws for the other kinds.
  AsMap()[std::string(key)] = std::move(value);
  return *this;
}

void Json::Fail(std::string_view what) const { throw DataError(what, source); }

bool Json::operator==(const Json& other) const {
  // A float equals an int of the same value, so 1 and 1.0 are equal. Two ints skip this branch and
  // are compared exactly, as a double can't hold each int64.
  if (kind == Kind::Float || other.kind == Kind::Float) {
    return IsNumber() && other.IsNumber() && AsDouble() == other.AsDouble();
  }
  // The kinds must match here, so true differs from 1. The source takes no part in the comparison.
  return kind == other.kind && integer == other.integer && text == other.text && list == other.list &&
         map == other.map;
}

}  // namespace Korvan
