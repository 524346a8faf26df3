/*
 * Fills the leaderboard screen from two server requests, one for the boards and one for the
 * player's own standing. The board reply carries both this week's entries and last week's winners,
 * and each manager takes its half. Rows are drawn from a pool by a routine that adds one per
 * frame, and a new reply stops the routine before it starts another. The small components at the
 * end show the player's own position and keep the details beside it aligned.
 */
#include "game/social/boards/leaderboard_screen.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/render/texture.h"
#include "engine/ui/ui.h"
#include "game/backend/data/saved/identity.h"
#include "game/backend/data/saved/standing.h"
#include "game/backend/requests/leaderboards.h"
#include "game/shell/assets/resource_handler.h"
#include "game/shell/widgets/grid_layout_size_fitter.h"
#include "game/social/boards/weekly_board.h"
#include "game/social/profile/profile_view.h"

namespace Korvan {
namespace {

using Boards::SetTextOf;
using Boards::SetWaiting;

constexpr float kCharacterWidth = 7;

}  // namespace

void LeaderBoardItem::Describe(Type<LeaderBoardItem>& type) {
  using Self = LeaderBoardItem;
  KORVAN_FIELD_LIST(type, poss, nickName, expCount, profileIcon)
}

void LeaderBoardItem::SetDatas(const std::string& position, const std::string& icon, const std::string& name,
                               const std::string& score) {
  poss->SetText(position);
  // Names and scores arrive as text from outside, so they are escaped to keep any mark-up in them
  // from being applied. The position is built from a number and needs none.
  nickName->SetText(Text::Escape(name));
  expCount->SetText(Text::Escape(score));
  if (profileIcon) ShowPlayerIcon(*profileIcon, icon);
}

void LeaderboardManagers::Describe(Type<LeaderboardManagers>& type) {
  using Self = LeaderboardManagers;
  // The scrolling panel is described apart from this list because its described name is spelled
  // differently from the member.
  KORVAN_FIELD_LIST(type, thisWeekBtn, LastWeekBtn, thisWeekObj, lastWeekObj, rowTemplate, youPos,
                    thisWeekExp, youName, youIcon)
  type.Field("kaydırmalıPanel", &Self::kaydirmaliPanel);
  type.Operation("ShowThisWeekRankings", &Self::ShowThisWeekRankings)
      .Operation("ShowLastWeekWinners", &Self::ShowLastWeekWinners);
}

void LeaderboardManagers::Wake() {
  // Both buttons are needed: if one is missing, neither is connected. The operations described
  // above remain another way in.
  if (!thisWeekBtn || !LastWeekBtn) return;
  thisWeekBtn->onClick.Add(this, [this] { ShowThisWeekRankings(); });
  LastWeekBtn->onClick.Add(this, [this] { ShowLastWeekWinners(); });
}

void LeaderboardManagers::OnEnable() { AskForStandings(); }

void LeaderboardManagers::ShowThisWeekRankings() {
  thisWeekObj->SetActive(true);
  AskForStandings();
}

// The two replies may come in either order, and each fills its own part of the screen. If one
// fails, its part keeps what it showed before.
void LeaderboardManagers::AskForStandings() {
  SetWaiting(kaydirmaliPanel, true);
  API::EmitGetLederboard().Then(this, [this](const GetLeaderboardResponse& reply) {
    // Cleared before the check, or a failed request would leave the panel waiting for good.
    SetWaiting(kaydirmaliPanel, false);
    if (!reply.Success()) return;
    // Otherwise a routine still adding rows from an earlier reply would mix them with the new
    // ones.
    rows.Stop();
    rows = Run(ShowRows(reply.leaderboard));
  });
  API::EmitGetMyPosition().Then(this, [this](const GetMyPositionResponse& reply) {
    if (!reply.Success()) return;
    youPos->SetText(std::to_string(reply.pos));
    thisWeekExp->SetText(std::to_string(reply.points));
    // The reply is used only for position and points; the name and icon come from the data saved
    // on this client.
    youName->SetText(Text::Escape(Database::Username.Get()));
    ShowPlayerIcon(*youIcon, Database::CurrentIcon);
  });
}

void LeaderboardManagers::ShowLastWeekWinners() {
  // Ends the filling of this week's board, which is no longer the one asked for.
  rows.Stop();
  lastWeekObj->SetActive(true);
  // The winners' list may lie on an inactive child, which the search would otherwise pass over.
  if (const auto winners = lastWeekObj->GetInChildren<LastLeaderboardManagers>(Include::Inactive))
    winners->LeaderboardLast100Update();
}

// The entries are taken by value because the routine outlives the reply: it is suspended between
// frames, when a reference into the reply could already be dangling.
Routine LeaderboardManagers::ShowRows(std::vector<LeaderBoardItemModel> entries) {
  kaydirmaliPanel->Clean(true, rowTemplate);
  int k = 0;
  for (const LeaderBoardItemModel& entry : entries) {
    // One row per frame spreads the cost, so a hundred entries take about a hundred frames to
    // appear.
    co_await EndOfFrame();
    // The try stands inside the loop so that one bad entry is logged and the rest still appear.
    // The wait stays outside it.
    try {
      const Ref<Object> row = kaydirmaliPanel->AddFromPool(rowTemplate);
      if (!row) throw std::runtime_error("the row pool " + rowTemplate + " is missing");
      // Positions follow the order of the server's list and start at 1, since k starts at 0.
      row->Get<LeaderBoardItem>()->SetDatas(std::to_string(k + 1), entry.icon, entry.username, entry.puan);
      ++k;
    } catch (const std::exception& error) {
      Log::Error("A board row could not be shown: {}", error.what());
    }
  }
}

void LeaderboardGiftItem::Describe(Type<LeaderboardGiftItem>& type) {
  using Self = LeaderboardGiftItem;
  KORVAN_FIELD_LIST(type, carObj, cashObj, goldObj, carImg, cashTxt, goldTxt, Money, Gold, Car)
}

// A row from the pool may still show the prize of the winner it held before.
void LeaderboardGiftItem::HideAll() {
  for (const Ref<Object>& shown : {carObj, cashObj, goldObj}) shown->SetActive(false);
}

// The type must match one of the three names exactly, including case. Any other type leaves the
// row without a prize.
void LeaderboardGiftItem::CreateDatas(const std::string& type, const std::string& value) {
  HideAll();
  if (type == Car) {
    carObj->SetActive(true);
    // If no sprite is found for the value, the image keeps the one it had.
    if (const auto sprite = ResourceHandler::Get<Sprite>(RT::CarSpr, value)) carImg->SetSprite(sprite);
  } else if (type == Money) {
    cashObj->SetActive(true);
    cashTxt->SetText(Text::Escape(value));
  } else if (type == Gold) {
    goldObj->SetActive(true);
    goldTxt->SetText(Text::Escape(value));
  }
}

// Shows the car without choosing its picture. For money or gold nothing is shown, as there is no
// amount to write.
void LeaderboardGiftItem::CreateDatas(const std::string& type) {
  HideAll();
  if (type == Car) carObj->SetActive(true);
}

void LastLeaderboardItem::Describe(Type<LastLeaderboardItem>& type) {
  using Self = LastLeaderboardItem;
  KORVAN_FIELD_LIST(type, possL, possR, nickName, playerIcon, giftHandler)
}

void LastLeaderboardItem::setDatas(const std::string& position, const std::string& name,
                                   const std::string& icon, const std::string& prizeType,
                                   const std::string& prizeValue) {
  possL->SetText(position);
  // The second position text is optional; the first must be there.
  if (possR) possR->SetText(position);
  nickName->SetText(Text::Escape(name));
  ShowPlayerIcon(*playerIcon, icon);
  giftHandler->CreateDatas(prizeType, prizeValue);
}

void LastLeaderboardManagers::Describe(Type<LastLeaderboardManagers>& type) {
  using Self = LastLeaderboardManagers;
  KORVAN_FIELD_LIST(type, grid, rowTemplate)
  type.Operation("LeaderboardLast100Update", &Self::LeaderboardLast100Update);
}

void LastLeaderboardManagers::LeaderboardLast100Update() {
  SetWaiting(grid, true);
  API::EmitGetLederboard().Then(this, [this](const GetLeaderboardResponse& reply) {
    SetWaiting(grid, false);
    if (!reply.Success()) return;
    rows.Stop();
    rows = Run(ShowWinners(reply.last_week));
  });
}

Routine LastLeaderboardManagers::ShowWinners(std::vector<LastWeekWinnerModel> winners) {
  // Equal rankings keep the server's order.
  std::vector<std::pair<int, std::size_t>> order;
  // Pairs compare by ranking first and then by index, which settles ties even though the sort
  // itself is not stable. Rankings 2, 1, 2 become (1,1), (2,0), (2,2), so the winners are taken in
  // the order 1, 0, 2.
  for (std::size_t i = 0; i < winners.size(); ++i) order.emplace_back(winners[i].ranking, i);
  std::ranges::sort(order);
  std::vector<LastWeekWinnerModel> sorted;
  for (const auto& [ranking, i] : order) sorted.push_back(winners[i]);
  // Replaces the routine's own copy, which has to last through the waits below.
  winners = std::move(sorted);
  grid->Clean(true, rowTemplate);
  for (int k = 0; k < static_cast<int>(winners.size()); ++k) {
    co_await EndOfFrame();
    try {
      const Ref<Object> row = grid->AddFromPool(rowTemplate);
      if (!row) throw std::runtime_error("the row pool " + rowTemplate + " is missing");
      const LastWeekWinnerModel& winner = winners[k];
      // The number shown is the place in the sorted list, not the ranking itself: rankings 1, 1, 3
      // appear as 1, 2, 3.
      row->Get<LastLeaderboardItem>()->setDatas(std::to_string(k + 1), winner.username, winner.icon,
                                                winner.prize.type, winner.prize.value);
    } catch (const std::exception& error) {
      Log::Error("A winner's row could not be shown: {}", error.what());
    }
  }
}

void OwnerLeaderboardData::Describe(Type<OwnerLeaderboardData>&) {}

void OwnerLeaderboardData::OnEnable() {
  // The texts are filled only when the reply succeeds, so until then they keep what the scene gave
  // them. Position 12 appears as "#12".
  API::EmitGetMyPosition().Then(this, [this](const GetMyPositionResponse& reply) {
    if (!reply.Success()) return;
    SetTextOf(Self(), "rank", fmt::format("#{}", reply.pos));
    SetTextOf(Self(), "username", Text::Escape(Database::Username.Get()));
    SetTextOf(Self(), "score", std::to_string(reply.points));
  });
}

void localRank::Describe(Type<localRank>& type) {
  using Self = localRank;
  KORVAN_FIELD_LIST(type, rank, userInf)
}

// Measured once, before any shift. Adding to the current x in Update instead would push the
// details further along in every frame.
void localRank::Start() { startX = userInf->LocalPosition().x; }

void localRank::Update() {
  Vec3 position = userInf->LocalPosition();
  // Each character counts as 7 units wide: from a startX of 100, a three-character position puts
  // the details at 121. An empty text leaves them at startX.
  position.x = startX + kCharacterWidth * static_cast<float>(CharacterCount(rank->GetText()));
  userInf->SetLocalPosition(position);
}

}  // namespace Korvan
