/*
 * Gives checked access to values, applies and compares property tables, and converts values to and
 * from JSON. The type error's text and the log dump both go through that same conversion.
 */
#include "services/room_protocol/value.h"

#include <fmt/core.h>

#include <algorithm>

namespace Korvan {
namespace Rooms {

const Value& Value::operator[](std::size_t index) const {
  const List& list = As<List>();
  if (index >= list.size()) throw DataError(fmt::format("the array has no element {}", index));
  return list[index];
}

bool Value::operator==(const Value& other) const { return held == other.held; }

// The text is cut at 80 characters, so a long list or string can't swell the message.
void Value::FailType() const {
  throw DataError(fmt::format("the value {:.80} is not of the expected type", ToJson(*this).Dump()));
}

// Keys that the changes don't name stay: {a: 1, b: 2} merged with {b: null, c: 3} leaves {a: 1, c:
// 3}.
void Properties::Merge(const Properties& changes) {
  for (const auto& [key, value] : changes) {
    if (value.IsNull()) {
      Erase(key);
    } else {
      (*this)[key] = value;
    }
  }
}

bool Properties::Matches(const Properties& expected) const {
  return std::ranges::all_of(expected, [this](const Entry& entry) {
    const Value* actual = Find(entry.first);
    // A key stored with null also meets an expected null, since two nulls compare equal.
    return actual ? *actual == entry.second : entry.second.IsNull();
  });
}

std::string Properties::Dump() const { return ToJson<OrderedMap>(*this).Dump(); }

}  // namespace Rooms

// The JSON kind alone picks the held type, and a list comes back here for each of its elements.
void Codec<Rooms::Value>::Read(Rooms::Value& value, const Json& json, Reader&) {
  switch (json.GetKind()) {
    case Json::Kind::Null: value = {}; return;
    case Json::Kind::Bool: value = json.AsBool(); return;
    case Json::Kind::Int: value = FromJson<int>(json); return;
    case Json::Kind::Float: value = FromJson<float>(json); return;
    case Json::Kind::String: value = json.AsString(); return;
    case Json::Kind::List: value = FromJson<Rooms::Value::List>(json); return;
    case Json::Kind::Map: json.Fail("a room's value is no map");
  }
}

Json Codec<Rooms::Value>::Write(const Rooms::Value& value) {
  const auto write = []<class T>(const T& held) -> Json {
    if constexpr (std::same_as<T, std::monostate>) {
      return {};
    } else {
      return ToJson(held);
    }
  };
  return std::visit(write, value.Held());
}

}  // namespace Korvan
