#pragma once

#include "game/shell/singleton.h"

namespace Korvan {

class AudioSource;
class Text;

enum class SlideTextType { Gold, Money };
KORVAN_ENUM(SlideTextType, Gold, Money)

// A label that counts towards a balance instead of jumping to it.
class SliderTextCounter : public Component {
 public:
  static void Describe(Type<SliderTextCounter>& type);

  // With `firstRun` it jumps.
  void CheckMoneyChanges(bool firstRun);
  // Counts from whatever the label shows.
  void SetNumber(double value);
  void MuteMusicSound(bool mute) { muteMusic = mute; }

  void Wake() override { CheckMoneyChanges(true); }

 private:
  double ReadLabel() const;
  void Show(double number);
  Routine Count(double from, double to);

  Ref<Text> numberText;
  // The share of the difference that is covered in a second.
  float animationTime = 0.7f;
  SlideTextType type = SlideTextType::Gold;
  Ref<AudioSource> music;
  bool muteMusic = false;
  Running counting;
};

// The menu's two counters.
class CashGoldSlider : public SingletonBehaviour<CashGoldSlider> {
 public:
  static void Describe(Type<CashGoldSlider>& type);

  void UpdateCashGold();
  void ChangeIsAnim(bool value);

  // While it is off, the counters stay as they are.
  bool isAnim = true;

 private:
  Ref<SliderTextCounter> cash, gold;
};

}  // namespace Korvan
