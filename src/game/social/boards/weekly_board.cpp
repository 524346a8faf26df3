/*
 * Fills a scrolling weekly ranking, the player's own row and a countdown to Monday 00:00 UTC.
 * LeaderboardUpdater sends two independent requests: one reply feeds the ShowRows routine, which
 * adds rows one at a time, and the other feeds ShowOwnRow. Both kinds of row go through
 * Boards::FillRow, which looks the parts up by name and skips those it does not find. The
 * countdown runs apart from the requests, between OnEnable and OnDisable.
 */
#include "game/social/boards/weekly_board.h"

#include "engine/content/template.h"
#include "engine/core/number_format.h"
#include "engine/ui/ui.h"
#include "game/backend/data/saved/identity.h"
#include "game/backend/data/saved/progress.h"
#include "game/backend/data/saved/standing.h"
#include "game/backend/requests/leaderboards.h"
#include "game/shell/widgets/grid_layout_size_fitter.h"
#include "game/social/profile/profile_view.h"

namespace Korvan {
namespace {

// Rewrites a number only when it shows another one.
void ShowNumber(const Ref<Text>& text, int value, bool twoDigits) {
  if (!text) return;
  // Compared as numbers, so a shown "05" already counts as 5 and is left alone.
  if (ParseInt(text->GetText()) == value) return;
  text->SetText(twoDigits ? fmt::format("{:02}", value) : std::to_string(value));
}

}  // namespace

// Counts whole days after today, then the rest of today. Wednesday 10:15:30 is weekday 3 and gives
// 4 days, 13 hours, 44 minutes and 30 seconds.
WeeklyCountdown WeeklyCountdown::Until(DateTime utcNow) {
  const DateTime::Parts now = utcNow.Split();
  // Day 1 of year 1 was a Monday.
  const int weekday = static_cast<int>(utcNow.ticks / TimeSpan::kTicksPerDay % 7) + 1;
  WeeklyCountdown left{7 - weekday, 23 - now.hour, 59 - now.minute, 60 - now.second};
  // On a full minute the subtraction yields 60 seconds, which is carried upwards. Monday 00:00:00
  // starts as 6 days 23:59:60 and ends as 7 days 00:00:00.
  if (now.second == 0) {
    left.seconds = 0;
    ++left.minutes;
  }
  if (left.minutes == 60) {
    left.minutes = 0;
    ++left.hours;
  }
  if (left.hours == 24) {
    left.hours = 0;
    ++left.days;
  }
  return left;
}

void LeaderboardReferences::Describe(Type<LeaderboardReferences>& type) {
  using Self = LeaderboardReferences;
  KORVAN_FIELD_LIST(type, backgroundImage, defaultColor, backgroundColor)
}

void LeaderboardHandler::Describe(Type<LeaderboardHandler>& type) {
  using Self = LeaderboardHandler;
  KORVAN_FIELD_LIST(type, weekType, leaderboardItem, OwnerLeaderBoardItem, DayCount, HourCount, MinuteCount,
                    SecondCount, allTimeXp, ThisWeekXp, color1)
  type.Field("kaydırmalıPanel", &Self::kaydirmaliPanel);
  type.Operation("LeaderboardUpdater", &Self::LeaderboardUpdater);
}

void LeaderboardHandler::OnEnable() {
  if (weekType == LeaderboardType::thisWeek) Every(0.1f, 1, [this] { UpdateCountdown(); }, "Countdown");
}

// The name has to match the one given to Every in OnEnable, or the countdown would not be
// cancelled.
void LeaderboardHandler::OnDisable() { CancelCalls("Countdown"); }

void LeaderboardHandler::UpdateCountdown() {
  const WeeklyCountdown left = WeeklyCountdown::Until(DateTime::UtcNow());
  ShowNumber(DayCount, left.days, false);
  ShowNumber(HourCount, left.hours, true);
  ShowNumber(MinuteCount, left.minutes, true);
  ShowNumber(SecondCount, left.seconds, true);
}

void LeaderboardHandler::LeaderboardUpdater() {
  Boards::SetWaiting(kaydirmaliPanel, true);
  API::EmitGetLederboard().Then(this, [this](const GetLeaderboardResponse& reply) {
    // Comes before the success check, so that a failed reply also ends the waiting state.
    Boards::SetWaiting(kaydirmaliPanel, false);
    if (!reply.Success()) return;
    // Rows of an older reply would mix with the new ones.
    rows.Stop();
    rows = RunTask(ShowRows(reply.leaderboard));
  });
  API::EmitGetMyPosition().Then(this, [this](const GetMyPositionResponse& reply) { ShowOwnRow(reply); });
}

// Takes the rows by value: the routine is suspended between rows and needs its own copy, because
// the reply may be gone by then.
Routine LeaderboardHandler::ShowRows(std::vector<LeaderBoardItemModel> rows) {
  kaydirmaliPanel->Clean(true, "");
  int k = 0;
  for (const LeaderBoardItemModel& entry : rows) {
    // The first six rows follow each other after 0.1 seconds, later ones after 0.5.
    co_await Seconds(k <= 5 ? 0.1 : 0.5);
    // Caught per row, so one bad entry does not end the list. If it fails before k is raised, the
    // next entry takes its rank.
    try {
      const Ref<Object> row = Instantiate(leaderboardItem, kaydirmaliPanel->Self());
      const auto references = row->Get<LeaderboardReferences>();
      if (const auto image = row->Get<Image>(); image && entry.userid == Database::UserId.Get())
        image->SetColor(color1);
      Boards::FillRow(*row, fmt::format("#{}", k + 1), entry.username, entry.icon,
                      Boards::GroupedGerman(entry.puan), entry.issub);
      kaydirmaliPanel->Add(row);
      ++k;
      // k has been raised by now: the first row has k = 1 and gets defaultColor, the second gets
      // backgroundColor.
      if (references)
        references->backgroundImage->SetColor(k % 2 ? references->defaultColor : references->backgroundColor);
    } catch (const std::exception& error) {
      Log::Error("A board row could not be shown: {}", error.what());
    }
  }
}

void LeaderboardHandler::ShowOwnRow(const GetMyPositionResponse& reply) {
  if (allTimeXp) allTimeXp->SetText(std::to_string(Database::Xp.Get()));
  // Stands until a successful reply brings the real points, and stays if the request fails.
  if (ThisWeekXp) ThisWeekXp->SetText("0");
  if (!reply.Success() || !OwnerLeaderBoardItem) return;
  Boards::FillRow(*OwnerLeaderBoardItem, "#" + FormatNumber(reply.pos, "N0", kGerman), Database::Username,
                  Database::CurrentIcon, std::to_string(reply.points), Database::Subscription);
  if (ThisWeekXp) ThisWeekXp->SetText(std::to_string(reply.points));
}

namespace Boards {

void SetTextOf(Object& root, std::string_view name, const std::string& value) {
  if (const auto found = root.FindDescendant(name)) {
    if (const auto text = found->Get<Text>()) text->SetText(value);
  }
}

void SetWaiting(const Ref<GridLayoutSizeFitterComponent>& rows, bool waiting) {
  if (!rows) return;
  if (const auto states = rows->Self().GetInParents<ListStates>(Include::Inactive))
    states->SetWaiting(waiting);
}

void FillRow(Object& row, const std::string& rank, const std::string& username, const std::string& icon,
             const std::string& score, bool subscribed) {
  SetTextOf(row, "Rank", rank);
  SetTextOf(row, "username", Text::Escape(username));
  SetTextOf(row, "score", score);
  if (const auto picture = row.FindDescendant("userIcon")) {
    if (const auto image = picture->Get<Image>()) ShowPlayerIcon(*image, icon);
  }
  // Set both ways, since a row that is filled again may still show an earlier state.
  if (const auto badges = row.FindChild("profil/gc"); badges && badges->ChildCount() > 0)
    badges->Child(0)->SetActive(subscribed);
}

std::string GroupedGerman(const std::string& number) {
  const auto value = ParseLong(number);
  return value ? FormatNumber(static_cast<double>(*value), "N0", kGerman) : number;
}

}  // namespace Boards
}  // namespace Korvan
