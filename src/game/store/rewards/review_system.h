#pragma once

#include <vector>

#include "engine/core/component.h"

// Asks for a rating in the store when the total play time first passes each threshold, in the menu only.
namespace Korvan {

class ReviewSystem : public Component {
 public:
  static void Describe(Type<ReviewSystem>& type);

  void ControlRate(float delay);
  void RateControlIOS();
  void Save();
  void TestRate() { Run(RequestReview()); }
  void TestRateControl() { ControlRate(10); }
  void GetTimePlayerPrefs() const;

  // Play time of earlier runs and of this one, each second counted once.
  static double PlayedSeconds();

  void Wake() override;
  void OnDestroy() override;

 private:
  Routine RequestReview();

  std::vector<int> showTimeList{1, 3, 5};
  int showedCount = 0;
  int showTime = 1;
};

// Shows the button of the store that this build is for.
class RateUs : public Component {
 public:
  static void Describe(Type<RateUs>& type);
  void OnEnable() override;

 private:
  Ref<Object> iOSButton, AndroidButton;
};

}  // namespace Korvan
