#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace Korvan {

class Image;
class Text;

struct DMScoreboardPlayerInfo {
  int killCount = 0, deathCount = 0;
  int teamId = 1;
  std::string nickname = "Player";

  KORVAN_FIELDS(killCount, deathCount, teamId, nickname)
};

// A row of the scoreboard or of the results.
class DeathMatchScoreboardPlayerInfo : public Component {
 public:
  static void Describe(Type<DeathMatchScoreboardPlayerInfo>& type);

  void SetupData(DMScoreboardPlayerInfo info);
  void ClearClose();

 private:
  void SetupUI();

  Ref<Image> bg;
  Ref<Text> nicknameText, killCountText, deathCountText;
  Color redColor, blueColor, closeColor;
  DMScoreboardPlayerInfo playerInfo;
};

// A component with both teams' rows.
class DeathMatchTable : public Component {
 public:
  static void Describe(Type<DeathMatchTable>& type);
  // By kills, then by the fewest deaths.
  static std::vector<DMScoreboardPlayerInfo> playerScoreInfos();

 protected:
  // Closes the rows that are left over. A player without a team has no row.
  void FillRows(const std::vector<DMScoreboardPlayerInfo>& entries);

 private:
  std::vector<Ref<DeathMatchScoreboardPlayerInfo>> redTeamScoreObjs, blueTeamScoreObjs;
};

}  // namespace Korvan
