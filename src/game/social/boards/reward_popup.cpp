/*
 * Shows a leaderboard gift in a popup and pays it out. Offer stores the gift and switches the
 * popup off and on, so that OnEnable turns it into texts, an icon and a prize object. Claim relies
 * on that prize object and hands it over only after the server's successful reply.
 */
#include "game/social/boards/reward_popup.h"

#include "engine/core/number_format.h"
#include "engine/ui/ui.h"
#include "game/backend/requests/rewards.h"
#include "game/shell/language/translate.h"

namespace Korvan {

void LeaderboardRewardPopup::Describe(Type<LeaderboardRewardPopup>& type) {
  using Self = LeaderboardRewardPopup;
  KORVAN_FIELD_LIST(type, titleTxt, amountTxt, cashIcon, goldIcon, rank_prefix)
  type.Operation("Claim", &Self::Claim);
}

void LeaderboardRewardPopup::Offer(const Gift& gift) {
  const auto popup = Find<LeaderboardRewardPopup>(Include::Inactive);
  if (!popup) return;
  // OnEnable reads the gift, so it has to be stored before the popup is activated.
  popup->gift = gift;
  // Shown again, it shows the new prize.
  popup->Self().SetActive(false);
  popup->Self().SetActive(true);
}

void LeaderboardRewardPopup::OnEnable() {
  std::string shown = Tr("You finished last week in place {player_rank}!");
  // With ranking 3 the first "{player_rank}" becomes "3"; a translation without the placeholder is
  // shown unchanged.
  if (const auto at = shown.find(rank_prefix); at != std::string::npos)
    shown.replace(at, rank_prefix.size(), std::to_string(gift.ranking));
  titleTxt->SetText(shown);
  const auto amount = ParseLong(gift.value);
  amountTxt->SetText(amount ? FormatNumber(static_cast<double>(*amount), "N0") : Text::Escape(gift.value));
  hediye = Objects::Hediye::FromPrize(gift);
  cashIcon->Self().SetActive(gift.type == "Money");
  goldIcon->Self().SetActive(gift.type == "Gold");
}

// The prize is paid whatever became of the popup, once the server has agreed.
void LeaderboardRewardPopup::Claim() {
  const Ref<LeaderboardRewardPopup> self = this;
  // Copied, because a later Offer can replace the member while the request is under way.
  const Objects::Hediye prize = hediye;
  API::EmitClaimReward().Then([self, prize](const Response& reply) {
    if (!reply.Success()) return;
    prize.Give(false, true);
    if (self) self->Self().SetActive(false);
  });
}

}  // namespace Korvan
