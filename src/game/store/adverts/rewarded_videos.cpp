/*
 * Starts the advert service and pays out for watched videos. ShowAd leaves at most one reward
 * waiting together with its owner, and the service's events later pay it in OnRewarded or drop it
 * in OnShowFailed. A single instance is kept across scene loads, so those subscriptions are made
 * once.
 */
#include "game/store/adverts/rewarded_videos.h"

#include <utility>

#include "engine/core/log.h"
#include "game/shell/events/game_event.h"
#include "game/store/adverts/interstitials.h"
#include "services/device/adverts.h"

namespace Korvan {

void IronSourceManager::Describe(Type<IronSourceManager>& type) {
  using Self = IronSourceManager;
  KORVAN_FIELD_LIST(type, appKey, interstitialManager, giveVideoReward)
  type.Operation("IronSourceInit", &Self::IronSourceInit);
}

void IronSourceManager::Wake() {
  // A later copy removes itself before it starts the service or subscribes.
  if (instance) return Destroy(Self());
  instance = this;
  Self().KeepAcrossLoads();
  IronSourceInit();
}

void IronSourceManager::IronSourceInit() {
  Log::Info("Adverts are starting");
  AdvertService::Instance().Initialize(appKey);
  if (!std::exchange(subscribed, true)) Subscribe();
  // A failure while starting interstitials is logged and goes no further, so the video handlers
  // added above keep working.
  try {
    interstitialManager->Init();
  } catch (const std::exception& error) {
    Log::Error("InterstitialAdError {}", error.what());
  }
  Log::Info("Adverts have started");
}

void IronSourceManager::Subscribe() {
  auto& video = AdvertService::Instance().video;
  video.availabilityChanged.Add(this, [this](bool available) { isAdReady = available; });
  video.rewarded.Add(this, &IronSourceManager::OnRewarded);
  video.showFailed.Add(this, &IronSourceManager::OnShowFailed);
}

void IronSourceManager::ShowAd(Owner owner, Reward reward) {
  AdvertService::Instance().ShowRewardedVideo();
  // A call without a reward leaves an earlier waiting one in place.
  if (!reward) return;
  rewardFunc = std::move(reward);
  rewardOwner = owner;
}

void IronSourceManager::OnRewarded() {
  // The slot is emptied before the call, so a reward is paid once and may itself call ShowAd to
  // leave a new one. If the owner is gone, nothing is paid and giveVideoReward is not raised
  // either.
  const Reward reward = std::exchange(rewardFunc, {});
  if (!reward) {
    giveVideoReward->Raise();
  } else if (rewardOwner.Alive()) {
    reward();
  }
}

void IronSourceManager::OnShowFailed(const AdvertError& error) {
  Log::Error("REWARD VIDEO FAILED! {}", error.description);
  Log::Error("REWARD VIDEO FAILED! ERROR CODE --> {}", error.code);
  rewardFunc = {};
}

void IronSourceManager::OnPause(bool paused) { AdvertService::Instance().SetApplicationPaused(paused); }

}  // namespace Korvan
