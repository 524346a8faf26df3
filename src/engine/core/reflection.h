#pragma once

#include <bit>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/json.h"

// What the engine knows of a type at run time. Game code declares it through describe.h.
namespace Korvan {

class Asset;
class Object;
class Remap;

using EntityFilter = bool (*)(const Entity&);

struct Reader {
  // Content is strict about unknown fields; saves and messages skip them.
  bool authored = false;
  // Where object paths start.
  Object* here = nullptr;
  std::shared_ptr<Asset> (*findAsset)(std::string_view name, EntityFilter accepts) = nullptr;
};

// One for each C++ type that is used as a field or a parameter; its address identifies the type.
struct ValueType {
  std::shared_ptr<void> (*make)();
  void (*read)(void* value, const Json& json, Reader& reader);
  Json (*write)(const void* value);
  void (*copy)(void* to, const void* from, const Remap& remap);
};

struct Argument {
  const ValueType* type;
  const void* value;
};

// Stores the argument in a value of the given type, converting it as if through JSON if it has another.
void Assign(const ValueType& type, void* value, Argument argument);

struct FieldInfo {
  std::string_view name;
  std::ptrdiff_t offset;
  const ValueType* type;

  void* In(void* instance) const { return static_cast<char*>(instance) + offset; }
  const void* In(const void* instance) const { return static_cast<const char*>(instance) + offset; }
};

struct OperationInfo {
  // Any method pointer, kept as bytes until `invoke` gives it its type back.
  struct Method {
    std::uintptr_t words[2];
  };

  std::string_view name;
  std::ptrdiff_t offset;
  Method method;
  std::span<const ValueType* const> parameters;
  void (*invoke)(void* self, Method method, const void* const* arguments);

  // An argument of another type is converted as if through JSON, and spare ones are ignored. Throws
  // DataError when they are too few or don't convert.
  void Call(Reflected& target, std::span<const Argument> arguments) const;
};

struct TypeInfo {
  std::string name;
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;
  // Null for plain records and abstract types.
  Reflected* (*create)() = nullptr;
  // Which of a component's per-frame calls it overrides.
  bool hasFixedStep = false, hasUpdate = false, hasLateUpdate = false;

  // A field or operation replaces an earlier one of its name, so a subclass shadows its base.
  void AddField(const FieldInfo& field);
  void AddOperation(const OperationInfo& operation);
  const FieldInfo* FindField(std::string_view fieldName) const;
  const OperationInfo* FindOperation(std::string_view operationName) const;

  // `instance` is the address of the whole object; see AddressOf.
  void Read(void* instance, const Json& json, Reader& reader) const;
  Json Write(const void* instance) const;
  void Copy(void* to, const void* from, const Remap& remap) const;
};

inline void* AddressOf(Reflected& value) { return dynamic_cast<void*>(&value); }
inline const void* AddressOf(const Reflected& value) { return dynamic_cast<const void*>(&value); }

namespace Types {
// Makes the entry of a C++ type; TypeOf<T>() does this once.
TypeInfo& Declare(const std::type_info& type);
// Lets content name the type.
void Publish(const TypeInfo& type);
const TypeInfo* Find(std::string_view name);
// These throw for a type that was never described.
const TypeInfo& Of(const std::type_info& type);
inline const TypeInfo& Of(const Reflected& value) { return Of(typeid(value)); }
// Makes the type that a content value names, or fails at that value.
std::unique_ptr<Reflected> Create(const Json& name);
}  // namespace Types

// Reads an asset's fields from a map that may also name its type, and runs its AfterLoad.
void FillAsset(Asset& asset, const Json& json, Reader& reader);

// While a tree is copied: which copy stands for which original.
class Remap {
 public:
  void Add(const Entity& original, Entity& copy);
  // Null for an entity outside the copied tree.
  Entity* Find(Owner original) const;

 private:
  mutable std::vector<std::pair<std::uint64_t, Entity*>> copies;
  mutable bool sorted = true;
};

}  // namespace Korvan
