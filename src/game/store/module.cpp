/*
 * Makes the store's component types known to the engine and answers the hooks through which
 * characters, menus, single player and the backend reach the store. InstallStore does the wiring,
 * and the functions above it are the longer handlers. A handler that needs a window or a manager
 * looks it up when its hook fires, so hooks can be connected before such an object exists.
 */
#include "game/store/module.h"

#include "engine/core/log.h"
#include "game/backend/hooks.h"
#include "game/character/hooks.h"
#include "game/menus/hooks.h"
#include "game/singleplayer/hooks.h"
#include "game/store/adverts/interstitials.h"
#include "game/store/adverts/rewarded_videos.h"
#include "game/store/gold_shop/cash_exchange.h"
#include "game/store/gold_shop/pack_dialog.h"
#include "game/store/offers/special_offer.h"
#include "game/store/purchases/in_app_manager.h"
#include "game/store/purchases/pack_grants.h"
#include "game/store/purchases/product_ui.h"
#include "game/store/rewards/chests.h"
#include "game/store/rewards/daily_rewards.h"
#include "game/store/rewards/loot_boxes.h"
#include "game/store/rewards/review_system.h"
#include "game/store/rewards/social_rewards.h"
#include "game/store/rewards/update_reward.h"
#include "game/store/store_window.h"

namespace Korvan {
namespace {

// Without a manager the reward is not passed on: the error is logged and the request ends there.
void ShowAd(Owner owner, IronSourceManager::Reward reward) {
  if (!IronSourceManager::instance) return Log::Error("IronSourceManager is null!!!");
  IronSourceManager::instance->ShowAd(owner, std::move(reward));
}

// The search includes inactive objects, since a window that is switched off would otherwise not be
// found and could not be opened. With no window in the scene the request has no effect.
void OpenStore(QMIAPPCategories category) {
  if (const auto window = Find<QMINAppUIcustomizer>(Include::Inactive))
    window->OpenWithSelectedCategory(category);
}

// Over the loot boxes' page.
void OpenLockPicks() {
  OpenStore(QMIAPPCategories::Lootboxes);
  if (const auto lockPicks = Find<LockPickSystem>(Include::Inactive))
    lockPicks->InventoryToOpenLockPickConfirm();
}

// Replaces the giver's whole list instead of adding to it, so a repeated delivery leaves no
// duplicates. Bundles that come while there is no giver are not kept.
void SetDailyRewards(const Json& bundles) {
  if (const auto giver = HediyeVerici::Instance())
    giver->OlasiHediyeler = FromJson<std::vector<Objects::Hediye>>(bundles);
}

}  // namespace

void InstallStore() {
  Register<QMINAppUIcustomizer, InAppSliderController, InAppPackageTooltip>();
  // purchases/
  Register<InAppManager, IAPItemList, IAPProcessManager, InAppUIManager, InAppMessagePanel, IAPProductUI,
           IAPProductButtonInfo, IAPProductPriceInfo>();
  // adverts/
  Register<IronSourceManager, IronSourceInterstitialManager, InterstitialAdControl>();
  // rewards/
  Register<DailyReward, DailyRewardsPanel, DailyRewardButton, HediyeVerici, RewardedForGift, ChestTimer,
           LootBoxGiftSystem, LootBoxGiftUI, LockPickSystem>();

  CharacterHooks::ShowAd.Connect(ShowAd);
  SingleplayerHooks::PlayLevelName.Connect(
      [](const std::string& level) { IronSourceInterstitialManager::PlayLevelName(level); });
  MenusHooks::OpenWithGold.Connect([] { OpenStore(QMIAPPCategories::gold); });
  MenusHooks::OpenWithCash.Connect([] { OpenStore(QMIAPPCategories::cash); });
  MenusHooks::OpenWithResources.Connect([] { OpenStore(QMIAPPCategories::resources); });
  MenusHooks::OpenLockPickConfirm.Connect(OpenLockPicks);
  BackendHooks::SetDailyRewards.Connect(SetDailyRewards);
  // The time is a static member, so it is stored even while no DailyReward exists.
  BackendHooks::SetDailyRewardNow.Connect([](DateTime time) { DailyReward::now = time; });
  // gold_shop/, offers/, rewards/
  Register<IAPCashManager, InAppDialogBox, IAPBuyPackUIManager, BuyImageTaker, SpecialOffer,
           SpecialOfferScene, ReviewSystem, RateUs, DBManager, UpdateGameManager>();
  BackendHooks::FreeGoldCash.Connect([] {
    if (const auto manager = UpdateGameManager::Instance()) manager->FreeGoldCash();
  });
  BackendHooks::RewardCheck.Connect([] {
    if (DBManager::instance) DBManager::instance->RewardCheck();
  });
}

}  // namespace Korvan
