#pragma once

#include <array>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <optional>
#include <utility>

#include "engine/core/asset.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/reflection.h"

// One declaration a class serves loading, copying, wiring, checking and JSON:
//
//   static void Describe(Type<Gate>& type) {
//     type.Base<Door>().Field("leaf", &Gate::leaf).Operation("Open", &Gate::Open);
//   }
namespace Korvan {

class Component;

// Gives content the names of an enumeration. Stands after it, in its namespace; KORVAN_NESTED_ENUM stands
// inside the class. JSON holds the numbers.
#define KORVAN_ENUM BOOST_DESCRIBE_ENUM
#define KORVAN_NESTED_ENUM BOOST_DESCRIBE_NESTED_ENUM

// Stands inside a record whose keys are its field names, in place of Describe.
#define KORVAN_FIELDS(...)                                      \
  template <class Self>                                         \
  static void Describe(::Korvan::Type<Self>& type) {            \
    BOOST_DESCRIBE_PP_FOR_EACH(KORVAN_FIELD, type, __VA_ARGS__) \
  }
// The same for a record that adds to a base.
#define KORVAN_FIELDS_AFTER(Parent, ...)                        \
  template <class Self>                                         \
  static void Describe(::Korvan::Type<Self>& type) {            \
    type.template Base<Parent>();                               \
    BOOST_DESCRIBE_PP_FOR_EACH(KORVAN_FIELD, type, __VA_ARGS__) \
  }
// Inside a Describe, after `using Self = Gate;`: fields that content calls by their own names.
#define KORVAN_FIELD_LIST(type, ...) BOOST_DESCRIBE_PP_FOR_EACH(KORVAN_FIELD, type, __VA_ARGS__)
#define KORVAN_FIELD(type, name) type.Field(#name, &Self::name);

// How values of a type are read and written. A specialisation has
//   static void Read(T&, const Json&, Reader&);
//   static Json Write(const T&);
// and, if it can hold references, static void Copy(T& to, const T& from, const Remap&).
template <class T>
struct Codec;

template <class T>
void ReadValue(T& value, const Json& json, Reader& reader) {
  Codec<T>::Read(value, json, reader);
}

template <class T>
Json ToJson(const T& value) {
  return Codec<T>::Write(value);
}

// Unknown keys are skipped; missing ones keep their defaults. Throws DataError.
template <class T>
T FromJson(const Json& json) {
  T value{};
  Reader reader;
  ReadValue(value, json, reader);
  return value;
}

template <class T>
void CopyValue(T& to, const T& from, const Remap& remap) {
  if constexpr (requires { Codec<T>::Copy(to, from, remap); }) {
    Codec<T>::Copy(to, from, remap);
  } else {
    to = from;
  }
}

template <class T>
inline constexpr ValueType kValueType{
    [] { return std::shared_ptr<void>(new T{}, +[](void* value) { delete static_cast<T*>(value); }); },
    [](void* value, const Json& json, Reader& reader) { ReadValue(*static_cast<T*>(value), json, reader); },
    [](const void* value) { return ToJson(*static_cast<const T*>(value)); },
    [](void* to, const void* from, const Remap& remap) {
      CopyValue(*static_cast<T*>(to), *static_cast<const T*>(from), remap);
    }};

template <class T>
Argument ArgumentOf(const T& value) {
  return {&kValueType<T>, std::addressof(value)};
}

template <class T>
class Type {
 public:
  explicit Type(TypeInfo& info, std::ptrdiff_t start = 0) : info(info), start(start) {}

  // Takes over a base's fields and operations. A class without a Describe of its own has its base's.
  template <class Parent>
  Type& Base() {
    if constexpr (requires(Type<Parent> parent) { Parent::Describe(parent); }) {
      Type<Parent> parent(info, start + OffsetOf<Parent>());
      Parent::Describe(parent);
    } else if constexpr (requires { Inherit(&Parent::Describe); }) {
      Inherit(&Parent::Describe);
    }
    return *this;
  }

  template <class Value, class Holder>
  Type& Field(std::string_view name, Value Holder::* member) {
    info.AddField({name, start + std::bit_cast<std::ptrdiff_t, Value T::*>(member), &kValueType<Value>});
    return *this;
  }

  // A method that content, named messages and remote calls can call by name.
  template <class Holder, class Result, class... Params>
  Type& Operation(std::string_view name, Result (Holder::*method)(Params...)) {
    return AddOperation<Holder, std::remove_cvref_t<Params>...>(name, method);
  }
  template <class Holder, class Result, class... Params>
  Type& Operation(std::string_view name, Result (Holder::*method)(Params...) const) {
    return AddOperation<Holder, std::remove_cvref_t<Params>...>(name, method);
  }

 private:
  // A pointer to a data member is its offset, and converting it to a derived class adds the base's.
  template <class Parent>
  static std::ptrdiff_t OffsetOf() {
    return std::bit_cast<std::ptrdiff_t, char T::*>(std::bit_cast<char Parent::*>(std::ptrdiff_t{0}));
  }

  template <class Parent>
  void Inherit(void (*)(Type<Parent>&)) {
    Base<Parent>();
  }

  template <class Holder, class... Params, class Method>
  Type& AddOperation(std::string_view name, Method method) {
    static constexpr std::array<const ValueType*, sizeof...(Params)> parameters{&kValueType<Params>...};
    const auto invoke = [](void* self, OperationInfo::Method bytes, const void* const* arguments) {
      [&]<std::size_t... I>(std::index_sequence<I...>) {
        (static_cast<Holder*>(self)->*std::bit_cast<Method>(bytes))(
            *static_cast<const Params*>(arguments[I])...);
      }(std::index_sequence_for<Params...>{});
    };
    info.AddOperation(
        {name, start + OffsetOf<Holder>(), std::bit_cast<OperationInfo::Method>(method), parameters, invoke});
    return *this;
  }

  TypeInfo& info;
  std::ptrdiff_t start;
};

template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo& described = []() -> const TypeInfo& {
    TypeInfo& info = Types::Declare(typeid(T));
    if constexpr (std::derived_from<T, Reflected> && std::is_default_constructible_v<T>) {
      info.create = []() -> Reflected* { return new T(); };
    }
    if constexpr (std::derived_from<T, Component>) {
      using Untouched = void (Component::*)();
      info.hasFixedStep = !requires { requires std::same_as<decltype(&T::FixedStep), Untouched>; };
      info.hasUpdate = !requires { requires std::same_as<decltype(&T::Update), Untouched>; };
      info.hasLateUpdate = !requires { requires std::same_as<decltype(&T::LateUpdate), Untouched>; };
    }
    Type<T>(info).template Base<T>();
    return info;
  }();
  return described;
}

// Lets content name these components, assets and records, by their names without namespaces.
template <class... T>
void Register() {
  (Types::Publish(TypeOf<T>()), ...);
}

}  // namespace Korvan

#include "engine/core/codecs.h"
