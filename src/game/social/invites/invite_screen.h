#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "game/social/hediye.h"
#include "services/device/protected.h"

namespace Korvan {

class InputField;
class Template;
class Text;
class TextFadeAnim;

// The invite screen: the player's own code to share, the entry of a friend's code, and the milestones.
class KVShare : public Component {
 public:
  static void Describe(Type<KVShare>& type);

  // What a friend's code must have beyond blanks; longer typing is cut.
  static constexpr std::size_t kMinCodeCharacters = 4;
  static constexpr std::size_t kMaxCodeCharacters = 16;
  // Trimmed and cut to the limit, counted in characters.
  static std::string TypedCode(std::string_view typed);
  // The three lines that go with the picture.
  static std::string ShareMessage(std::string_view code, std::string_view storeLink);

  void Wake() override;
  void OnEnable() override;
  void OnFocus(bool focused) override;

  void OnPanelOpen();
  void UpdateInviteGUI();
  void SendInvite();
  void SendClaimInviteFromFriend();
  void OpenFriendsPanel();
  void CloseFriendsPanel();

 private:
  Routine ReadGiftsSoon();
  Routine ShareCode(std::string code);
  Routine ShowWrongCode();
  Routine DisconnectIdleRooms();
  void ReadGifts();
  void TakeServerData();
  void TellShared(const std::string& folder, bool withPicture);

  Ref<Text> inviteIdText, wrongIdText, shareNotice;
  bool m_IsClicked = false;
  bool giftsRead = false;
  Ref<Object> waiting, idPanel, enterFriendsIDPanel, topPanel, friendsPanel, loginPanel, giftGrid, giftsEmpty;
  Ref<InputField> input;
  Shared<Template> giftTemplate;
  std::vector<Objects::Hediye> _gifts;
  Protected<int> rewardGold = 40;
  std::string storeLink;
};

}  // namespace Korvan
