/*
 * Stores copies of a player's data in the backups table. The topic handlers check the size or
 * shape of what was sent and pass it to KeepBackup, which inserts it and then trims that player's
 * older copies of the same kind.
 */
#include <climits>

#include "server/topics/topics.h"

// Copies that whoever runs the server can help a player back from. The server never reads them.
namespace Korvan::Server {
namespace {

constexpr int kBackupsOfAKind = 5;

Json KeepGameData(Request& request, std::string_view kind) {
  KeepBackup(request, kind, request.Text("game_data", kMaxGameDataBytes));
  return Success();
}

Json DataBackup(Request& request) { return KeepGameData(request, "backup"); }
Json ResetDatabase(Request& request) { return KeepGameData(request, "device wipe"); }

Json DailyRewardsReset(Request& request) {
  const Json& days = request.record["completed_daily_reward_days"];
  if (!days.IsList() || days.Dump().size() > 4096) throw DataError("the days are not a short list");
  KeepBackup(request, "daily rewards",
             Json::Map{{"days", days}, {"today", request.Int("today_number", 0, INT_MAX)}});
  return Success();
}

}  // namespace

void KeepBackup(Request& request, std::string_view kind, const Json& data) {
  const std::string& idnumber = request.session.idnumber;
  request.store.Change("INSERT INTO backups (idnumber, kind, data) VALUES (?, ?, ?)", {idnumber, kind, data});
  // OFFSET skips the newest five and LIMIT -1 takes all the rest, so a sixth copy pushes out the
  // oldest one. Copies of other kinds don't count towards the five.
  request.store.Change(
      "DELETE FROM backups WHERE id IN "
      "(SELECT id FROM backups WHERE idnumber = ? AND kind = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
      {idnumber, kind, kBackupsOfAKind});
}

Routes BackupRoutes() {
  return {
      {"DATA_BACKUP", {Access::Player, DataBackup}},
      {"RESET_DATABASE", {Access::Player, ResetDatabase}},
      {"DAILY_REWARDS_RESET", {Access::Player, DailyRewardsReset}},
  };
}

}  // namespace Korvan::Server
