/*
 * Decides when an unasked advert is due and hands it to the advert service. InterstitialAdControl
 * counts menu time and won levels, and asks IronSourceInterstitialManager through TryShow once a
 * limit is reached. A counter is not reset by asking: the service's opened event raises
 * ResetInterstitialAd, and ResetAd then clears the counter of that type. When no advert can be
 * shown, each of the three kinds arranges its own later attempt.
 */
#include "game/store/adverts/interstitials.h"

#include <array>
#include <utility>

#include "engine/content/scenes.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/number_format.h"
#include "game/backend/data/saved/purchases.h"
#include "game/shell/constants.h"
#include "services/device/adverts.h"
#include "services/device/preferences.h"

namespace Korvan {
namespace {

constexpr char kLogger[] = "<color=yellow>[InterstitialAD]</color>";
// Replaces the usual 600 seconds after a menu advert could not be shown.
constexpr float kMenuRetrySeconds = 10;

const char* PlacementOf(InterstitialAdType type) {
  // Indexed by the enum's value, so the order must follow InterstitialAdType: Level is 2 and gives
  // "Level_Complete". A value past the end makes at() throw.
  constexpr std::array adPlacementName{"", "Main_Menu", "Level_Complete", "Tutorial"};
  return adPlacementName.at(static_cast<std::size_t>(type));
}

}  // namespace

void IronSourceInterstitialManager::Init() {
  Log::Info("[INTERSTITIAL AD] Init");
  // Handlers are added on the first call only; a second set would load and reset twice per event.
  // Loading is repeated on every Init.
  if (!std::exchange(subscribed, true)) Subscribe();
  LoadInterstitialAd();
}

void IronSourceInterstitialManager::Subscribe() {
  const auto reloadAfter = [this](const char* failure) {
    // The inner handler outlives this function, so it copies `failure`, a pointer to a string
    // literal that stays valid for the whole run.
    return [this, failure](const AdvertError& error) {
      Log::Error("{} Error {}", failure, error.description);
      LoadInterstitialAd();
    };
  };
  auto& events = AdvertService::Instance().interstitial;
  events.ready.Add(this, [] { Log::Info("[INTERSTITIAL AD] ReadyEvent"); });
  events.loadFailed.Add(this, reloadAfter("InterstitialAdLoadFailedEvent"));
  events.showFailed.Add(this, reloadAfter("InterstitialAdShowFailedEvent"));
  events.opened.Add(this, [this] {
    // An advert that really opened is what resets the counters. adType was set by
    // ShowInterstitialAd before the advert was requested.
    if (adType != InterstitialAdType::None) ResetInterstitialAd(adType);
  });
  events.closed.Add(this, [this] {
    LoadInterstitialAd();
    Log::Info("[INTERSTITIAL AD] ClosedEvent");
  });
}

void IronSourceInterstitialManager::ShowInterstitialAd(InterstitialAdType type) {
  adType = type;
  Show(PlacementOf(type));
}

void IronSourceInterstitialManager::ShowInterstitialAd(const std::string& placement) {
  Log::Info("ShowInterstitialAd PlacementName {}", placement);
  Show(placement);
}

void IronSourceInterstitialManager::Show(const std::string& placement) {
  if (Database::RemoveAds) {
    Log::Info("Reklam gösterilmeyecek. Reklam için paket satın alınmış.");
  } else {
    AdvertService::Instance().ShowInterstitial(placement);
  }
  LoadInterstitialAd();
}

bool IronSourceInterstitialManager::IsInterstitialAdControl(InterstitialAdType type) const {
  // The cap is tested first, so a capped placement ends the check without the readiness query and
  // its log line.
  return !AdvertService::Instance().IsCapped(PlacementOf(type)) && IsInterstitialAdReady();
}

bool IronSourceInterstitialManager::IsInterstitialAdReady() const {
  const bool ready = AdvertService::Instance().IsInterstitialReady();
  Log::Info("[INTERSTITIAL AD] IsInterstitialAdReady {}", ToText(ready));
  return ready;
}

void IronSourceInterstitialManager::LoadInterstitialAd() { AdvertService::Instance().LoadInterstitial(); }

void InterstitialAdControl::Describe(Type<InterstitialAdControl>& type) {
  using Self = InterstitialAdControl;
  // The bound names are strings of their own: "MenuAdControl" runs StopMenuAdTimer.
  type.Operation("ResetMenuTimer", &Self::ResetMenuTimer)
      .Operation("ResetLevel", &Self::ResetLevel)
      .Operation("ResetTutorial", &Self::ResetTutorial)
      .Operation("MenuAdControl", &Self::StopMenuAdTimer);
}

void InterstitialAdControl::Wake() {
  IronSourceInterstitialManager::PlayLevelName.Add(this, &InterstitialAdControl::LevelListener);
  IronSourceInterstitialManager::ResetInterstitialAd.Add(this, &InterstitialAdControl::ResetAd);
  Scenes::loaded.Add(this, &InterstitialAdControl::OnSceneLoaded);
}

void InterstitialAdControl::OnSceneLoaded(const std::string& scene) {
  // Stopping keeps the elapsed time, so menu visits add up: 400 seconds in one and a little over
  // 200 in the next reach the 600 second limit.
  if (inMenu) StopMenuAdTimer();
  inMenu = scene == Constants::Menu;
  if (inMenu) StartMenuAdTimer();
}

void InterstitialAdControl::StartMenuAdTimer() {
  Log::Info("{} Menü için reklam sistemi devam ettiriliyor...", kLogger);
  menuInterstitialAdState = true;
}

void InterstitialAdControl::StopMenuAdTimer() {
  Log::Info("{} Menü  reklam sistemi durduruldu.", kLogger);
  menuInterstitialAdState = false;
}

void InterstitialAdControl::Update() {
  if (!menuInterstitialAdState) return;
  menuInterstitialAdTimer += Time::Delta();
  if (menuInterstitialAdTimer <= menuAd.showAdTotalDuration) return;
  // The timer stops before the attempt, so the next frame does not try again. It runs again after
  // a failed attempt or once the advert has opened, in both cases through ResetMenuTimer.
  StopMenuAdTimer();
  ShowInterstitialAdForMenu();
}

bool InterstitialAdControl::TryShow(InterstitialAdType type, std::string_view announcement) {
  const auto manager = Get<IronSourceInterstitialManager>();
  if (!manager->IsInterstitialAdControl(type)) return false;
  Log::Info("{}", announcement);
  manager->ShowInterstitialAd(type);
  return true;
}

void InterstitialAdControl::ShowInterstitialAdForMenu() {
  Log::Info("Menü için reklam süresi doldu. Reklam kontrolü yapılıyor...");
  if (TryShow(InterstitialAdType::Menu, "Menü için reklam gösteriliyor...")) return;
  Log::Info("Menü için reklam gösteriminde sorun var. Menü reklamı için yeni düzen başlatılıyor...");
  // The order matters: ResetMenuTimer puts the default 600 back, so the shorter wait has to be
  // written after it.
  ResetMenuTimer();
  menuAd.showAdTotalDuration = kMenuRetrySeconds;
}

void InterstitialAdControl::LevelListener(const std::string& levelName) {
  Log::Info("{}Level tamamlandı. Reklam kontrolü yapılıyor... {}", kLogger, levelName);
  // The level number comes from the saved preference; the name only chooses between the two
  // counters.
  const int level = Preferences::GetInt("CurrentLevel");
  levelName.starts_with("tut") ? OnTutorialLevelWon(level) : OnCareerLevelWon(level);
}

void InterstitialAdControl::OnTutorialLevelWon(int level) {
  if (level != tutorialAd.showAdTutorialLevel) return;
  Log::Info("Tutorial level için reklam kontrolü başlatılıyor...");
  if (TryShow(InterstitialAdType::Tutorial, "Tutorial için reklam gösteriliyor...")) return;
  Log::Info("Tutorial Level için reklam gösteriminde sorun var. Level sayısı arttırılıyor...{}", level + 1);
  // Moves the target to the next level: a failure at level 4 means another attempt when level 5 is
  // won.
  ++tutorialAd.showAdTutorialLevel;
}

void InterstitialAdControl::OnCareerLevelWon(int level) {
  if (++levelAd.currentSumLevel < levelAd.showAdTotalLevel) return;
  Log::Info("Bölüm level için reklam kontrolü başlatılıyor...");
  if (TryShow(InterstitialAdType::Level, "Bölüm için reklam gösteriliyor...")) return;
  // Takes this win back so that the next one tries again. With a limit of 3, a failed third win
  // returns the count to 2, and the following win makes it 3 once more.
  --levelAd.currentSumLevel;
  Log::Info("Bölüm Level için reklam gösteriminde sorun var. Oynanma sayısı azaltılıyor...{}", level + 1);
}

void InterstitialAdControl::ResetAd(InterstitialAdType type) {
  Log::Info("{}Reklam kontrolleri resetleniyor. Resetlenecek reklam türü {}", kLogger, EnumName(type));
  if (type == InterstitialAdType::Tutorial) ResetTutorial();
  if (type == InterstitialAdType::Level) ResetLevel();
  if (type == InterstitialAdType::Menu) ResetMenuTimer();
}

void InterstitialAdControl::ResetMenuTimer() {
  menuInterstitialAdTimer = 0;
  // Brings back the 600 seconds if a failed attempt had shortened them to 10.
  menuAd = {};
  if (inMenu) StartMenuAdTimer();
}

}  // namespace Korvan
