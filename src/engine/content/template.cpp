/*
 * Builds the object tree of a template lazily, keeps it as the original, and makes copies from it.
 * Text can also be built directly, without an original.
 */
#include "engine/content/template.h"

#include "engine/content/builder.h"
#include "engine/content/expand.h"
#include "engine/content/yaml.h"

namespace Korvan {
namespace {

Ref<Object> RootOf(const Shared<Template>& original) {
  if (!original) throw std::logic_error("an empty template was instantiated");
  return original->Root();
}

}  // namespace

Template::~Template() { Forget(); }

Ref<Object> Template::Root() {
  if (!root) {
    Draft draft(Draft::Kind::Template);
    // The asset's own name stands in where the document gives none: "Prefabs/Options" names its
    // root "Options".
    if (!document.Find("name")) document.Set("name", Name());
    BuildObjects(document, draft);
    // Set before the event, so a listener that calls Root gets this object and does not start a
    // second build.
    root = draft.Launch();
    built(root);
  }
  return root;
}

void Template::Forget() { DestroyNow(root); }

Ref<Object> Instantiate(const Shared<Template>& original, Ref<Object> parent) {
  return Instantiate(RootOf(original), parent);
}

Ref<Object> Instantiate(const Shared<Template>& original, Vec3 position, Quat rotation, Ref<Object> parent) {
  return Instantiate(RootOf(original), position, rotation, parent);
}

Ref<Object> BuildFromText(std::string_view yaml, Ref<Object> parent) {
  Draft draft;
  BuildObjects(Expand(ParseYaml(yaml, "text")), draft);
  return draft.Launch(parent);
}

}  // namespace Korvan
