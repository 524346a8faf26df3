#pragma once

#include <string>

#include "engine/core/component.h"
#include "game/backend/requests/frame.h"
#include "game/social/hediye.h"

namespace Korvan {

class Image;
class Text;

// Tells last week's winner of the prize, and claims it from the server.
class LeaderboardRewardPopup : public Component {
 public:
  static void Describe(Type<LeaderboardRewardPopup>& type);

  // Shows the popup for a prize of the log-in reply.
  static void Offer(const Gift& gift);

  void Claim();

  void OnEnable() override;

 private:
  Ref<Text> titleTxt, amountTxt;
  Ref<Image> cashIcon, goldIcon;
  Gift gift;
  Objects::Hediye hediye;
  std::string rank_prefix = "{player_rank}";
};

}  // namespace Korvan
