/*
 * Turns expanded nodes into objects of a draft in two passes. Construct walks the tree, makes each
 * object, sets its properties and queues its components with their fields. Fill then reads the
 * fields into the queued components and, once all are read, calls AfterLoad on each. BuildObjects
 * runs both passes in one go, while GradualBuild constructs in its first Advance and fills in
 * later ones, with two counters remembering how far it has come.
 */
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
    // An error that already names its place is passed on as it is, since that place is nearer the
    // cause.
    if (error.HasSource()) throw;
    place.Fail(error.what());
  }
}

}  // namespace

class GradualBuild::Builder {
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
      // A capital letter is enough to go to AddComponent, so a misspelt component is reported as
      // an unknown component and not as an unknown key.
      if (std::isupper(static_cast<unsigned char>(key[0])) || ComponentType(key)) {
        AddComponent(object, key, value);
      } else {
        SetProperty(object, key, value);
      }
    }
    // Children come after the object's own components, so a parent's components are filled and
    // finished before those of its children.
    Construct(node["children"], &object);
  }

  // Every field of every component first, then each one's AfterLoad. Tells whether anything is left.
  bool Fill(const std::function<bool()>& goOn = [] { return true; }) {
    for (; filled < unfilled.size() && goOn(); ++filled) {
      auto& [component, fields] = unfilled[filled];
      if (const Json* enabled = fields.Find("enabled")) {
        component->SetEnabled(enabled->IsNull() || enabled->AsBool());
        // Already dealt with through SetEnabled, so it is taken out before Read goes through the
        // component's fields.
        fields.AsMap().Erase("enabled");
      }
      Reader reader = Resources::ContentReader(&component->Self());
      Blaming(fields, [&] { component->GetType().Read(AddressOf(*component), fields, reader); });
    }
    // Nothing starts here until the last component is filled, so an AfterLoad can rely on the
    // fields of the others. Both loops ask goOn last, and so only while there is work left for
    // them.
    for (; filled == unfilled.size() && finished < unfilled.size() && goOn(); ++finished) {
      const auto& [component, fields] = unfilled[finished];
      Blaming(fields, [&] { component->AfterLoad(); });
    }
    return finished < unfilled.size();
  }

  // Of filling and finishing together.
  float Share() const {
    // With 3 components filled and none finished this is 3 / 6, or half. No components at all
    // count as done, which also avoids 0 / 0.
    return unfilled.empty() ? 1
                            : static_cast<float>(filled + finished) / static_cast<float>(2 * unfilled.size());
  }

 private:
  void AddComponent(Object& object, const std::string& key, const Json& fields) {
    const TypeInfo* type = ComponentType(key);
    if (!type) fields.Fail("unknown component \"" + key + '"');
    // Merged over a template's component, this word replaces its fields, and the component is
    // never made. The type is checked first, so a wrong name fails even here.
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
    // `children` and `slot` have a null setter: they are allowed but set nothing here. A null
    // value leaves the object's property as it was.
    const Setter* setter = kProperties.Find(key);
    if (!setter) value.Fail("unknown key or parameter \"" + key + '"');
    if (*setter && !value.IsNull()) (*setter)(object, value);
  }

  Draft& draft;
  std::vector<std::pair<Component*, Json>> unfilled;
  std::size_t filled = 0, finished = 0;
};

namespace {

// Of a gradual build, the part that makes the objects and their components.
constexpr float kConstructing = 0.2f;

}  // namespace

void BuildObjects(const Json& nodes, Draft& draft) {
  GradualBuild::Builder builder(draft);
  builder.Construct(nodes, nullptr);
  builder.Fill();
}

GradualBuild::GradualBuild(const Json& nodes, Draft& draft)
    : nodes(nodes), builder(std::make_unique<Builder>(draft)) {}

GradualBuild::~GradualBuild() = default;

bool GradualBuild::Advance(std::chrono::steady_clock::duration budget) {
  // Constructing ignores the budget, and reports more to do even when no component was queued; the
  // next call finds that out.
  if (!std::exchange(constructed, true)) {
    builder->Construct(nodes, nullptr);
    return true;
  }
  // At least one component a call, however small the budget.
  const auto end = std::chrono::steady_clock::now() + budget;
  return builder->Fill([end, first = true]() mutable {
    return std::exchange(first, false) || std::chrono::steady_clock::now() < end;
  });
}

float GradualBuild::Progress() const {
  // With half of the filling and finishing done this is 0.2 + 0.8 * 0.5 = 0.6.
  return constructed ? kConstructing + (1 - kConstructing) * builder->Share() : 0;
}

bool IsObject(const Json& document) {
  return document.IsMap() && std::ranges::any_of(document.AsMap(), [](const auto& entry) {
           return entry.first == "name" || entry.first == "children" || ComponentType(entry.first);
         });
}

const Json& SceneObjects(const Json& document) {
  if (!document.IsMap()) return document;
  // A document that isn't a map has already been returned as the roots themselves. A map may hold
  // nothing but these two keys.
  for (const auto& [key, value] : document.AsMap()) {
    if (key != "children" && key != "slot") value.Fail("unknown key or parameter \"" + key + "\" of a scene");
  }
  return document["children"];
}

}  // namespace Korvan
