#include "game/store/module.h"

#include "engine/core/log.h"
#include "game/character/hooks.h"
#include "game/store/adverts/interstitials.h"
#include "game/store/adverts/rewarded_videos.h"
#include "game/store/purchases/in_app_manager.h"
#include "game/store/purchases/pack_grants.h"
#include "game/store/purchases/product_ui.h"
#include "game/store/store_window.h"

namespace Korvan {
namespace {

void ShowAd(Owner owner, IronSourceManager::Reward reward) {
  if (!IronSourceManager::instance) return Log::Error("IronSourceManager is null!!!");
  IronSourceManager::instance->ShowAd(owner, std::move(reward));
}

}  // namespace

void InstallStore() {
  Register<QMINAppUIcustomizer, InAppSliderController, InAppPackageTooltip>();
  // purchases/
  Register<InAppManager, IAPItemList, IAPProcessManager, InAppUIManager, InAppMessagePanel, IAPProductUI,
           IAPProductButtonInfo, IAPProductPriceInfo>();
  // adverts/
  Register<IronSourceManager, IronSourceInterstitialManager, InterstitialAdControl>();

  CharacterHooks::ShowAd.Connect(ShowAd);
}

}  // namespace Korvan
