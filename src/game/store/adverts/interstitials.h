#pragma once

#include <string>

#include "engine/core/component.h"

// Adverts that come unasked, between one thing and the next.
namespace Korvan {

enum class InterstitialAdType { None, Menu, Level, Tutorial };
KORVAN_ENUM(InterstitialAdType, None, Menu, Level, Tutorial)

// Keeps one loaded, and shows none to a player who has paid them off.
class IronSourceInterstitialManager : public Component {
 public:
  // A level has been won. The tutorial's names begin with "tut".
  static inline Event<std::string> PlayLevelName;
  // An advert of this type has opened.
  static inline Event<InterstitialAdType> ResetInterstitialAd;

  void Init();

  void ShowInterstitialAd(InterstitialAdType type);
  // The default placement has no name.
  void ShowInterstitialAd(const std::string& placement);
  // Whether one of this type could be shown now.
  bool IsInterstitialAdControl(InterstitialAdType type) const;
  bool IsInterstitialAdReady() const;
  void LoadInterstitialAd();

 private:
  void Subscribe();
  void Show(const std::string& placement);

  InterstitialAdType adType = InterstitialAdType::None;
  bool subscribed = false;
};

// Decides when one is due: after ten minutes in the menu, every third level won, and once in the tutorial.
class InterstitialAdControl : public Component {
 public:
  static void Describe(Type<InterstitialAdControl>& type);

  void LevelListener(const std::string& levelName);
  void ShowInterstitialAdForMenu();

  void StartMenuAdTimer();
  void StopMenuAdTimer();
  bool MenuInterstitialAdState() const { return menuInterstitialAdState; }
  float MenuInterstitialAdTimer() const { return menuInterstitialAdTimer; }
  float MenuAdTotalDuration() const { return menuAd.showAdTotalDuration; }

  void ResetAd(InterstitialAdType type);
  void ResetMenuTimer();
  void ResetLevel() { levelAd = {}; }
  void ResetTutorial() { tutorialAd = {}; }

  void Wake() override;
  void Update() override;

 private:
  struct TutorialInterstitialAd {
    int showAdTutorialLevel = 4;
  };
  struct LevelInterstitialAd {
    int showAdTotalLevel = 3;
    int currentSumLevel = 0;
  };
  struct MenuInterstitialAd {
    float showAdTotalDuration = 600;
  };

  void OnSceneLoaded(const std::string& scene);
  void OnTutorialLevelWon(int level);
  void OnCareerLevelWon(int level);
  bool TryShow(InterstitialAdType type, std::string_view announcement);

  TutorialInterstitialAd tutorialAd;
  LevelInterstitialAd levelAd;
  MenuInterstitialAd menuAd;
  bool inMenu = false;
  bool menuInterstitialAdState = false;
  float menuInterstitialAdTimer = 0;
};

}  // namespace Korvan
