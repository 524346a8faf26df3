#pragma once

#include "game/shell/singleton.h"

namespace Korvan {

class Image;
class Rect;
class Text;

// The portrait in the top bar, which follows the chosen character.
class ProfileManager : public Component {
 public:
  static void Describe(Type<ProfileManager>& type);

  void Change();
  // For the icon shop, which shows the chosen icon there.
  Ref<Image> Picture() const { return profilIcon; }

  void Wake() override;
  void Start() override { Change(); }

 private:
  Ref<Image> profilIcon;
};

// The top bar's balances and experience, and the notices that hang from it.
class UIInfoHandler : public SingletonBehaviour<UIInfoHandler> {
 public:
  static void Describe(Type<UIInfoHandler>& type);

  void ResetPos();

  void Wake() override;
  void OnEnable() override;
  void Start() override;

  Ref<Object> couldntLogin, debugg;

 private:
  void ShowExperience();

  Ref<Text> xpText, cashText, goldText;
  Ref<Rect> profilePanel;
  Ref<Object> topPanelCloseObject;
  int openCount = 0;
};

}  // namespace Korvan
