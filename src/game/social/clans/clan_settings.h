#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace Korvan {

class Dropdown;
class InputField;
class Object;
class Text;

// The own clan's description, country and visibility, and the purchases that raise its member limit and
// unlock hiding it. Gold is taken when the server has accepted, and one purchase is in flight at a time.
class ClanSettings : public Component {
 public:
  static constexpr int kPrivatePrice = 80;
  static constexpr int kBoostTo40Price = 250, kBoostTo50Price = 500;

  static void Describe(Type<ClanSettings>& type);

  void SetCountries();
  void GetCurrentValues();
  void UINormalize();
  void SaveClanStettings();
  void PriavteClan();
  void BoostPrivate();
  void BoostMemmberCount(int level);

  bool Paying() const { return paying; }

 private:
  void Inform(const std::string& text);

  Ref<Text> privatePrice, maxPLayerCount;
  Ref<Dropdown> countries;
  Ref<InputField> description;
  Ref<Object> boostTo40, boostTo50, boostPrivate, privateSettings, isPrivateTick;
  // Where the panel's messages show.
  Ref<Object> infoPopup;
  Ref<Text> infoText;

  bool hasPrivate = false;
  bool isVisible = true;
  int maxPlayer = 30;
  bool paying = false;
};

}  // namespace Korvan
