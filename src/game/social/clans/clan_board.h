#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "game/backend/requests/frame.h"
#include "game/social/hediye.h"

namespace Korvan {

class AssetLoader;
class GridLayoutSizeFitterComponent;
class Image;
class Sprite;
class Text;
struct Clan;

// One clan on the board: position or medal, emblem, name and the week's experience.
class ClanLeaderboardItem : public Component {
 public:
  static void Describe(Type<ClanLeaderboardItem>& type);

  void SetDatas(int poss, const Shared<Sprite>& clanIcon, const std::vector<float>& color,
                const std::string& clanName, const std::string& expCount);

 private:
  Ref<Text> poss, clanName, expCount;
  Ref<Image> clanIcon, medal;
  std::string gold, silver, bronze;
};

// The clans of the week in the server's order, two rows a frame.
class ClanLeaderboardManager : public Component {
 public:
  static constexpr char kPool[] = "ClanBoardRow";

  static void Describe(Type<ClanLeaderboardManager>& type);

  void ClanLeaderboardUpdater();
  void OnEnable() override { ClanLeaderboardUpdater(); }

 private:
  Routine CreatePanelsSlowly(std::vector<Clan> clans);
  void SetWaiting(bool waiting);

  Ref<GridLayoutSizeFitterComponent> list;
  Running listing;
};

// The weekly prize of the player's clan, offered at log-in and given once the server confirms the claim.
class ClanLeaderboardRewardPopup : public Component {
 public:
  static void Describe(Type<ClanLeaderboardRewardPopup>& type);

  // Fills the popup with the prize and shows it.
  static void Offer(const Gift& prize);

  void Claim();
  void OnEnable() override;

  Gift gift;

 private:
  Ref<Text> amountTxt;
  Ref<Object> cashIcon, goldIcon;
  Objects::Hediye hediye;
  bool claiming = false;
};

}  // namespace Korvan
