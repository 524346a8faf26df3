#include "engine/content/builder.h"

#include <algorithm>
#include <cctype>

#include "engine/content/resources.h"

namespace Korvan {
namespace {

// "Collider 2" is a second Collider.
const TypeInfo* ComponentType(std::string_view key) { return Types::Find(key.substr(0, key.find(' '))); }

// Runs a step that knows nothing of files, and gives its errors the place that led to it.
void Blaming(const Json& place, const auto& step) {
  try {
    step();
  } catch (const DataError& error) {
    if (error.HasSource()) throw;
    place.Fail(error.what());
  }
}

class Builder {
 public:
  explicit Builder(Draft& draft) : draft(draft) {}

  void Construct(const Json& node, Object* parent) {
    if (node.IsNull()) return;
    if (node.IsList()) {
      for (const Json& one : node.AsList()) Construct(one, parent);
      return;
    }
    Object& object = draft.AddObject("Object", parent);
    for (const auto& [key, value] : node.AsMap()) {
      if (std::isupper(static_cast<unsigned char>(key[0])) || ComponentType(key)) {
        AddComponent(object, key, value);
      } else {
        SetProperty(object, key, value);
      }
    }
    Construct(node["children"], &object);
  }

  void Fill() {
    for (auto& [component, fields] : unfilled) {
      if (const Json* enabled = fields.Find("enabled")) {
        component->SetEnabled(enabled->IsNull() || enabled->AsBool());
        fields.AsMap().Erase("enabled");
      }
      Reader reader = Resources::ContentReader(&component->Self());
      Blaming(fields, [&] { component->GetType().Read(AddressOf(*component), fields, reader); });
    }
    for (const auto& [component, fields] : unfilled) Blaming(fields, [&] { component->AfterLoad(); });
  }

 private:
  void AddComponent(Object& object, const std::string& key, const Json& fields) {
    const TypeInfo* type = ComponentType(key);
    if (!type) fields.Fail("unknown component \"" + key + '"');
    if (fields == Json("remove")) return;
    Blaming(fields, [&] { unfilled.emplace_back(&draft.AddComponent(object, *type), fields); });
  }

  static void SetProperty(Object& object, const std::string& key, const Json& value) {
    using Setter = void (*)(Object&, const Json&);
    static const OrderedMap<std::string_view, Setter> kProperties{
        {"name", [](Object& o, const Json& v) { o.name = v.AsString(); }},
        {"tag", [](Object& o, const Json& v) { o.tag = v.AsString(); }},
        {"layer", [](Object& o, const Json& v) { o.layer = FromJson<int>(v); }},
        {"active", [](Object& o, const Json& v) { o.SetActive(v.AsBool()); }},
        {"position", [](Object& o, const Json& v) { o.SetLocalPosition(FromJson<Vec3>(v)); }},
        {"rotation", [](Object& o, const Json& v) { o.SetLocalRotation(FromJson<Quat>(v)); }},
        {"scale", [](Object& o, const Json& v) { o.SetLocalScale(FromJson<Vec3>(v)); }},
        {"children", nullptr},
        {"slot", nullptr}};
    const Setter* setter = kProperties.Find(key);
    if (!setter) value.Fail("unknown key or parameter \"" + key + '"');
    if (*setter && !value.IsNull()) (*setter)(object, value);
  }

  Draft& draft;
  std::vector<std::pair<Component*, Json>> unfilled;
};

}  // namespace

void BuildObjects(const Json& nodes, Draft& draft) {
  Builder builder(draft);
  builder.Construct(nodes, nullptr);
  builder.Fill();
}

bool IsObject(const Json& document) {
  return document.IsMap() && std::ranges::any_of(document.AsMap(), [](const auto& entry) {
           return entry.first == "name" || entry.first == "children" || ComponentType(entry.first);
         });
}

const Json& SceneObjects(const Json& document) {
  if (!document.IsMap()) return document;
  for (const auto& [key, value] : document.AsMap()) {
    if (key != "children" && key != "slot") value.Fail("unknown key or parameter \"" + key + "\" of a scene");
  }
  return document["children"];
}

}  // namespace Korvan
