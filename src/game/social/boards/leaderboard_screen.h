#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace Korvan {

class Button;
class GridLayoutSizeFitterComponent;
class Image;
class Text;
struct LastWeekWinnerModel;
struct LeaderBoardItemModel;

// A row of the leaderboard screen.
class LeaderBoardItem : public Component {
 public:
  static void Describe(Type<LeaderBoardItem>& type);

  void SetDatas(const std::string& position, const std::string& icon, const std::string& name,
                const std::string& score);

 private:
  Ref<Text> poss, nickName, expCount;
  Ref<Image> profileIcon;
};

// This week's board and the player's own standing, or last week's winners.
class LeaderboardManagers : public Component {
 public:
  static void Describe(Type<LeaderboardManagers>& type);

  void ShowThisWeekRankings();
  void ShowLastWeekWinners();

  void Wake() override;
  void OnEnable() override;

 private:
  void AskForStandings();
  Routine ShowRows(std::vector<LeaderBoardItemModel> rows);

  Ref<Button> thisWeekBtn, LastWeekBtn;
  Ref<Object> thisWeekObj, lastWeekObj;
  // Also the name of its row pool.
  std::string rowTemplate;
  Ref<GridLayoutSizeFitterComponent> kaydirmaliPanel;
  Ref<Text> youPos, thisWeekExp, youName;
  Ref<Image> youIcon;
  Running rows;
};

// Shows a prize: a car's picture, an amount of money or of gold.
class LeaderboardGiftItem : public Component {
 public:
  static void Describe(Type<LeaderboardGiftItem>& type);

  void CreateDatas(const std::string& type, const std::string& value);
  void CreateDatas(const std::string& type);

 private:
  void HideAll();

  Ref<Object> carObj, cashObj, goldObj;
  Ref<Image> carImg;
  Ref<Text> cashTxt, goldTxt;
  std::string Money = "Money", Gold = "Gold", Car = "Car";
};

// A row of last week's winners.
class LastLeaderboardItem : public Component {
 public:
  static void Describe(Type<LastLeaderboardItem>& type);

  void setDatas(const std::string& position, const std::string& name, const std::string& icon,
                const std::string& prizeType, const std::string& prizeValue);

 private:
  Ref<Text> possL, possR, nickName;
  Ref<Image> playerIcon;
  Ref<LeaderboardGiftItem> giftHandler;
};

class LastLeaderboardManagers : public Component {
 public:
  static void Describe(Type<LastLeaderboardManagers>& type);

  void LeaderboardLast100Update();

  void OnEnable() override { LeaderboardLast100Update(); }

 private:
  Routine ShowWinners(std::vector<LastWeekWinnerModel> winners);

  Ref<GridLayoutSizeFitterComponent> grid;
  // Also the name of its row pool.
  std::string rowTemplate;
  Running rows;
};

// The player's position, name and weekly score, in the texts "rank", "username" and "score" below it.
class OwnerLeaderboardData : public Component {
 public:
  static void Describe(Type<OwnerLeaderboardData>& type);

  void OnEnable() override;
};

// Keeps the player's details beside a position text, whatever its length.
class localRank : public Component {
 public:
  static void Describe(Type<localRank>& type);

  void Start() override;
  void Update() override;

 private:
  Ref<Text> rank;
  Ref<Object> userInf;
  float startX = 0;
};

}  // namespace Korvan
