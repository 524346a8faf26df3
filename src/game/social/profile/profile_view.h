#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ordered_map.h"

namespace Korvan {

class Button;
class Image;
class Text;

// Marks the object under which profile views are made.
class ProfileHandler : public Component {};

// The player's own profile button.
class MyProfileHandler : public Component {
 public:
  static void Describe(Type<MyProfileHandler>& type);

  // Opens the name change.
  void OpenProfile();
  // Opens the profile view.
  void ShowStats();

 private:
  Ref<Object> parent;
};

// An unknown name leaves the picture as it is.
void ShowPlayerIcon(Image& image, const std::string& name);

namespace Menu::Profile {

struct ProfileInfos {
  static ProfileInfos OfThisPlayer();

  std::string Icon, Username;
  OrderedMap<std::string, int> Stats;
  bool IsSelf = false;
};

// A player's picture, name and statistics.
class ProfileView : public Component {
 public:
  struct StatUIPair {
    static void Describe(Type<StatUIPair>& type);

    std::string key;
    Ref<Text> text;
  };

  static void Describe(Type<ProfileView>& type);

  // Makes a view under the scene's ProfileHandler.
  static Ref<ProfileView> Open(ProfileInfos infos);

  void UpdateProfile();
  void UpdateNickname();
  void GenerateStats();
  void ClosePanel();

  void OnEnable() override;

  ProfileInfos Infos;

 private:
  void ShowOwnDetails();

  Ref<Image> profileIcon;
  Ref<Text> nicknameText, idNumberText, banInfoText;
  Ref<Object> idnumberPanel;
  Ref<Button> profileIconButton;
  std::vector<StatUIPair> statUIPair;
};

}  // namespace Menu::Profile
}  // namespace Korvan
