/*
 * Chooses the environment to draw with, and falls back to lasting defaults where none is enabled
 * or it has no sky.
 */
#include "engine/render/environment.h"

namespace Korvan {

void Sky::Describe(Type<Sky>& type) {
  using Self = Sky;
  KORVAN_FIELD_LIST(type, zenith, horizon, halo, clouds, stars);
  KORVAN_FIELD_LIST(type, sunHeight, sunHeading, sunColor, sunIntensity, ambientAbove, ambientBelow, lamps);
}

void Environment::Describe(Type<Environment>& type) {
  using Self = Environment;
  KORVAN_FIELD_LIST(type, sky, skyTurn, ambientIntensity, fog, fogColor, fogStart, fogEnd);
}

Environment& Environment::Current() {
  static Environment& daylight = *new Environment;
  // The list has no set order, so keep only one enabled for a sure answer.
  return All().empty() ? daylight : *All().back();
}

const Sky& Environment::GetSky() const {
  static const Sky& plain = *new Sky;
  return sky ? *sky : plain;
}

Vec3 Environment::TowardsSun() const {
  // The minus makes a positive height point up.
  return Euler({-GetSky().sunHeight, GetSky().sunHeading + skyTurn, 0}) * kForward;
}

}  // namespace Korvan
