/*
 * Fills the ranked screen with the player's league, record and standings, and times a search. Show
 * reveals the content only when the socket is connected and verified and the server confirms the
 * session; otherwise it turns on the login panel. The standings arrive in a reply of their own,
 * which may come before or after their tab is opened: leagueRanking keeps the players and shownTab
 * tells whether to draw them at once. RankSearchTimer works independently of the rest.
 */
#include "game/social/ranked/ranked_screen.h"

#include "engine/content/template.h"
#include "engine/render/texture.h"
#include "engine/ui/ui.h"
#include "game/backend/data/external_database.h"
#include "game/backend/data/saved/identity.h"
#include "game/backend/data/saved/progress.h"
#include "game/backend/data/saved/standing.h"
#include "game/backend/requests/session.h"
#include "game/backend/session/socket_manager.h"
#include "game/shell/assets/resource_handler.h"
#include "game/shell/language/translate.h"
#include "game/shell/widgets/grid_layout_size_fitter.h"
#include "game/social/boards/weekly_board.h"
#include "game/social/leagues.h"
#include "game/social/profile/profile_view.h"

namespace Korvan {
namespace {

constexpr std::size_t kShownMatches = 10;
constexpr Vec3 kLoneLeaguePlace{0, -3, 0};

std::string ScoreRange(const LeaugeInfo& league) {
  // Equal bounds mark a league with no upper end: 3000 and 3000 give "3000+", while 100 and 199
  // give "100-199".
  return league.minScore == league.maxScore ? fmt::format("{}+", league.minScore)
                                            : fmt::format("{}-{}", league.minScore, league.maxScore);
}

}  // namespace

void RankPanelChanges::Describe(Type<RankPanelChanges>& type) {
  type.Field("panel", &RankPanelChanges::panel)
      .Field("button", &RankPanelChanges::button)
      .Field("text", &RankPanelChanges::text);
}

void RankLeaugeIteam::Describe(Type<RankLeaugeIteam>& type) {
  using Self = RankLeaugeIteam;
  KORVAN_FIELD_LIST(type, profilIcon, clanIcon, trophyCup, username, clanName, winCount, loseCount, rankScore)
}

void RankLeaugeIteam::Initialize(const RankLeaugeOtherPlayer& player) {
  username->SetText(Text::Escape(player.username));
  ShowPlayerIcon(*profilIcon, player.icon);
  clanName->SetText(Text::Escape(player.clan_name));
  if (const auto emblem = ResourceHandler::Get<Sprite>(RT::ClanIcons, std::to_string(player.clan_icon)))
    clanIcon->SetSprite(emblem);
  const auto& tint = player.clan_color;
  // Channels come as 0 to 255 and are scaled to 0 to 1, so 51 becomes 0.2. With fewer than three
  // of them the emblem keeps the colour it has in the row template.
  if (tint.size() >= 3) {
    const auto channel = [](float byte) { return Clamp01(byte / 255); };
    clanIcon->SetColor({channel(tint[0]), channel(tint[1]), channel(tint[2]), 1});
  }
  winCount->SetText(std::to_string(player.win_count));
  loseCount->SetText(std::to_string(player.lose_count));
  rankScore->SetText(std::to_string(player.ranked_points));
  const Color league = RankLeaugeInfos::Instance()->GetLeaugeInfo(player.ranked_points).color;
  rankScore->SetColor(league);
  trophyCup->SetColor(league);
}

void RankSystemUI::Describe(Type<RankSystemUI>& type) {
  using Self = RankSystemUI;
  KORVAN_FIELD_LIST(type, profileIcon, leaugeIcon, playerName, rankScore, rankLabel, unrankedCount, winSp,
                    loseSp, rankedLeaugeObj, unRankedLeaugeObj, lastMatchImages, panels, selectedTextColor,
                    normalTextColor, selectedBgColor, normalBgColor, winRate, winCount, loseCount, totalMatch,
                    currentLeauge, nextLeauge, currentTrophy, nextTrophy, currentLeaugeScore, nextLeaugeScore,
                    currentLeaugeInfoObj, nextLeaugeInfoObj, rowTemplate, grid, loginPanel, canvas, content)
  type.Operation("Show", &Self::Show).Operation("ChangePanel", &Self::ChangePanel);
}

void RankSystemUI::Show() {
  if (!KVSocketManager::AlreadyConnected || !KVSocketManager::Verified) {
    loginPanel->SetActive(true);
    return;
  }
  API::EmitCheckSession().Then(this, [this](const Response& reply) {
    if (!reply.Success()) {
      loginPanel->SetActive(true);
      return;
    }
    loginPanel->SetActive(false);
    ShowProfile();
    ShowStatistics();
    ShowLeagues();
    // The content is revealed after the stored values are filled in; match results and standings
    // follow with their own replies.
    canvas->SetActive(false);
    content->SetActive(true);
  });
}

void RankSystemUI::ShowProfile() {
  playerName->SetText(Text::Escape(Database::Username.Get()));
  ShowPlayerIcon(*profileIcon, Database::CurrentIcon);
  const bool placed = Database::PlayerPlacementDone != 0;
  rankedLeaugeObj->SetActive(placed);
  unRankedLeaugeObj->SetActive(!placed);
  if (placed) {
    const LeaugeInfo& league = RankLeaugeInfos::Instance()->GetLeaugeInfo(Database::RankPoint);
    rankScore->SetText(std::to_string(Database::RankPoint.Get()));
    rankLabel->SetText(Tr(league.label));
    rankLabel->SetColor(league.color);
    leaugeIcon->SetSprite(league.icon);
  } else {
    unrankedCount->SetText(fmt::format("{}/3", Database::PlayerRankedMatches.Get()));
  }

  API::EmitGetLastMatches().Then(this, [this](const GetLastMatchesResponse& reply) {
    if (!reply.Success()) return;
    // The smallest limit keeps the index inside both lists: with 7 matches and 10 images, 7 are
    // set and the last 3 keep their sprite.
    const std::size_t shown = std::min({reply.last_10_matches.size(), lastMatchImages.size(), kShownMatches});
    for (std::size_t i = 0; i < shown; ++i) {
      const bool won = reply.last_10_matches[i].winner_id == Database::IdNumber.Get();
      lastMatchImages[i]->SetSprite(won ? winSp : loseSp);
    }
  });
}

void RankSystemUI::ShowStatistics() {
  const int wins = ExternalDatabase::winCount, losses = ExternalDatabase::loseCount;
  const int total = wins + losses;
  winCount->SetText(std::to_string(wins));
  loseCount->SetText(std::to_string(losses));
  totalMatch->SetText(std::to_string(total));
  // Whole-number division drops the fraction, so 2 wins in 3 matches give 66. The test for 0
  // avoids dividing by zero before the first match.
  winRate->SetText(std::to_string(total == 0 ? 0 : wins * 100 / total));
}

void RankSystemUI::ShowLeagues() {
  const int score = Database::RankPoint;
  const auto& leagues = *RankLeaugeInfos::Instance();
  const LeaugeInfo& current = leagues.GetLeaugeInfo(score);
  const LeaugeInfo& next = leagues.GetNextLeaugeInfo(score);
  currentLeauge->SetSprite(current.icon);
  nextLeauge->SetSprite(next.icon);
  currentTrophy->SetColor(current.color);
  nextTrophy->SetColor(next.color);
  currentLeaugeScore->SetText(ScoreRange(current));
  nextLeaugeScore->SetText(ScoreRange(next));
  // Diamond is treated as the last league: the box for the next one is hidden and the current one
  // moves to the lone place.
  if (RankLeaugeInfos::GetLeauge(score) == Leauge::Diamond) {
    nextLeaugeInfoObj->SetActive(false);
    currentLeaugeInfoObj->SetLocalPosition(kLoneLeaguePlace);
  }

  // The waiting state lasts until ListPlayers ends it, so a reply without success doesn't clear
  // it.
  Boards::SetWaiting(grid, true);
  API::EmitGetLeaugePlayer().Then(this, [this](const GetLeaugePlayersResponse& reply) {
    if (!reply.Success()) return;
    leagueRanking = reply.players_close_to_me;
    // A reply redraws the standings that are shown, whether or not their number changed.
    if (shownTab == RankPanelType::rankedleauge) ListStandings();
  });
}

void RankSystemUI::ChangePanel(int tab) {
  shownTab = static_cast<RankPanelType>(tab);
  // Every entry is updated, not just the chosen one, so that the previous tab loses its panel and
  // its colours. Panel, button and text may each be unset.
  for (const auto& [type, changes] : panels) {
    const bool chosen = type == shownTab;
    if (changes.panel) changes.panel->SetActive(chosen);
    if (const auto image = changes.button ? changes.button->Get<Image>() : Ref<Image>())
      image->SetColor(chosen ? selectedBgColor : normalBgColor);
    if (changes.text) changes.text->SetColor(chosen ? selectedTextColor : normalTextColor);
  }
  if (shownTab == RankPanelType::rankedleauge) ListStandings();
}

void RankSystemUI::ListStandings() {
  // Before the first reply the list keeps waiting; the reply draws it.
  if (!leagueRanking) return;
  // Two listings at once would mix their rows in the grid, so an earlier one is stopped first,
  // even halfway through.
  listing.Stop();
  listing = Run(ListPlayers(*leagueRanking));
}

// The players are taken by value because the routine pauses between rows, and a new reply may
// replace leagueRanking meanwhile. One row is made per frame, so 30 players are spread over 30
// frames.
Routine RankSystemUI::ListPlayers(std::vector<RankLeaugeOtherPlayer> players) {
  Boards::SetWaiting(grid, false);
  grid->Clean(true, "");
  for (const RankLeaugeOtherPlayer& player : players) {
    co_await EndOfFrame();
    const Ref<Object> row = Instantiate(rowTemplate, grid->Self());
    grid->Add(row);
    row->Get<RankLeaugeIteam>()->Initialize(player);
  }
}

void RankSearchTimer::Describe(Type<RankSearchTimer>& type) {
  using Self = RankSearchTimer;
  KORVAN_FIELD_LIST(type, timeText)
}

std::string RankSearchTimer::Elapsed(TimeSpan span) {
  // A clock set back during the search can give a negative span; only its length counts, so minus
  // 75 seconds also reads 01:15.
  const TimeSpan length{span.ticks < 0 ? -span.ticks : span.ticks};
  return fmt::format("{:02}:{:02}", length.Minutes(), length.Seconds());
}

void RankSearchTimer::OnEnable() {
  // The time shown is the distance from this moment, not a count of calls, so late calls don't add
  // up to an error. Each enabling starts again from zero.
  startTime = DateTime::UtcNow();
  Every(0.5f, 0.3f, [this] { timeText->SetText(Elapsed(DateTime::UtcNow() - startTime)); }, "Elapsed");
}

void RankSearchTimer::OnDisable() {
  // The name must match the one given to Every. The text is reset so that the next search doesn't
  // open with the old time.
  CancelCalls("Elapsed");
  timeText->SetText("00:00");
}

}  // namespace Korvan
