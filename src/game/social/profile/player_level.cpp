/*
 * Turns stored experience into a level through a table of thresholds, then draws level, progress
 * and league. DoStuff copies the experience from Database, works out the level and calls
 * ReflectUI, which ends with RankScoreSet; it runs at Wake and whenever user data arrives. Level
 * and bar are drawn from the copies, so these must be set first.
 */
#include "game/social/profile/player_level.h"

#include <algorithm>

#include "engine/content/resources.h"
#include "engine/ui/ui.h"
#include "game/backend/data/database.h"
#include "game/backend/data/saved/progress.h"
#include "game/backend/player_manager.h"
#include "game/shell/language/translate.h"
#include "game/social/leagues.h"

namespace Korvan {
namespace {

constexpr Vec2 kFullBar{300, 10};

Shared<LevelTable> Levels() { return Resources::Require<LevelTable>("Profile/Levels"); }

}  // namespace

void LevelTable::Describe(Type<LevelTable>& type) { type.Field("expList", &LevelTable::expList); }

void LevelTable::AfterLoad() {
  // Finding no neighbours that are equal or falling proves the list strictly rising, which the
  // binary search in CalculateLevel relies on.
  const bool rising = std::ranges::adjacent_find(expList, std::greater_equal()) == expList.end();
  if (expList.size() != PlayerLevel::kMaxLevel - 1 || !rising)
    throw DataError("expList needs 49 rising values");
}

void PlayerLevel::Describe(Type<PlayerLevel>& type) {
  using Self = PlayerLevel;
  KORVAN_FIELD_LIST(type, progressbar, playerLevelText, playerNextLevel, rankedPanel, unrankedPanel,
                    rankScore, rankLabel, matchCount, leaugeIcon)
  type.Operation("DoStuff", &Self::DoStuff).Operation("GiveXP", &Self::GiveXP);
}

int PlayerLevel::CalculateLevel(int exp) {
  const Shared<LevelTable> levels = Levels();
  // The level is one more than the number of thresholds reached. With 100 and 250 as the first
  // two, 99 gives level 1, 100 gives level 2 and 250 gives level 3.
  return 1 + static_cast<int>(std::ranges::upper_bound(levels->expList, exp) - levels->expList.begin());
}

void PlayerLevel::Wake() {
  ClaimInstance();
  // The menu is already there when a load brings another device's experience.
  Managers::PlayerManager::UserDataReceived.Add(this, &PlayerLevel::DoStuff);
  DoStuff();
}

void PlayerLevel::DoStuff() {
  playerExp = Database::Xp;
  level = CalculateLevel(playerExp);
  // A stored 0 is left alone here, and a lower level doesn't pull the stored one down.
  if (Database::PrevLevel != 0 && level > Database::PrevLevel) Database::PrevLevel = level;
  ReflectUI();
}

void PlayerLevel::ReflectUI() {
  if (!playerLevelText || !playerNextLevel) return;
  playerLevelText->SetText(std::to_string(level));
  playerNextLevel->SetText(std::to_string(playerExp));
  progressbar->SetSizeDelta({Progress() * kFullBar.x, kFullBar.y});
  RankScoreSet();
}

float PlayerLevel::Progress() const {
  if (level == kMaxLevel) return 1;
  const Shared<LevelTable> levels = Levels();
  // With thresholds 100 and 250, level 2 runs from entry 0 to entry 1, so 175 experience fills
  // half the bar. Level 50 has returned already, as it has no entry to run to.
  const auto from = static_cast<float>(level > 1 ? levels->expList[level - 2] : 0);
  const auto to = static_cast<float>(levels->expList[level - 1]);
  // After GiveXP the level may lag behind the experience; the clamp then holds the bar at full.
  return Clamp01((static_cast<float>(playerExp) - from) / (to - from));
}

void PlayerLevel::RankScoreSet() {
  if (!rankedPanel) return;
  const bool placed = Database::PlayerPlacementDone != 0;
  rankedPanel->SetActive(placed);
  unrankedPanel->SetActive(!placed);
  if (!placed) return matchCount->SetText(fmt::format("{}/3", Database::PlayerRankedMatches));

  const LeaugeInfo& league = RankLeaugeInfos::Instance()->GetLeaugeInfo(Database::RankPoint);
  rankScore->SetText(std::to_string(Database::RankPoint));
  rankLabel->SetText(Tr(league.label));
  rankLabel->SetColor(league.color);
  leaugeIcon->SetSprite(league.icon);
}

void PlayerLevel::GiveXP(int count) {
  Database::Xp += count;
  Database::Save(true);
  playerExp = Database::Xp;
  ReflectUI();
}

}  // namespace Korvan
