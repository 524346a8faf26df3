#include "engine/core/json.h"

#include <fmt/core.h>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <cmath>

#include "engine/core/number_format.h"
#include "engine/core/strings.h"

namespace Korvan {
namespace {

Json Convert(const boost::json::value& value) {
  using boost::json::kind;
  switch (value.kind()) {
    case kind::null: return {};
    case kind::bool_: return value.get_bool();
    case kind::int64: return value.get_int64();
    case kind::uint64: return static_cast<double>(value.get_uint64());
    case kind::double_: return value.get_double();
    case kind::string: return std::string_view(value.get_string());
    case kind::array: {
      Json::List list;
      list.reserve(value.get_array().size());
      for (const auto& element : value.get_array()) list.push_back(Convert(element));
      return list;
    }
    case kind::object: {
      Json::Map map;
      for (const auto& entry : value.get_object()) map.Append(entry.key(), Convert(entry.value()));
      return map;
    }
  }
  return {};
}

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
  void Print(const Json::Map::Entry& entry) {
    PrintString(entry.first);
    text += indented ? ": " : ":";
    Print(entry.second);
  }

  // Keeps a ".0", so that a float is still one when it is read back.
  void PrintFloat(double value) {
    const std::string digits = std::isfinite(value) ? ToText(value) : "null";
    text += digits;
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
      text += std::exchange(separator, ",");
      NewLine();
      Print(element);
    }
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
  return std::move(printer.text);
}

[[noreturn]] void Mismatch(const Json& json, std::string_view expected) {
  json.Fail(fmt::format("expected {}, not {}", expected, FirstCharacters(json.Dump(), 60)));
}

}  // namespace

DataError::DataError(std::string_view what, Source source)
    : std::runtime_error(source.file ? fmt::format("{}:{}: {}", source.file, source.line, what)
                                     : std::string(what)),
      hasSource(source.file != nullptr) {}

Json::Json() = default;
Json::Json(Kind kind, std::int64_t value) : kind(kind), integer(value) {}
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
  options.max_depth = 64;
  boost::json::error_code error;
  const boost::json::value value = boost::json::parse(text, error, {}, options);
  if (error) throw DataError("malformed JSON: " + error.message());
  return Convert(value);
}

std::string Json::Dump() const { return Print(*this, false); }
std::string Json::DumpIndented() const { return Print(*this, true); }

bool Json::AsBool() const {
  if (kind == Kind::Bool || kind == Kind::Int) return integer != 0;
  if (text == "true" || text == "True") return true;
  if (text == "false" || text == "False") return false;
  Mismatch(*this, "true or false");
}

std::int64_t Json::AsInt() const {
  if (kind == Kind::Int) return integer;
  if (kind == Kind::Float && real == std::trunc(real) && std::abs(real) < 0x1p63) {
    return static_cast<std::int64_t>(real);
  }
  if (const auto parsed = ParseLong(text)) return *parsed;
  Mismatch(*this, "a whole number");
}

double Json::AsDouble() const {
  if (kind == Kind::Float) return real;
  if (kind == Kind::Int) return static_cast<double>(integer);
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
  if (IsNull()) kind = Kind::List;
  return const_cast<List&>(std::as_const(*this).AsList());
}

Json::Map& Json::AsMap() {
  if (IsNull()) kind = Kind::Map;
  return const_cast<Map&>(std::as_const(*this).AsMap());
}

const Json* Json::Find(std::string_view key) const { return map.Find(key); }

const Json& Json::operator[](std::string_view key) const {
  static const Json kNull;
  const Json* value = Find(key);
  return value ? *value : kNull;
}

Json& Json::Set(std::string_view key, Json value) {
  AsMap()[std::string(key)] = std::move(value);
  return *this;
}

void Json::Fail(std::string_view what) const { throw DataError(what, source); }

bool Json::operator==(const Json& other) const {
  if (kind == Kind::Float || other.kind == Kind::Float) {
    return IsNumber() && other.IsNumber() && AsDouble() == other.AsDouble();
  }
  return kind == other.kind && integer == other.integer && text == other.text && list == other.list &&
         map == other.map;
}

}  // namespace Korvan
