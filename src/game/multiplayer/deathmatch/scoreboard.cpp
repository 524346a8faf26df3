/*
 * Turns the match's records into sorted entries and puts them in the two teams' rows.
 * playerScoreInfos sorts and copies the records, and FillRows hands the entries to each team's
 * rows in that order. Rows without an entry are cleared and hidden.
 */
#include "game/multiplayer/deathmatch/scoreboard.h"

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <utility>

#include "engine/core/number_format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/multiplayer/deathmatch/controller.h"

namespace Korvan {
namespace {

// The row moves on only when an entry of this team is placed, so the order of the entries is kept.
// With three rows and two matching entries the third row is closed; with four entries the last is
// dropped.
void FillTeam(const std::vector<Ref<DeathMatchScoreboardPlayerInfo>>& rows, int team,
              const std::vector<DMScoreboardPlayerInfo>& entries) {
  auto row = rows.begin();
  for (const DMScoreboardPlayerInfo& entry : entries) {
    if (entry.teamId == team && row != rows.end()) (*row++)->SetupData(entry);
  }
  for (; row != rows.end(); ++row) (*row)->ClearClose();
}

}  // namespace

void DeathMatchScoreboardPlayerInfo::Describe(Type<DeathMatchScoreboardPlayerInfo>& type) {
  using Self = DeathMatchScoreboardPlayerInfo;
  KORVAN_FIELD_LIST(type, bg, nicknameText, killCountText, deathCountText, redColor, blueColor, closeColor,
                    playerInfo)
}

void DeathMatchScoreboardPlayerInfo::SetupData(DMScoreboardPlayerInfo info) {
  playerInfo = std::move(info);
  SetupUI();
}

void DeathMatchScoreboardPlayerInfo::SetupUI() {
  bg->SetColor(playerInfo.teamId == DeathMatch::kRed ? redColor : blueColor);
  // A nickname is the player's own text, so it is escaped before the label gets it.
  nicknameText->SetText(Text::Escape(playerInfo.nickname));
  killCountText->SetText(ToText(playerInfo.killCount));
  deathCountText->SetText(ToText(playerInfo.deathCount));
  Self().SetActive(true);
}

// The order matters: SetupData paints a team colour and switches the row on, so the closed colour
// and the hiding must come after it.
void DeathMatchScoreboardPlayerInfo::ClearClose() {
  SetupData({});
  bg->SetColor(closeColor);
  Self().SetActive(false);
}

void DeathMatchTable::Describe(Type<DeathMatchTable>& type) {
  using Self = DeathMatchTable;
  KORVAN_FIELD_LIST(type, redTeamScoreObjs, blueTeamScoreObjs)
}

std::vector<DMScoreboardPlayerInfo> DeathMatchTable::playerScoreInfos() {
  // Ties go by actor, because each client has got its records in another order.
  std::vector<const DeathMatchPlayerInfo*> records;
  for (const auto& [actor, record] : DeathMatchController::Instance()->playerDatas)
    records.push_back(&record);
  std::ranges::sort(records, {}, [](const auto* it) {
    // Kills are negated to sort from high to low while the rest sorts from low to high: 5 kills
    // with 1 death, then 5 with 2, then 3 with 0. The wider type is there because negating the
    // lowest int would overflow.
    return std::tuple(-std::int64_t{it->killCount}, it->dieCount, it->actorId);
  });

  std::vector<DMScoreboardPlayerInfo> entries;
  entries.reserve(records.size());
  for (const auto* it : records) entries.push_back({it->killCount, it->dieCount, it->teamId, it->username});
  return entries;
}

void DeathMatchTable::FillRows(const std::vector<DMScoreboardPlayerInfo>& entries) {
  FillTeam(redTeamScoreObjs, DeathMatch::kRed, entries);
  FillTeam(blueTeamScoreObjs, DeathMatch::kBlue, entries);
}

}  // namespace Korvan
