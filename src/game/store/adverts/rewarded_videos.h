#pragma once

#include <functional>
#include <string>

#include "engine/core/asset.h"
#include "engine/core/component.h"

namespace Korvan {

class GameEvent;
class IronSourceInterstitialManager;
struct AdvertError;

// Starts the advert service, and trades videos for rewards. The first one lives for the whole run.
class IronSourceManager : public Component {
 public:
  using Reward = std::function<void()>;

  static inline Ref<IronSourceManager> instance;

  static void Describe(Type<IronSourceManager>& type);

  void IronSourceInit();
  // The reward waits until a video is watched, one fails or another reward replaces it. It is dropped with
  // its owner. With none waiting, a watched video raises `giveVideoReward`.
  void ShowAd(Owner owner = Owner::Forever(), Reward reward = {});

  void Wake() override;
  void OnPause(bool paused) override;

  bool isAdReady = false;
  Ref<IronSourceInterstitialManager> interstitialManager;

 private:
  void Subscribe();
  void OnRewarded();
  void OnShowFailed(const AdvertError& error);

  std::string appKey;
  Shared<GameEvent> giveVideoReward;

  bool subscribed = false;
  Reward rewardFunc;
  Owner rewardOwner = Owner::Nobody();
};

}  // namespace Korvan
