/*
 * Converts between Json and the types that fields are made of: numbers, text, vectors, rotations,
 * colours, enums, and references to objects, assets and polymorphic values. The Codec templates
 * pass built-in types to the ReadBuiltIn and WriteBuiltIn overloads, while the functions in
 * `detail` serve the other kinds. Bad input fails through the Json value at hand, so the error can
 * point to its place. Typed values share one path: create by type name or fallback, read the
 * fields, then call AfterLoad.
 */
#include <fmt/core.h>

#include "engine/core/describe.h"
#include "engine/core/number_format.h"
#include "engine/core/object.h"

namespace Korvan {
namespace {

void ReadBuiltIn(bool& value, const Json& json) { value = json.AsBool(); }
void ReadBuiltIn(double& value, const Json& json) { value = json.AsDouble(); }
void ReadBuiltIn(std::string& value, const Json& json) { value = json.AsString(); }
void ReadBuiltIn(Json& value, const Json& json) { value = json; }

void ReadBuiltIn(float& value, const Json& json) {
  const double number = json.AsDouble();
  // The limit is the largest finite float; 1e39 fits a double but would have no float value to
  // become.
  if (std::abs(number) > 3.4028235e38) json.Fail(json.AsString() + " is out of range");
  value = static_cast<float>(number);
}

template <std::integral T>
void ReadBuiltIn(T& value, const Json& json) {
  // Read at full width and then checked, so 300 for an eight-bit field or -1 for an unsigned one
  // fails instead of wrapping round.
  const std::int64_t number = json.AsInt();
  if (!std::in_range<T>(number)) json.Fail(json.AsString() + " is out of range");
  value = static_cast<T>(number);
}

// From a list of `least` or more numbers, or from a map with the given one-letter keys.
void ReadParts(std::span<float> parts, std::string_view keys, std::size_t least, const Json& json) {
  // Only lists are checked for their length. A map may leave keys out.
  if (json.IsList() && (json.AsList().size() < least || json.AsList().size() > parts.size())) {
    json.Fail(fmt::format("expected {} numbers, not {}", parts.size(), json.AsList().size()));
  }
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // A value that is neither list nor map goes into every part, so 2 as a Vec3 gives 2, 2, 2.
    // Parts that the input does not mention keep what the caller put there.
    if (json.IsList()) {
      if (i < json.AsList().size()) ReadBuiltIn(parts[i], json.AsList()[i]);
    } else if (const Json* part = json.IsMap() ? json.Find(keys.substr(i, 1)) : &json) {
      ReadBuiltIn(parts[i], *part);
    }
  }
}

template <int N>
void ReadBuiltIn(glm::vec<N, float>& value, const Json& json) {
  // Starts at zero, so {y: 2} as a Vec3 gives 0, 2, 0.
  std::array<float, N> parts{};
  ReadParts(parts, "xyzw", N, json);
  for (int i = 0; i < N; ++i) value[i] = parts[i];
}

void ReadBuiltIn(Quat& value, const Json& json) {
  // A `w` key or a list of four means the quaternion's own parts; anything else is read as three
  // Euler angles. Content has w last, but the constructor takes it first, so [0, 0, 0, 1] is no
  // rotation.
  if (json.Find("w") || (json.IsList() && json.AsList().size() == 4)) {
    const auto parts = FromJson<Vec4>(json);
    value = Quat(parts.w, parts.x, parts.y, parts.z);
  } else {
    value = Euler(FromJson<Vec3>(json));
  }
}

void ReadBuiltIn(Color& value, const Json& json) {
  if (json.IsList() || json.IsMap()) {
    // Alpha starts at one and a list may stop after three numbers, so [1, 0, 0] is opaque red.
    std::array<float, 4> parts{0, 0, 0, 1};
    ReadParts(parts, "rgba", 3, json);
    value = {parts[0], parts[1], parts[2], parts[3]};
  } else if (const auto color = Color::Parse(json.AsString())) {
    value = *color;
  } else {
    json.Fail(fmt::format("unknown colour \"{}\"", json.AsString()));
  }
}

// Types without an overload of their own rely on Json's conversion from them.
Json WriteBuiltIn(const auto& value) { return value; }
Json WriteBuiltIn(const Color& value) { return value.Hex(); }

template <int N>
Json WriteBuiltIn(const glm::vec<N, float>& value) {
  Json::Map map;
  // The braces make a one-letter string of the key: Vec2(1, 2) becomes {x: 1, y: 2}, which
  // ReadParts takes back.
  for (int i = 0; i < N; ++i) map.Append({"xyzw"[i]}, value[i]);
  return map;
}

// The `w` key in the result is what makes reading take it for a quaternion and not for angles.
Json WriteBuiltIn(const Quat& value) { return WriteBuiltIn(Vec4(value.x, value.y, value.z, value.w)); }

// Works on its own copy of the fields, because the key that names the type is no field of it and
// is removed before reading.
void Fill(Reflected& value, Json fields, std::string_view typeKey, Reader& reader) {
  fields.AsMap().Erase(typeKey);
  Types::Of(value).Read(AddressOf(value), fields, reader);
  try {
    value.AfterLoad();
  } catch (const DataError& error) {
    // An error that already knows its place keeps it; another from AfterLoad gets the place of the
    // whole value.
    if (error.HasSource()) throw;
    fields.Fail(error.what());
  }
}

// A type named in the value wins over the fallback. The fallback serves only if it can be created,
// so for one without a `create` the key is required. Whether a named type suits the field is not
// checked here; ReadAsset does so afterwards.
std::unique_ptr<Reflected> ReadTyped(const Json& json, std::string_view typeKey, Reader& reader,
                                     const std::type_info& fallback) {
  std::unique_ptr<Reflected> value;
  if (const Json* name = json.Find(typeKey)) {
    value = Types::Create(*name);
  } else if (const auto create = Types::Of(fallback).create) {
    value.reset(create());
  } else {
    json.Fail(fmt::format("`{}` must say which kind of {} this is", typeKey, ShortName(fallback)));
  }
  Fill(*value, json, typeKey, reader);
  return value;
}

}  // namespace

template <BuiltInValue T>
void Codec<T>::Read(T& value, const Json& json, Reader&) {
  ReadBuiltIn(value, json);
}

template <BuiltInValue T>
Json Codec<T>::Write(const T& value) {
  return WriteBuiltIn(value);
}

// The members are defined in this file alone, so a built-in type used elsewhere needs its line
// here to link.
template struct Codec<bool>;
template struct Codec<std::int8_t>;
template struct Codec<std::uint8_t>;
template struct Codec<std::int16_t>;
template struct Codec<std::uint16_t>;
template struct Codec<std::int32_t>;
template struct Codec<std::uint32_t>;
template struct Codec<std::int64_t>;
template struct Codec<std::uint64_t>;
template struct Codec<float>;
template struct Codec<double>;
template struct Codec<std::string>;
template struct Codec<Json>;
template struct Codec<Vec2>;
template struct Codec<Vec3>;
template struct Codec<Vec4>;
template struct Codec<Quat>;
template struct Codec<Color>;

// For an asset the caller has already created, which lets Resources register it before its fields
// are read.
void FillAsset(Asset& asset, const Json& json, Reader& reader) { Fill(asset, json, "asset", reader); }

namespace detail {

std::int64_t ReadEnum(const Json& json, std::span<const Enumerator> enumerators) {
  const std::string text = json.AsString();
  // A number is taken as it stands, without a look at the enumerators. The names are gathered
  // during the search for the message of a failed one.
  if (const auto number = ParseInt(text)) return *number;
  std::string names;
  for (const auto& [name, value] : enumerators) {
    if (name == text) return value;
    names.append(" ").append(name);
  }
  json.Fail(fmt::format("unknown value \"{}\"; there are:{}", text, names));
}

// Null means no entity. Paths are resolved from `reader.here`, so without it every path is
// unknown. The object itself is preferred if it is accepted, and otherwise its first accepted
// component is taken.
Entity* ReadEntity(const Json& path, Reader& reader, EntityFilter accepts, const std::type_info& wanted) {
  if (path.IsNull()) return nullptr;
  const Ref<Object> object = reader.here ? reader.here->Resolve(path.AsString()) : nullptr;
  if (!object) path.Fail(fmt::format("unknown object \"{}\"", path.AsString()));
  if (accepts(*object)) return object.Get();
  if (Entity* component = object->First(accepts)) return component;
  path.Fail(fmt::format("\"{}\" has no {}", path.AsString(), ShortName(wanted)));
}

// A missing entity becomes null, which ReadEntity turns back into none.
Json WriteEntity(Owner entity) { return entity.Get() ? Json(entity.Get()->Path()) : Json(); }

// A map describes a nameless asset, which is made anew at each read; text is looked up by name and
// gives the shared one. Null gives no asset.
Shared<Asset> ReadAsset(const Json& json, Reader& reader, EntityFilter accepts,
                        const std::type_info& wanted) {
  if (json.IsNull()) return nullptr;
  Shared<Asset> asset;
  if (json.IsMap()) {
    asset = std::dynamic_pointer_cast<Asset>(Shared<Reflected>(ReadTyped(json, "asset", reader, wanted)));
    if (!asset || !accepts(*asset)) json.Fail("this is no " + ShortName(wanted));
  } else {
    // A reader without `findAsset` can resolve no names, so each then fails as unknown.
    if (reader.findAsset) asset = reader.findAsset(json.AsString(), accepts);
    if (!asset) json.Fail(fmt::format("unknown {} \"{}\"", ShortName(wanted), json.AsString()));
  }
  return asset;
}

std::unique_ptr<Reflected> ReadSubclass(const Json& json, Reader& reader, const std::type_info& fallback) {
  return json.IsNull() ? nullptr : ReadTyped(json, "type", reader, fallback);
}

// Adds the type's name to the fields under the same key that ReadSubclass looks for, so the value
// can be created again.
Json WriteSubclass(const Reflected& value) {
  const TypeInfo& type = Types::Of(value);
  return type.Write(AddressOf(value)).Set("type", type.name);
}

// Creates the value's actual type, which must therefore have a `create`. As after reading,
// AfterLoad runs once the fields are in place.
std::unique_ptr<Reflected> CopySubclass(const Reflected& value, const Remap& remap) {
  const TypeInfo& type = Types::Of(value);
  std::unique_ptr<Reflected> copy(type.create());
  type.Copy(AddressOf(*copy), AddressOf(value), remap);
  copy->AfterLoad();
  return copy;
}

}  // namespace detail
}  // namespace Korvan
