/*
 * Declares the components of the ranked screen: the tabbed screen, the row for one nearby player,
 * and a search timer that has no member in common with them. Screen and row meet in
 * RankLeaugeOtherPlayer, which the screen holds as a vector and a row takes one at a time.
 * RankPanelType links the tabs to their panels, as the key of the dictionary and the type of the
 * shown tab.
 */
#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/date_time.h"
#include "engine/core/math.h"
#include "game/backend/requests/leaderboards.h"
#include "game/shell/serialized_dictionary.h"

namespace Korvan {

class GridLayoutSizeFitterComponent;
class Image;
class Sprite;
class Template;
class Text;

// ChangePanel takes a plain int while the panels are keyed by this enum, whose values run profile
// 0, rankedleauge 1, lastmatch 2, so reordering them changes what a stored or passed number means.
enum class RankPanelType { profile, rankedleauge, lastmatch };
KORVAN_ENUM(RankPanelType, profile, rankedleauge, lastmatch)

struct RankPanelChanges {
  static void Describe(Type<RankPanelChanges>& type);

  Ref<Object> panel, button;
  Ref<Text> text;
};

using RankPanelBottomButtons = SerializedDictionary<RankPanelType, RankPanelChanges>;

// A player near one's ranked score.
class RankLeaugeIteam : public Component {
 public:
  static void Describe(Type<RankLeaugeIteam>& type);

  void Initialize(const RankLeaugeOtherPlayer& player);

 private:
  Ref<Image> profilIcon, clanIcon, trophyCup;
  Ref<Text> username, clanName, winCount, loseCount, rankScore;
};

// The ranked screen: the player's league and last ten results, the statistics, and the players close by.
class RankSystemUI : public Component {
 public:
  static void Describe(Type<RankSystemUI>& type);

  void Show();
  void ChangePanel(int tab);

 private:
  void ShowProfile();
  void ShowStatistics();
  void ShowLeagues();
  void ListStandings();
  // Takes the vector by value so that the routine owns its players: a reference could dangle once
  // the routine has been suspended and its caller has returned.
  Routine ListPlayers(std::vector<RankLeaugeOtherPlayer> players);

  Ref<Image> profileIcon, leaugeIcon;
  Ref<Text> playerName, rankScore, rankLabel, unrankedCount;
  Shared<Sprite> winSp, loseSp;
  Ref<Object> rankedLeaugeObj, unRankedLeaugeObj;
  std::vector<Ref<Image>> lastMatchImages;
  RankPanelBottomButtons panels;
  Color selectedTextColor, normalTextColor, selectedBgColor, normalBgColor;
  Ref<Text> winRate, winCount, loseCount, totalMatch;
  Ref<Image> currentLeauge, nextLeauge, currentTrophy, nextTrophy;
  Ref<Text> currentLeaugeScore, nextLeaugeScore;
  Ref<Object> currentLeaugeInfoObj, nextLeaugeInfoObj;
  Shared<Template> rowTemplate;
  Ref<GridLayoutSizeFitterComponent> grid;
  Ref<Object> loginPanel, canvas, content;
  // Being optional, it can tell "no ranking held" from a ranking that is held but has no players.
  std::optional<std::vector<RankLeaugeOtherPlayer>> leagueRanking;
  RankPanelType shownTab = RankPanelType::profile;
  Running listing;
};

// How long a ranked search has run, as minutes and seconds.
class RankSearchTimer : public Component {
 public:
  static void Describe(Type<RankSearchTimer>& type);

  static std::string Elapsed(TimeSpan span);

  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<Text> timeText;
  DateTime startTime;
};

}  // namespace Korvan
