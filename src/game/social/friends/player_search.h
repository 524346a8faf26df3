#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/backend/requests/people.h"

namespace Korvan {

class Button;
class Group;
class GridLayoutSizeFitterComponent;
class Image;
class InputField;
class Text;

// Says to whom a friend request went.
class SearchAddSent : public Component {
 public:
  static void Describe(Type<SearchAddSent>& type);

  void SentCallback(const std::string& name);

 private:
  Ref<Text> invitedText;
};

// Finds players by name, and asks them for friendship.
class SearchAddPlayer : public Component {
 public:
  static constexpr const char* kPool = "SearchedPlayer";

  static void Describe(Type<SearchAddPlayer>& type);

  // Those asked for friendship during this run; a refusal takes a name out again.
  static inline std::vector<std::string> sendeds;
  static inline std::vector<KVFriendPlayerData> currentFoundPlayers;
  static Ref<SearchAddPlayer> Live();

  void SearchPlayers();
  void InviteSent(const std::string& name);
  void EnableUiObjects(bool info, bool waiting);
  void Reset();
  void InitializePanels(const std::vector<KVFriendPlayerData>& players);

  void Wake() override;

 private:
  Ref<Object> infoTxtGO, waitingGO;
  Ref<Object> gridRect;
  Ref<InputField> pName;
  Ref<SearchAddSent> searchAddSent;
  Ref<GridLayoutSizeFitterComponent> gridSizeFitter;
};

// A player found by name.
class SearchedPlayerPanel : public Component {
 public:
  static void Describe(Type<SearchedPlayerPanel>& type);

  void Initialize(const KVFriendPlayerData& player, int position);
  void InitializeButton(bool alreadyFriend);
  void SetButtonProps(bool interactable, float alpha);
  void SendInvite();
  void InviteToClan();

  void OnDisable() override;

 private:
  Ref<Text> lvlTxt, nameTxt;
  Ref<Image> playerIcon, mainImage;
  Ref<Button> inviteBut, clan;
  Color color1, color2;
  std::string idnumber, shownName;
};

}  // namespace Korvan
