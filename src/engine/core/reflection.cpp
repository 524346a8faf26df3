/*
 * Keeps the registry of described types and uses their field and operation lists to read, write,
 * copy and call C++ objects by name. A type is declared first, which makes its entry, and may then
 * be published so that content can name it. Values pass through their ValueType's functions, with
 * JSON as the common form between different types.
 */
#include "engine/core/reflection.h"

#include <fmt/core.h>

#include <algorithm>
#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "engine/core/null_fields.h"

namespace Korvan {
namespace {

struct Registry {
  // Records are described on first use, which may be on any thread.
  std::mutex mutex;
  // Entries of an unordered_map don't move when it grows, so references to a TypeInfo may be kept
  // after the lock is released.
  std::unordered_map<std::type_index, TypeInfo> byType;
  // The keys view the names inside the TypeInfo entries, so a published name must not change.
  std::unordered_map<std::string_view, const TypeInfo*> byName;
};

// Never destroyed: static assets and records outlive every other static.
Registry& TheRegistry() {
  static auto& registry = *new Registry;
  return registry;
}

template <class Member>
const Member* Named(const std::vector<Member>& members, std::string_view name) {
  const auto found = std::ranges::find(members, name, &Member::name);
  return found == members.end() ? nullptr : &*found;
}

template <class Member>
void AddOrReplace(std::vector<Member>& members, const Member& member) {
  // The replacement goes to the end: redeclaring a in a, b gives b, a, which is also the order
  // that Write follows.
  std::erase_if(members, [&](const Member& old) { return old.name == member.name; });
  members.push_back(member);
}

}  // namespace

void Assign(const ValueType& type, void* value, Argument argument) {
  if (argument.type == &type) return type.copy(value, argument.value, Remap());
  Reader reader;
  // A null leaves the target as it was; in a call, that is the value fresh from make().
  if (const Json json = argument.type->write(argument.value); !json.IsNull()) type.read(value, json, reader);
}

void OperationInfo::Call(Reflected& target, std::span<const Argument> arguments) const {
  if (arguments.size() < parameters.size()) {
    throw DataError(fmt::format("{} takes {} arguments, not {}", name, parameters.size(), arguments.size()));
  }
  // Owns the converted arguments until invoke returns. The values sit behind pointers, so their
  // addresses hold while this vector grows.
  std::vector<std::shared_ptr<void>> converted;
  std::vector<const void*> values;
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    values.push_back(arguments[i].value);
    if (arguments[i].type == parameters[i]) continue;
    void* value = converted.emplace_back(parameters[i]->make()).get();
    Assign(*parameters[i], value, arguments[i]);
    values.back() = value;
  }
  // The offset counts from the start of the whole object, so the address must be that of the most
  // derived type, not of its Reflected part.
  invoke(static_cast<char*>(AddressOf(target)) + offset, method, values.data());
}

void TypeInfo::AddField(const FieldInfo& field) { AddOrReplace(fields, field); }
void TypeInfo::AddOperation(const OperationInfo& operation) { AddOrReplace(operations, operation); }
const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const { return Named(fields, fieldName); }

const OperationInfo* TypeInfo::FindOperation(std::string_view operationName) const {
  return Named(operations, operationName);
}

void TypeInfo::Read(void* instance, const Json& json, Reader& reader) const {
  if (json.IsNull()) return;
  // The JSON drives the loop, so a field that it leaves out, or gives as null, keeps its present
  // value.
  for (const auto& [key, value] : json.AsMap()) {
    const FieldInfo* field = FindField(key);
    if (!field && reader.authored) value.Fail(fmt::format("unknown field \"{}\" of {}", key, name));
    if (field && !value.IsNull()) field->type->read(field->In(instance), value, reader);
  }
}

Json TypeInfo::Write(const void* instance) const {
  Json::Map map;
  for (const FieldInfo& field : fields) {
    Json value = field.type->write(field.In(instance));
    // AddField keeps one field for each name, so no key is appended twice.
    if (!value.IsNull() || !OmitNullFields::Active()) map.Append(std::string(field.name), std::move(value));
  }
  return map;
}

void TypeInfo::Copy(void* to, const void* from, const Remap& remap) const {
  for (const FieldInfo& field : fields) field.type->copy(field.In(to), field.In(from), remap);
}

TypeInfo& Types::Declare(const std::type_info& type) {
  const std::scoped_lock lock(TheRegistry().mutex);
  TypeInfo& info = TheRegistry().byType[type];
  info.name = ShortName(type);
  return info;
}

void Types::Publish(const TypeInfo& type) {
  const auto [entry, added] = TheRegistry().byName.emplace(type.name, &type);
  // emplace keeps an existing entry, so publishing the same type again is harmless, but a second
  // type of that name is an error.
  if (entry->second != &type) throw std::logic_error("two registered types are named " + type.name);
}

const TypeInfo* Types::Find(std::string_view name) {
  const auto found = TheRegistry().byName.find(name);
  return found == TheRegistry().byName.end() ? nullptr : found->second;
}

const TypeInfo& Types::Of(const std::type_info& type) {
  const std::scoped_lock lock(TheRegistry().mutex);
  const auto found = TheRegistry().byType.find(type);
  if (found == TheRegistry().byType.end()) throw DataError(ShortName(type) + " is not registered");
  return found->second;
}

std::unique_ptr<Reflected> Types::Create(const Json& name) {
  const TypeInfo* type = Find(name.AsString());
  // A type without `create`, such as a plain record, is turned down like an unknown one.
  if (!type || !type->create) name.Fail(fmt::format("unknown type \"{}\"", name.AsString()));
  return std::unique_ptr<Reflected>(type->create());
}

void Remap::Add(const Entity& original, Entity& copy) {
  copies.emplace_back(original.Id(), &copy);
  sorted = false;
}

Entity* Remap::Find(Owner original) const {
  // Sorting waits for the first look-up after an Add, so a tree's copies are gathered cheaply and
  // then sorted together.
  if (!std::exchange(sorted, true)) std::ranges::sort(copies);
  const auto found =
      std::ranges::lower_bound(copies, original.Id(), {}, [](const auto& pair) { return pair.first; });
  // lower_bound stops at the first id not below the wanted one: among 3, 5, 7 a search for 4 lands
  // on 5, hence the second comparison.
  return found != copies.end() && found->first == original.Id() ? found->second : nullptr;
}

}  // namespace Korvan
