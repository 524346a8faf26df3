/*
 * Converts values of the supported types to and from Json, and copies them with their references
 * remapped, through specialisations of Codec. Callers go through ReadValue, ToJson and CopyValue,
 * and the container codecs call the same three for their elements, so nested types such as a
 * vector of optional records need no code of their own. Described classes are passed on to their
 * TypeInfo. References, assets, subclasses and event wiring go to plain functions in detail, which
 * learn about T from a filter, a type_info or a ValueType. A codec without a Copy is copied by
 * assignment.
 */
#pragma once

// The codecs of the common types. This is the tail of describe.h; include that.
namespace Korvan {

namespace detail {

struct Enumerator {
  std::string_view name;
  std::int64_t value;
};

// Deduces the described enumerators from the list type and expands them into one array in list
// order. Widening the values to std::int64_t lets a single ReadEnum serve every enumeration.
template <template <class...> class List, class... Described>
constexpr auto Enumerators(List<Described...>) {
  return std::array<Enumerator, sizeof...(Described)>{
      {{Described::name, static_cast<std::int64_t>(Described::value)}...}};
}

// An enumeration without a description gets an empty table instead of a compile error, so EnumName
// and EnumFromName simply find nothing.
template <class T>
constexpr auto EnumeratorsOf() {
  if constexpr (boost::describe::has_describe_enumerators<T>::value) {
    return Enumerators(boost::describe::describe_enumerators<T>{});
  } else {
    return std::array<Enumerator, 0>{};
  }
}

// One constant table per type with static storage, so a span over it stays valid.
template <class T>
inline constexpr auto kEnumerators = EnumeratorsOf<T>();

// Passed as an EntityFilter, it lets ReadEntity and ReadAsset test for T without being templates.
template <class T>
bool IsA(const Entity& entity) {
  return dynamic_cast<const T*>(&entity) != nullptr;
}

std::int64_t ReadEnum(const Json& json, std::span<const Enumerator> enumerators);
Entity* ReadEntity(const Json& path, Reader& reader, EntityFilter accepts, const std::type_info& wanted);
Json WriteEntity(Owner entity);
Shared<Asset> ReadAsset(const Json& json, Reader& reader, EntityFilter accepts, const std::type_info& wanted);
// Reads a map whose key "type" names a subclass; without that key the type is `fallback`.
std::unique_ptr<Reflected> ReadSubclass(const Json& json, Reader& reader, const std::type_info& fallback);
Json WriteSubclass(const Reflected& value);
std::unique_ptr<Reflected> CopySubclass(const Reflected& value, const Remap& remap);
void ReadWiring(EventBase& event, const Json& json, Reader& reader, const ValueType* eventValue);
void CopyWiring(EventBase& to, const EventBase& from, const Remap& remap);

// True when Codec<T>::Read can be called. A class without a Describe fails here, because Read in
// the general Codec requires kDescribed.
template <class T>
concept Authorable =
    requires(T& value, const Json& json, Reader& reader) { Codec<T>::Read(value, json, reader); };

}  // namespace detail

// The name given to KORVAN_ENUM, or "" for a value that has none.
template <class E>
constexpr std::string_view EnumName(E value) {
  for (const auto& [name, number] : detail::kEnumerators<E>) {
    // If two enumerators share a number, the first in the table gives the name.
    if (number == static_cast<std::int64_t>(value)) return name;
  }
  return {};
}

template <class E>
constexpr std::optional<E> EnumFromName(std::string_view wanted) {
  for (const auto& [name, number] : detail::kEnumerators<E>) {
    if (name == wanted) return static_cast<E>(number);
  }
  return std::nullopt;
}

// A record: any class with a Describe.
template <class T>
struct Codec {
  // The first test catches a Describe that accepts Type<T>, such as the template KORVAN_FIELDS
  // makes. The second catches one inherited from a base, which takes the base's Type and so can't
  // be called with Type<T>.
  static constexpr bool kDescribed =
      requires(Type<T> type) { T::Describe(type); } || requires { &T::Describe; };

  static void Read(T& value, const Json& json, Reader& reader)
    requires kDescribed
  {
    TypeOf<T>().Read(&value, json, reader);
    // Runs last so that it sees the filled fields. Copy does the same, since it sets fields
    // without going through Read.
    if constexpr (requires { value.AfterLoad(); }) value.AfterLoad();
  }
  static Json Write(const T& value) { return TypeOf<T>().Write(&value); }
  static void Copy(T& to, const T& from, const Remap& remap) {
    TypeOf<T>().Copy(&to, &from, remap);
    if constexpr (requires { to.AfterLoad(); }) to.AfterLoad();
  }
};

// Vectors are lists or {x, y, z} maps, and one number fills every axis. A rotation is three Euler angles
// or the four parts of a quaternion.
template <class T>
concept BuiltInValue = std::is_arithmetic_v<T> || std::same_as<T, std::string> || std::same_as<T, Json> ||
                       std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Vec4> ||
                       std::same_as<T, Quat> || std::same_as<T, Color>;

template <BuiltInValue T>
struct Codec<T> {
  static void Read(T& value, const Json& json, Reader& reader);
  static Json Write(const T& value);
};

template <class T>
  requires std::is_enum_v<T>
struct Codec<T> {
  static void Read(T& value, const Json& json, Reader&) {
    value = static_cast<T>(detail::ReadEnum(json, detail::kEnumerators<T>));
  }
  static Json Write(T value) { return static_cast<std::int64_t>(value); }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(std::optional<T>& value, const Json& json, Reader& reader) {
    value.reset();
    // emplace starts from a fresh T, so keys missing from the JSON get T's defaults, not the
    // previous contents.
    if (!json.IsNull()) ReadValue(value.emplace(), json, reader);
  }
  static Json Write(const std::optional<T>& value) { return value ? ToJson(*value) : Json(); }
  static void Copy(std::optional<T>& to, const std::optional<T>& from, const Remap& remap) {
    to.reset();
    if (from) CopyValue(to.emplace(), *from, remap);
  }
};

template <class T>
struct Codec<std::vector<T>> {
  static void Read(std::vector<T>& values, const Json& json, Reader& reader) {
    values.clear();
    for (const Json& element : json.AsList()) {
      // Filling a local first also suits std::vector<bool>, whose elements can't bind to a T&.
      T value{};
      // A null element keeps its place with T's default: [1, null, 3] read as int gives 1, 0, 3.
      if (!element.IsNull()) ReadValue(value, element, reader);
      values.push_back(std::move(value));
    }
  }
  static Json Write(const std::vector<T>& values) {
    Json list = Json::List();
    for (const T& value : values) list.AsList().push_back(ToJson(value));
    return list;
  }
  static void Copy(std::vector<T>& to, const std::vector<T>& from, const Remap& remap) {
    to.clear();
    for (const T& original : from) {
      T value{};
      CopyValue(value, original, remap);
      to.push_back(std::move(value));
    }
  }
};

// Keys are texts, numbers or enumerations; the last are written by name.
template <class Key, class Value>
struct Codec<OrderedMap<Key, Value>> {
  using Map = OrderedMap<Key, Value>;

  static void Read(Map& map, const Json& json, Reader& reader) {
    map.clear();
    for (const auto& [name, element] : json.AsMap()) {
      // The name becomes a Json so that the key type's own codec can parse it, with the same
      // source as the element it belongs to.
      Json keyText = name;
      keyText.source = element.source;
      Key key{};
      ReadValue(key, keyText, reader);
      Value& value = map[key];
      if (!element.IsNull()) ReadValue(value, element, reader);
    }
  }
  static Json Write(const Map& map) {
    Json json = Json::Map();
    for (const auto& [key, value] : map) json.AsMap().Append(KeyText(key), ToJson(value));
    return json;
  }
  static void Copy(Map& to, const Map& from, const Remap& remap) {
    to.clear();
    // Keys are copied as they are; only values are remapped. The empty value goes in first because
    // CopyValue fills an existing target.
    for (const auto& [key, value] : from) CopyValue(to.Append(key, Value{}), value, remap);
  }

 private:
  static std::string KeyText(const Key& key) {
    if constexpr (std::is_enum_v<Key>) {
      // A number that has no enumerator falls through and is written as that number, not as an
      // empty key.
      if (!EnumName(key).empty()) return std::string(EnumName(key));
    }
    return ToJson(key).AsString();
  }
};

// An object path (see Object::Resolve). For a component it names the object that carries one.
template <class T>
struct Codec<Ref<T>> {
  static void Read(Ref<T>& ref, const Json& json, Reader& reader) {
    Entity* entity = detail::ReadEntity(json, reader, detail::IsA<T>, typeid(T));
    // dynamic_cast turns a null entity into a null T, so a read that finds nothing leaves an empty
    // reference.
    ref = {dynamic_cast<T*>(entity), entity};
  }
  static Json Write(const Ref<T>& ref) { return detail::WriteEntity(ref); }
  static void Copy(Ref<T>& to, const Ref<T>& from, const Remap& remap) {
    // A target copied along is replaced by its copy; any other target is kept. If a door and its
    // handle are copied together, the new door refers to the new handle, but still to a key that
    // was not copied.
    Entity* copy = remap.Find(from);
    to = copy ? Ref<T>(dynamic_cast<T*>(copy), copy) : from;
  }
};

template <class T>
struct Codec<Shared<T>> {
  static void Read(Shared<T>& asset, const Json& json, Reader& reader) {
    // Called for its side effect: it describes T before ReadAsset, which receives only the
    // type_info, has to read a record.
    if (json.IsMap()) TypeOf<T>();
    // The static cast relies on IsA<T> having accepted the asset. With no Copy here, copies of the
    // holder share one asset.
    asset = std::static_pointer_cast<T>(detail::ReadAsset(json, reader, detail::IsA<T>, typeid(T)));
  }
  static Json Write(const Shared<T>& asset) { return asset ? Json(asset->ResourceName()) : Json(); }
};

// A record of any registered subclass of T, which derives from Reflected: {type: Subclass, ...}.
template <class T>
struct Codec<std::unique_ptr<T>> {
  static void Read(std::unique_ptr<T>& value, const Json& json, Reader& reader) {
    // Describes T first, since ReadSubclass may fall back to it when the map has no "type".
    TypeOf<T>();
    auto made = detail::ReadSubclass(json, reader, typeid(T));
    // The type comes from content, so it is checked before the static_cast below. Until then
    // `made` owns the object and frees it if Fail throws.
    if (made && !dynamic_cast<T*>(made.get())) json.Fail("the type is no " + ShortName(typeid(T)));
    value.reset(static_cast<T*>(made.release()));
  }
  static Json Write(const std::unique_ptr<T>& value) {
    return value ? detail::WriteSubclass(*value) : Json();
  }
  static void Copy(std::unique_ptr<T>& to, const std::unique_ptr<T>& from, const Remap& remap) {
    // The static_cast relies on the copy having the same class as the original, which already is a
    // T.
    to.reset(from ? static_cast<T*>(detail::CopySubclass(*from, remap).release()) : nullptr);
  }
};

// A list of wired calls; see docs/content.md.
template <class... Args>
struct Codec<Event<Args...>> {
  static void Read(Event<Args...>& event, const Json& json, Reader& reader) {
    detail::ReadWiring(event, json, reader, FirstType<Args...>());
  }
  static Json Write(const Event<Args...>&) { return {}; }
  static void Copy(Event<Args...>& to, const Event<Args...>& from, const Remap& remap) {
    detail::CopyWiring(to, from, remap);
  }

 private:
  // The default makes First std::nullptr_t for an event without arguments. That type isn't
  // Authorable, so ReadWiring gets a null ValueType, as it does for a first argument that JSON
  // can't express.
  template <class First = std::nullptr_t, class...>
  static const ValueType* FirstType() {
    if constexpr (detail::Authorable<First>) return &kValueType<First>;
    return nullptr;
  }
};

}  // namespace Korvan
