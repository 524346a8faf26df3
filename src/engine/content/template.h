#pragma once

#include <string_view>

#include "engine/core/object.h"

namespace Korvan {

// A tree of objects from a content file, to be copied into the scene. Its own objects never wake.
class Template : public Asset {
 public:
  explicit Template(Json document) : document(std::move(document)) {}
  ~Template() override;

  // Built on first use, and again after Forget.
  Ref<Object> Root();
  void Forget();

  // With the root, before any copy is made of it.
  static inline Event<Ref<Object>> built;

 private:
  Json document;
  Ref<Object> root;
};

// An empty template is a fault.
Ref<Object> Instantiate(const Shared<Template>& original, Ref<Object> parent = {});
Ref<Object> Instantiate(const Shared<Template>& original, Vec3 position, Quat rotation,
                        Ref<Object> parent = {});

// Builds and wakes the objects that a piece of YAML describes, and gives the first.
Ref<Object> BuildFromText(std::string_view yaml, Ref<Object> parent = {});

}  // namespace Korvan
