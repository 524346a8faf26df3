#include "game/multiplayer/deathmatch/scoreboard.h"

#include <algorithm>
#include <utility>

#include "engine/core/number_format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/multiplayer/deathmatch/controller.h"

namespace Korvan {
namespace {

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
  nicknameText->SetText(Text::Escape(playerInfo.nickname));
  killCountText->SetText(ToText(playerInfo.killCount));
  deathCountText->SetText(ToText(playerInfo.deathCount));
  Self().SetActive(true);
}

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
  // Each client has its records in another order; the room's is the same everywhere.
  std::vector<DMScoreboardPlayerInfo> entries;
  for (const Rooms::Player& player : Rooms::Players()) {
    if (const auto* record = DeathMatchController::Instance()->playerDatas.Find(player.actor)) {
      entries.push_back({record->killCount, record->dieCount, record->teamId, record->username});
    }
  }
  std::ranges::stable_sort(entries, [](const auto& a, const auto& b) {
    return a.killCount != b.killCount ? a.killCount > b.killCount : a.deathCount < b.deathCount;
  });
  return entries;
}

void DeathMatchTable::FillRows(const std::vector<DMScoreboardPlayerInfo>& entries) {
  FillTeam(redTeamScoreObjs, DeathMatch::kRed, entries);
  FillTeam(blueTeamScoreObjs, DeathMatch::kBlue, entries);
}

}  // namespace Korvan
