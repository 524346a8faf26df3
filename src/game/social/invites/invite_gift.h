#pragma once

#include <vector>

#include "engine/core/component.h"
#include "game/social/hediye.h"

namespace Korvan {

class Button;
class Image;
class Sprite;
class Text;

// One invite milestone: the bundle for so many friends who entered the player's code, redeemable once.
class InviteGiftObject : public Component {
 public:
  static void Describe(Type<InviteGiftObject>& type);

  // Milestone k needs k + 1 completed invitations.
  static bool IsReached(int index);
  static bool IsRedeemed(int index);

  // After `index` and `gift` are set.
  void Initialize();
  void Claim();

  void OnDisable() override;

  int index = 0;
  Objects::Hediye gift;

 private:
  void Draw();
  void DrawAmount();
  void TintReached();

  bool redeemed = false, surpassedThisGiftIdx = false, canRedeem = false;
  Ref<Button> redeemButton;
  Ref<Text> amountTxt, resourcesCount, friendsText;
  Ref<Image> border, giftImage, resX;
  Ref<Object> tickImage, resourcesObj;
  Shared<Sprite> goldSprite, cashSprite;
  Color openedColor, closedColor;
  std::vector<Ref<Object>> threeObjs;
};

// The milestones of the server's infos entry "invite_rewards", milestone 0 first. Empty without one.
std::vector<Objects::Hediye> InviteMilestones();

}  // namespace Korvan
