#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"

namespace Korvan {

class KvPrefabHandler;

// Opens and closes the menu's panels, for buttons and for code. A placeholder is an empty object that has
// its panel's name and becomes its parent.
class PrefabEvents : public Component {
 public:
  using Action = std::function<void(Ref<Object> instance)>;

  static void Describe(Type<PrefabEvents>& type);

  // Each activates the instance and then hands it to the action.
  void CreateObject(const Ref<Object>& placeholder, Action action = {});
  void CreateObject(const std::string& name, Action action = {});
  void CreatePopup(const std::string& name, short priority, const Ref<Object>& parent, Action action = {});

  void CreatePanel(const Ref<Object>& placeholder) { CreateObject(placeholder); }
  void CreateLevelsPanel(const Ref<Object>& placeholder);
  void CreateMultiplayerPanel(const Ref<Object>& placeholder);

  // Destroys the instance; deactivating it would keep it for the next opening.
  void RemoveObject(const std::string& name);
  void RemoveObject(const Ref<Object>& placeholder) { RemoveObject(placeholder->name); }

  // False, and the notice is shown, when this build is too old to play with others.
  bool CheckGameVersion();
  void ResourcesUnload();

  void Wake() override;

  static inline int universalVersion = 0;

 private:
  Ref<KvPrefabHandler> pHandler;
  Ref<Object> notUpToDate;
  Ref<Object> iapCh;
  int gameVersion = 0;
};

}  // namespace Korvan
