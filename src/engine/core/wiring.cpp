/*
 * Turns the calls that a content file attaches to an event into bound targets and members, and
 * performs them later. For each entry ReadCall splits the address, lists the candidate entities,
 * binds the first that has the member and settles which value is passed. Run hands each call to
 * Perform with its constant or the event's value. Copy gives a duplicated event its own calls,
 * aimed at the duplicated entities.
 */
#include "engine/core/wiring.h"

#include <cctype>

#include "engine/core/component.h"
#include "engine/core/fault.h"

namespace Korvan {
namespace {

using Call = WiredCalls::Call;

// "Door:Lock.Open" is the member Open of the component Lock on the object Door.
struct Address {
  explicit Address(const Json& json) : member(json.AsString()) {
    // Only the last dot counts, so a path may hold dots itself.
    if (const std::size_t dot = member.rfind('.'); dot != member.npos) {
      path = member.substr(0, dot);
      member.erase(0, dot + 1);
    }
    if (const std::size_t colon = path.rfind(':'); colon != path.npos) {
      component = path.substr(colon + 1);
      path.erase(colon);
    }
    // "Open" and ":Lock.Open" name no object, so both look from the reader's own place.
    if (path.empty()) path = ".";
  }

  std::string path, component, member;
};

std::vector<Entity*> Candidates(const Address& address, const Json& written, const Reader& reader) {
  const Ref<Object> object = reader.here ? reader.here->Resolve(address.path) : nullptr;
  if (!object) written.Fail(fmt::format("unknown object \"{}\"", address.path));

  std::vector<Entity*> candidates;
  for (const auto& component : object->Components()) {
    if (address.component.empty() || component->GetType().name == address.component) {
      candidates.push_back(component.get());
    }
  }
  // The object itself comes last, and only when no component is named. A component with the same
  // member therefore wins.
  if (address.component.empty()) {
    TypeOf<Object>();
    candidates.push_back(object.Get());
  }
  return candidates;
}

// Fills in the call even when it fails; the next candidate's attempt then overwrites it.
bool Bind(Call& call, Entity& target, const std::string& member, bool assigns) {
  const TypeInfo& type = Types::Of(target);
  call.target = target;
  if (!assigns) return (call.operation = type.FindOperation(member)) != nullptr;

  // "open" looks for SetOpen first, and a setter wins over a field of that name.
  std::string setter = "Set" + member;
  setter[3] = static_cast<char>(std::toupper(setter[3]));
  if ((call.operation = type.FindOperation(setter))) return true;
  if ((call.field = type.FindField(member))) return true;
  // Leaves both operation and field null, which Perform takes to mean SetEnabled.
  return member == "enabled" && call.target.As<Component>();
}

// Null means that the call takes no value. A call with neither operation nor field is the enabled
// switch, hence bool.
const ValueType* ParameterOf(const Call& call) {
  if (call.operation) return call.operation->parameters.empty() ? nullptr : call.operation->parameters[0];
  return call.field ? call.field->type : &kValueType<bool>;
}

Call ReadCall(const Json& json, Reader& reader, const ValueType* eventValue) {
  const bool assigns = json.Find("set") != nullptr;
  const std::string_view verb = assigns ? "set" : "call", constantKey = assigns ? "to" : "with";
  for (const auto& [key, value] : json.AsMap()) {
    if (key != verb && key != constantKey && key != "asset")
      value.Fail("unknown key \"" + key + "\" in a call");
  }
  const Json& written = json[verb];
  if (written.IsNull()) json.Fail("a wired call needs `call` or `set`");
  const Address address(written);

  Call call;
  ReadValue(call.asset, json["asset"], reader);
  // With an asset, only the member part of the address is used.
  const auto candidates =
      call.asset ? std::vector<Entity*>{call.asset.get()} : Candidates(address, written, reader);
  // none_of stops at the first target that binds, which leaves the call filled in for that one.
  if (std::none_of(candidates.begin(), candidates.end(),
                   [&](Entity* target) { return Bind(call, *target, address.member, assigns); })) {
    written.Fail(fmt::format("unknown {} \"{}\"", assigns ? "property" : "operation", written.AsString()));
  }
  if (call.operation && call.operation->parameters.size() > 1) {
    written.Fail(address.member + " takes more than one argument");
  }

  const ValueType* parameter = ParameterOf(call);
  if (const Json& constant = json[constantKey]; !constant.IsNull()) {
    if (!parameter) constant.Fail(address.member + " takes no argument");
    call.passed = parameter;
    call.constant = parameter->make();
    parameter->read(call.constant.get(), constant, reader);
  } else if (parameter) {
    if (!eventValue) written.Fail(fmt::format("{} needs `{}`", address.member, constantKey));
    // This is the event's type, not the parameter's, because it has to describe the value that Run
    // passes on.
    call.passed = eventValue;
  }
  return call;
}

void Perform(const Call& call, Argument argument) {
  if (call.operation) {
    // The span holds one argument even when the operation takes none; its type is then null.
    call.operation->Call(*call.target, {&argument, 1});
  } else if (call.field) {
    Assign(*call.field->type, call.field->In(AddressOf(*call.target)), argument);
  } else {
    // The value may have the event's type rather than bool, so its own type writes it to Json,
    // from which a bool is read.
    call.target.As<Component>()->SetEnabled(argument.type->write(argument.value).AsBool());
  }
}

}  // namespace

void WiredCalls::Read(EventBase& event, const Json& json, Reader& reader, const ValueType* eventValue) {
  auto wired = std::make_shared<WiredCalls>();
  // A single map stands for a list of one.
  for (const Json& entry : json.IsMap() ? Json::List{json} : json.AsList()) {
    if (!entry.IsNull()) wired->calls.push_back(ReadCall(entry, reader, eventValue));
  }
  event.wired = wired->calls.empty() ? nullptr : std::move(wired);
}

void WiredCalls::Copy(EventBase& to, const EventBase& from, const Remap& remap) {
  if (!from.wired) return;
  auto wired = std::make_shared<WiredCalls>(*from.wired);
  for (Call& call : wired->calls) {
    // A target outside the copied set is not found and stays as it was.
    if (Entity* copy = remap.Find(call.target)) call.target = copy;
    if (!call.constant) continue;
    // The copied list still shares its constants with the source. Each gets storage of its own,
    // filled through the remap.
    const auto original = std::exchange(call.constant, call.passed->make());
    call.passed->copy(call.constant.get(), original.get(), remap);
  }
  to.wired = std::move(wired);
}

// The value must be of the type that was given to Read, since a call without a constant interprets
// it through `passed`.
void WiredCalls::Run(const void* eventValue) const {
  for (const Call& call : calls) {
    if (!call.target) continue;
    Faults::Guard(call.target,
                  [&] { Perform(call, {call.passed, call.constant ? call.constant.get() : eventValue}); });
  }
}

void detail::ReadWiring(EventBase& event, const Json& json, Reader& reader, const ValueType* eventValue) {
  WiredCalls::Read(event, json, reader, eventValue);
}

void detail::CopyWiring(EventBase& to, const EventBase& from, const Remap& remap) {
  WiredCalls::Copy(to, from, remap);
}

}  // namespace Korvan
