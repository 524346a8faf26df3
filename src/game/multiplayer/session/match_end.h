#pragma once

#include "engine/core/component.h"

// What every way of playing does when it is over.
namespace Korvan {

class Graphic;

// The account gains what the server grants, and nothing without its answer. The gain is logged at that level.
void ClaimWinExperience(int xp, Log::Level level = Log::Level::Info);

// An end screen's entrance: it darkens the game, shows a headline, and slides its two panels in.
class EndScreenAnimation : public Component {
 public:
  static void Describe(Type<EndScreenAnimation>& type);

  void StartAnimation() { Run(PlayAnimation()); }

 protected:
  virtual Routine PlayAnimation() = 0;
  // All that comes before the panels.
  Routine Announce(Ref<Graphic> headline, float underlineSeconds);
  static Routine FadeTo(Ref<Graphic> graphic, float alpha);
  static Routine SlideTo(const Ref<Object>& panel, float x, float seconds = 1);

  Ref<Object> leftPanel, rightPanel;

 private:
  Ref<Graphic> tint;
  Ref<Object> youWinUnderlineImage;
};

}  // namespace Korvan
