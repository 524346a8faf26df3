#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/date_time.h"
#include "engine/core/describe.h"
#include "engine/core/math.h"

namespace Korvan {

class GridLayoutSizeFitterComponent;
class Image;
class Template;
class Text;
struct GetMyPositionResponse;
struct LeaderBoardItemModel;

enum class LeaderboardType { thisWeek, lastWeek };
KORVAN_ENUM(LeaderboardType, thisWeek, lastWeek)

// What is left of the week, which ends on Monday at 00:00 UTC.
struct WeeklyCountdown {
  static WeeklyCountdown Until(DateTime utcNow);

  int days = 0, hours = 0, minutes = 0, seconds = 0;
};

// A board row's background, which alternates down the list.
class LeaderboardReferences : public Component {
 public:
  static void Describe(Type<LeaderboardReferences>& type);

  Ref<Image> backgroundImage;
  Color defaultColor, backgroundColor;
};

// The weekly board of the multiplayer panel: its rows in the server's order, the player's own row and the
// countdown to the next week.
class LeaderboardHandler : public Component {
 public:
  static void Describe(Type<LeaderboardHandler>& type);

  void LeaderboardUpdater();

  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine ShowRows(std::vector<LeaderBoardItemModel> rows);
  void ShowOwnRow(const GetMyPositionResponse& reply);
  void UpdateCountdown();

  LeaderboardType weekType = LeaderboardType::thisWeek;
  Shared<Template> leaderboardItem;
  Ref<Object> OwnerLeaderBoardItem;
  Ref<GridLayoutSizeFitterComponent> kaydirmaliPanel;
  Ref<Text> DayCount, HourCount, MinuteCount, SecondCount, allTimeXp, ThisWeekXp;
  Color color1 = Color::Bytes(205, 249, 0, 75);
  Running rows;
};

namespace Boards {

// The parts of a board row that are found by name: "Rank", "username", "userIcon", "score" and the
// subscriber badge, the first child of "profil/gc".
void FillRow(Object& row, const std::string& rank, const std::string& username, const std::string& icon,
             const std::string& score, bool subscribed);
// The text of the shallowest descendant of that name, if it has one.
void SetTextOf(Object& root, std::string_view name, const std::string& value);
// The waiting state of the list that holds `rows`.
void SetWaiting(const Ref<GridLayoutSizeFitterComponent>& rows, bool waiting);
// "1234567" as "1.234.567"; a text that is no number stays as it is.
std::string GroupedGerman(const std::string& number);

}  // namespace Boards
}  // namespace Korvan
