/*
 * Shows the weekly ranking of clans and hands out the weekly clan prize. Enabling the board asks
 * the server for the ranking, then a routine refills the list from a row pool over several frames,
 * so a row has to be set up completely when it is reused. The prize popup works apart from it:
 * Offer stores the gift and toggles the popup, which makes OnEnable build the view and the prize,
 * and Claim gives that prize after a successful reply.
 */
#include "game/social/clans/clan_board.h"

#include "engine/core/log.h"
#include "engine/core/number_format.h"
#include "engine/render/texture.h"
#include "engine/ui/ui.h"
#include "game/backend/requests/clans.h"
#include "game/shell/assets/asset_loader.h"
#include "game/shell/assets/resource_handler.h"
#include "game/shell/widgets/grid_layout_size_fitter.h"

namespace Korvan {
namespace {

constexpr float kBlankEmblemScale = 0.8f;

}  // namespace

void ClanLeaderboardItem::Describe(Type<ClanLeaderboardItem>& type) {
  using Self = ClanLeaderboardItem;
  KORVAN_FIELD_LIST(type, poss, clanName, expCount, clanIcon, medal, gold, silver, bronze)
}

void ClanLeaderboardItem::SetDatas(int position, const Shared<Sprite>& sprite,
                                   const std::vector<float>& color, const std::string& name,
                                   const std::string& experience) {
  poss->SetText(std::to_string(position));
  clanIcon->SetSprite(sprite);
  clanName->SetText(name);
  expCount->SetText(experience);

  const bool medalled = position >= 1 && position <= 3;
  poss->Self().SetActive(!medalled);
  if (medalled) {
    const std::string& asset = position == 1 ? gold : position == 2 ? silver : bronze;
    const Ref<AssetLoader> loader = medal->Get<AssetLoader>();
    // The name has to be in place before the loader is started by either branch below.
    loader->assetInfo->assetName = asset;
    // A reused row's medal may be on already, and then only a reload shows the new one.
    if (medal->Self().ActiveSelf()) {
      loader->Reload();
    } else {
      medal->Self().SetActive(true);
    }
  } else {
    medal->Self().SetActive(false);
  }

  // A reused row may have been the blank emblem's.
  const bool blank = sprite && sprite->Name() == "0";
  clanIcon->Self().SetLocalScale(Vec3(blank ? kBlankEmblemScale : 1));
  // Missing channels count as 1 and the others are held to 0..1: {0.2, 1.5} gives 0.2, 1 and 1.
  const auto part = [&](std::size_t at) { return at < color.size() ? Clamp01(color[at]) : 1.f; };
  clanIcon->SetColor({part(0), part(1), part(2), 1});
}

void ClanLeaderboardManager::Describe(Type<ClanLeaderboardManager>& type) {
  using Self = ClanLeaderboardManager;
  KORVAN_FIELD_LIST(type, list)
  type.Operation("ClanLeaderboardUpdater", &Self::ClanLeaderboardUpdater);
}

void ClanLeaderboardManager::SetWaiting(bool waiting) {
  if (const auto states = list->Self().GetInParents<ListStates>(Include::Inactive))
    states->SetWaiting(waiting);
}

void ClanLeaderboardManager::ClanLeaderboardUpdater() {
  SetWaiting(true);
  API::EmitGetClanLeaderboard().Then(this, [this](const GetClanLeaderboardResponse& reply) {
    // Ended before the success check, so that a refused reply doesn't leave the list waiting.
    SetWaiting(false);
    if (!reply.Success()) return;
    // A listing still under way would go on adding its rows among the new ones.
    listing.Stop();
    listing = Run(CreatePanelsSlowly(reply.clans));
  });
}

// Takes the clans by value, because the reply they come from may be gone when the routine resumes
// after a frame.
Routine ClanLeaderboardManager::CreatePanelsSlowly(std::vector<Clan> clans) {
  list->Clean(true, kPool);
  int i = 0;
  for (const Clan& clan : clans) {
    // Waits before rows 0, 2, 4 and so on, which spreads ten clans over five frames.
    if (i % 2 == 0) co_await EndOfFrame();
    try {
      const Ref<Object> row = list->AddFromPool(kPool);
      if (!row) continue;
      // SetDatas clamps to 0..1, so 255 ends as 1 and a clan without a colour is tinted white.
      const std::vector<float> colour = clan.color.empty() ? std::vector<float>{255, 255, 255} : clan.color;
      row->Get<ClanLeaderboardItem>()->SetDatas(
          i + 1, ResourceHandler::Get<Sprite>(RT::ClanIcons, std::to_string(clan.icon)), colour,
          clan.clan_name, std::to_string(clan.weekly_xp));
      ++i;
    } catch (const std::exception& error) {
      Log::Error("{}", error.what());
    }
  }
}

void ClanLeaderboardRewardPopup::Describe(Type<ClanLeaderboardRewardPopup>& type) {
  using Self = ClanLeaderboardRewardPopup;
  KORVAN_FIELD_LIST(type, amountTxt, cashIcon, goldIcon)
  type.Operation("Claim", &Self::Claim);
}

void ClanLeaderboardRewardPopup::Offer(const Gift& prize) {
  const auto popup = Find<ClanLeaderboardRewardPopup>(Include::Inactive);
  if (!popup) return;
  // OnEnable reads the gift, so it must be stored before the popup is switched on.
  popup->gift = prize;
  // Shown again, it shows the new prize.
  popup->Self().SetActive(false);
  popup->Self().SetActive(true);
}

void ClanLeaderboardRewardPopup::OnEnable() {
  const std::optional<int> amount = ParseInt(gift.value);
  amountTxt->SetText(amount ? FormatNumber(*amount, "N0") : Text::Escape(gift.value));
  hediye = Objects::Hediye::FromPrize(gift);
  // A prize of another type shows neither icon.
  cashIcon->SetActive(gift.type == "Money");
  goldIcon->SetActive(gift.type == "Gold");
}

void ClanLeaderboardRewardPopup::Claim() {
  if (claiming) return;
  claiming = true;
  const Ref<ClanLeaderboardRewardPopup> popup(this);
  // Copied now, since a new Offer could replace hediye before the reply comes.
  const Objects::Hediye prize = hediye;
  // The prize is given whatever became of the popup.
  API::EmitClanClaimReward()
      .Then([popup, prize](const Response& reply) {
        if (popup) popup->claiming = false;
        if (!reply.Success()) return;
        prize.Give(false, true);
        if (popup) popup->Self().SetActive(false);
      })
      .Catch([popup](const std::exception&) {
        if (popup) popup->claiming = false;
      });
}

}  // namespace Korvan
