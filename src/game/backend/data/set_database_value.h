#pragma once

#include <string>

#include "engine/core/component.h"

namespace Korvan {

// Button actions that write a preference, and the gate of the privacy panel.
class SetDatabaseValue : public Component {
 public:
  static void Describe(Type<SetDatabaseValue>& type);

  // Shows the panel for as long as the policy is not accepted.
  void CheckPrivacy();
  void SetPrivacy();
  void SetInt(int value);
  void SetFloat(float value);
  void SetString(const std::string& value);

 private:
  std::string PrefsKey;
  Ref<Object> privacyPanel;
};

}  // namespace Korvan
