#pragma once

#include "engine/render/listed.h"

namespace Korvan {

// A time of day: what is overhead, and the light that comes from it.
class Sky : public Asset {
 public:
  static void Describe(Type<Sky>& type);

  Color zenith{0.25f, 0.45f, 0.8f};
  Color horizon{0.7f, 0.8f, 0.9f};
  // Around the sun.
  Color halo{1, 0.95f, 0.8f};
  // Alpha 0 for none.
  Color clouds{1, 1, 1, 0};
  int stars = 0;

  // Degrees above the horizon, and clockwise from +z seen from above.
  float sunHeight = 50;
  float sunHeading = 210;
  Color sunColor{1, 0.96f, 0.88f};
  float sunIntensity = 0.6f;
  // The light on faces that look up and down.
  Color ambientAbove{0.62f, 0.65f, 0.72f};
  Color ambientBelow{0.42f, 0.4f, 0.4f};
  // How much of their glow lamps show: 0 by day, 1 at night.
  float lamps = 1;
};

// A scene's sky, light and fog. Code may assign any field at any time.
class Environment : public Listed<Environment> {
 public:
  static void Describe(Type<Environment>& type);
  // The scene's, or plain daylight where it has none.
  static Environment& Current();

  const Sky& GetSky() const;
  Vec3 TowardsSun() const;

  Shared<Sky> sky;
  // Turns the sky and its sun about the vertical.
  float skyTurn = 0;
  float ambientIntensity = 1;
  bool fog = false;
  Color fogColor{0.7f, 0.8f, 0.9f};
  float fogStart = 10;
  float fogEnd = 100;
};

}  // namespace Korvan
