#pragma once

#include <string>

#include "engine/content/template.h"
#include "engine/core/component.h"
#include "engine/core/promise.h"

namespace Korvan {

class Template;

// Makes the menu's panels ("Prefabs/") and popups ("Prefabs/Popups/") when they are first asked for, and
// hands the same instance out from then on. Both kinds share one cache, keyed by their bare names.
class KvPrefabHandler : public Component {
 public:
  static void Describe(Type<KvPrefabHandler>& type);

  // These resolve before they return, or never if the template is missing. A cached instance stays under
  // its first parent.
  Promise<Ref<Object>> GetObject(const std::string& name, const Ref<Object>& parent);
  Promise<Ref<Object>> GetPopup(const std::string& name, const Ref<Object>& parent);

  void DestroyLoadedObjectInstances(const std::string& name, bool clearCache);
  void UnloadAllPrefabs();
  void ReleaseMemOnLowMemory();
  // Marks the object with RemoveOnDisable on a device with little memory.
  void CheckDevice(const Ref<Object>& object);

 private:
  Ref<Object> Cached(const std::string& name) const;
  Ref<Object> Instantiatee(const Shared<Template>& prefab, const std::string& name,
                           const Ref<Object>& parent);

  OrderedMap<std::string, Ref<Object>> goHolder;
};

class RemoveOnDisable : public Component {};

}  // namespace Korvan
