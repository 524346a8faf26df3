#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ordered_map.h"

// A local stand-in for an advert network: a card that is watched or skipped.
namespace Korvan {

class Image;
class Text;

struct AdvertError {
  int code = 0;
  std::string description;
};

// Counts down in real time, and stops the game's for as long as it shows.
class AdvertCard : public Component {
 public:
  static void Describe(Type<AdvertCard>& type);

  void Show(bool rewarded);
  void Skip() { Close(false); }

  // Whether it was watched to its end. The game runs again by then.
  Event<bool> closed;

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  void ShowTimeLeft();
  void Close(bool watched);

  float seconds = 5;
  Ref<Text> countdown;
  Ref<Image> ring;
  Ref<Object> rewardNote;

  float left = 0;
  float scaleBefore = 1;
};

// Its events never come from inside the call that causes them.
class AdvertService : public Component {
 public:
  static constexpr float kLoadSeconds = 1;
  static constexpr float kFailedLoadSeconds = 30;
  // A placement rests this long after each of its adverts.
  static constexpr float kCappedSeconds = 60;

  struct Events {
    Event<> opened, closed;
    Event<AdvertError> showFailed;
  };
  struct VideoEvents : Events {
    Event<bool> availabilityChanged;
    // Before `closed`.
    Event<> rewarded;
  };
  struct InterstitialEvents : Events {
    Event<> ready;
    Event<AdvertError> loadFailed;
  };

  // Made at the first call, and kept for the run.
  static AdvertService& Instance();

  // Throws DataError unless the key is nine lower-case hexadecimal digits.
  void Initialize(std::string_view appKey);

  void ShowRewardedVideo();

  void LoadInterstitial();
  bool IsInterstitialReady() const { return interstitialLoaded; }
  bool IsCapped(std::string_view placement) const;
  // The default placement has no name.
  void ShowInterstitial(const std::string& placement);

  // An advert doesn't run on while the application is paused.
  void SetApplicationPaused(bool value) { applicationPaused = value; }
  bool IsApplicationPaused() const { return applicationPaused; }

  VideoEvents video;
  InterstitialEvents interstitial;
  // Tests switch it off.
  bool hasAdverts = true;

 private:
  bool CanShow() const { return initialized && hasAdverts && !showing; }
  Routine ReportAvailability();
  Routine Load();
  Routine Refuse(const Events* events);
  Routine Present(const Events* events);

  bool initialized = false;
  bool showing = false;
  bool interstitialLoaded = false;
  bool applicationPaused = false;
  Running loading;
  OrderedMap<std::string, double> cappedUntil;
};

}  // namespace Korvan
