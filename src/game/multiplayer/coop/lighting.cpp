/*
 * Sets the sky, fog and ambient brightness by the room's weather. Start launches ReadWeather,
 * which applies a fixed day or night once. For a changing sky it only stores the start time and
 * sets a flag; Update then works out the phase from the room's clock in each frame, so no lighting
 * message has to be sent.
 */
#include "game/multiplayer/coop/lighting.h"

#include <cmath>

#include "engine/render/environment.h"
#include "game/multiplayer/coop/protocol.h"

namespace Korvan {

using namespace Coop;

namespace {

struct Preset {
  float ambient, fogStart, fogEnd;
};
constexpr Preset kDay{1.4f, 5, 69}, kNight{0.8f, 6, 55};

void Apply(const Preset& preset, const Shared<Sky>& sky, Color fogColor) {
  Environment& environment = Environment::Current();
  environment.sky = sky;
  environment.ambientIntensity = preset.ambient;
  environment.fogColor = fogColor;
  environment.fogStart = preset.fogStart;
  environment.fogEnd = preset.fogEnd;
}

}  // namespace

void MapLightingManager::Describe(Type<MapLightingManager>& type) {
  using Self = MapLightingManager;
  KORVAN_FIELD_LIST(type, daySkybox, nightSkybox, dayFogC, nightFogC, selectedWeather, sunsetTime)
  type.Operation("CurrentPhotonTime", &Self::CurrentPhotonTime);
}

void MapLightingManager::ActivateDay() const { Apply(kDay, daySkybox, dayFogC); }

void MapLightingManager::ActivateNight() const { Apply(kNight, nightSkybox, nightFogC); }

void MapLightingManager::Start() {
  if (Rooms::InRoom()) Run(ReadWeather());
}

Routine MapLightingManager::ReadWeather() {
  co_await EndOfFrame();
  const Rooms::Properties& settings = Rooms::CurrentRoom().properties;
  if (!settings.Contains(kWeather)) co_return;
  selectedWeather = settings.Get(kWeather, Weather{});
  Log::Error("[MLM] selected weather: {0}", EnumName(selectedWeather));
  if (selectedWeather == Weather::Day) ActivateDay();
  if (selectedWeather == Weather::Night) ActivateNight();
  // A missing start time becomes NAN, which fails the isfinite test below. The cycle then stays
  // off, and Update can count on a finite start.
  startTime = settings.Get(kStartTime, NAN);
  isDayAndNight = selectedWeather == Weather::DayNight && std::isfinite(startTime);
}

void MapLightingManager::Update() {
  if (!isDayAndNight || !Rooms::InRoom()) return;
  const float elapsed = static_cast<float>(Rooms::Clock()) - startTime;
  // The start time is a peer's, and may be anything.
  const int phase = static_cast<int>(glm::clamp(elapsed / sunsetTime, -1e9f, 1e9f));
  // Even phases are day and odd ones night. With 180 seconds to a phase, 200 seconds fall in phase
  // 1 and 400 in phase 2.
  const bool night = phase % 2 == 1;
  // Stores the new phase and compares the old one in one step, so a preset is applied once per
  // change. Someone who joins in phase 3 gets the night at once, since the stored number starts at
  // 0.
  if (std::exchange(currentDayOrNight, phase) != phase) return night ? ActivateNight() : ActivateDay();
  // Towards the next phase's brightness.
  const float change = std::fmod(elapsed, sunsetTime) / sunsetTime * (kDay.ambient - kNight.ambient);
  // Halfway through a day the change is 0.5 * 0.6 = 0.3, so the brightness is 1.1. Day falls from
  // 1.4 to 0.8 and night climbs back, which leaves no jump where they meet.
  Environment::Current().ambientIntensity = night ? kNight.ambient + change : kDay.ambient - change;
}

void MapLightingManager::CurrentPhotonTime() const {
  Log::Error("[MLM] {}", Rooms::CurrentRoom().properties.Get(kStartTime, 0.f));
  Log::Error("[MLM] {}", Rooms::Clock());
}

}  // namespace Korvan
