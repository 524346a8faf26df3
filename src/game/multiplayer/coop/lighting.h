#pragma once

#include "game/multiplayer/session/lobby.h"

namespace Korvan {

class Sky;

// Lights the map by the room's weather. Day and night follow the room's clock, so they change for all members
// at once. Outside a room the scene keeps its own light.
class MapLightingManager : public Component {
 public:
  static void Describe(Type<MapLightingManager>& type);

  void ActivateDay() const;
  void ActivateNight() const;
  void CurrentPhotonTime() const;

  void Start() override;
  void Update() override;

 private:
  Routine ReadWeather();

  Shared<Sky> daySkybox, nightSkybox;
  Color dayFogC, nightFogC;
  Weather selectedWeather = Weather::Day;
  // The length of a day, and of a night.
  float sunsetTime = 180;
  float startTime = 0;
  bool isDayAndNight = false;
  // The number of the phase last applied. The first day keeps the scene's own sky.
  int currentDayOrNight = 0;
};

}  // namespace Korvan
