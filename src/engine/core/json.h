#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ordered_map.h"

namespace Korvan {

// Where a value was authored. File names are interned for the whole run.
struct Source {
  const char* file = nullptr;
  int line = 0;
};

// Malformed or unexpected data. The text starts with "file:line: " when the source is known.
class DataError : public std::runtime_error {
 public:
  explicit DataError(std::string_view what, Source source = {});
  bool HasSource() const { return hasSource; }

 private:
  bool hasSource;
};

// A tree of plain values: what JSON text and content files are parsed into. Maps keep their order.
class Json {
 public:
  enum class Kind : std::uint8_t { Null, Bool, Int, Float, String, List, Map };
  using List = std::vector<Json>;
  using Map = OrderedMap<std::string, Json>;

  Json();
  Json(std::nullptr_t) : Json() {}
  template <std::integral T>
  Json(T value) : Json(std::same_as<T, bool> ? Kind::Bool : Kind::Int, static_cast<std::int64_t>(value)) {}
  // Keeps the float's shortest text: 0.1f is written as 0.1.
  Json(float value);
  Json(double value);
  Json(std::string value);
  Json(std::string_view value);
  Json(const char* value);
  Json(List value);
  Json(Map value);
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  // Throws DataError on malformed text and on more than 64 levels of nesting.
  static Json Parse(std::string_view text);
  std::string Dump() const;
  std::string DumpIndented() const;

  Kind GetKind() const { return kind; }
  bool IsNull() const { return kind == Kind::Null; }
  bool IsBool() const { return kind == Kind::Bool; }
  bool IsNumber() const { return kind == Kind::Int || kind == Kind::Float; }
  bool IsString() const { return kind == Kind::String; }
  bool IsList() const { return kind == Kind::List; }
  bool IsMap() const { return kind == Kind::Map; }

  // Scalars convert where nothing is lost ("5" and 5.0 are 5); anything else throws DataError.
  bool AsBool() const;
  std::int64_t AsInt() const;
  double AsDouble() const;
  std::string AsString() const;
  const List& AsList() const;
  const Map& AsMap() const;
  // These make a null value an empty list or map first.
  List& AsList();
  Map& AsMap();

  // Null for a missing key, and for a value that is no map.
  const Json* Find(std::string_view key) const;
  const Json& operator[](std::string_view key) const;
  Json& Set(std::string_view key, Json value);

  [[noreturn]] void Fail(std::string_view what) const;
  bool operator==(const Json& other) const;

  Source source;

 private:
  Json(Kind kind, std::int64_t value);

  Kind kind = Kind::Null;
  union {
    std::int64_t integer = 0;
    double real;
  };
  std::string text;
  List list;
  Map map;
};

}  // namespace Korvan
