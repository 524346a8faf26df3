#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace Korvan {

// Chooses a car before a ranked match: the garage and start buttons give way to a car list, the chosen car's
// button is marked, and the choice is saved behind a waiting overlay. Nothing takes the car into a match yet.
class RankedMatchCarSelect : public Component {
 public:
  static void Describe(Type<RankedMatchCarSelect>& type);

  void GarageUIControl(bool state);
  void CreateUI();
  void CarSelectButton(Ref<Object> selectedBtn, const std::string& carName);
  void SelectCar();

  const std::string& CarSelectedName() const { return carSelectedName; }
  bool IsCarUILoaded() const { return isCarUILoaded; }

 private:
  Routine OpenCarList();
  Routine SaveChoice();
  Routine WaitingPanel(bool state);

  Ref<Object> garageButton, startButton, carSelectPanel, selectCarButton;
  int carSelectedIndex = 1;
  bool isCarUILoaded = false;
  Ref<Object> carSelectedBtn;
  std::string carSelectedName;
  Ref<Object> waitingCanvas;
};

// A car's button in the list, which tells the panel which car it stands for.
class CarChoice : public Component {
 public:
  static void Describe(Type<CarChoice>& type);

  void Choose();

 private:
  Ref<RankedMatchCarSelect> panel;
  std::string carName;
};

}  // namespace Korvan
