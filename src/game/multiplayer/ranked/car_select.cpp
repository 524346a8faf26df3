/*
 * Runs the car selection panel of the ranked screen: opening the list, marking a choice and
 * saving. CarChoice passes its own object and car name to CarSelectButton, which remembers both.
 * The timed steps are routines, with a waiting canvas that is shown and hidden by routines of its
 * own alongside them.
 */
#include "game/multiplayer/ranked/car_select.h"

#include "engine/core/log.h"
#include "game/backend/data/database.h"

namespace Korvan {
namespace {

constexpr double kListSeconds = 0.1;
constexpr double kSaveSeconds = 0.5;
constexpr double kSavedSeconds = 1;
constexpr double kOverlaySeconds = 1;

// An object that isn't set is skipped, so a scene may leave some out.
void Show(const Ref<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void RankedMatchCarSelect::Describe(Type<RankedMatchCarSelect>& type) {
  using Self = RankedMatchCarSelect;
  KORVAN_FIELD_LIST(type, garageButton, startButton, carSelectPanel, selectCarButton, carSelectedIndex,
                    waitingCanvas)
  type.Operation("GarageUIControl", &Self::GarageUIControl)
      .Operation("CreateUI", &Self::CreateUI)
      .Operation("SelectCar", &Self::SelectCar);
}

// The two buttons and the panel are opposites: one side shows while the other is hidden.
void RankedMatchCarSelect::GarageUIControl(bool state) {
  Show(garageButton, !state);
  Show(startButton, !state);
  Show(carSelectPanel, state);
}

void RankedMatchCarSelect::CreateUI() { Run(OpenCarList()); }

Routine RankedMatchCarSelect::OpenCarList() {
  Show(selectCarButton, false);
  GarageUIControl(true);
  // Started without waiting for it, so the overlay and the list's delay run side by side.
  Run(WaitingPanel(true));
  co_await RealSeconds(kListSeconds);
  isCarUILoaded = true;
  Run(WaitingPanel(false));
}

// Shows the canvas on the next frame but hides it a second late. After OpenCarList's 0.1 seconds
// the canvas therefore goes at about 1.1.
Routine RankedMatchCarSelect::WaitingPanel(bool state) {
  if (state) {
    co_await NextFrame();
  } else {
    co_await RealSeconds(kOverlaySeconds);
  }
  Show(waitingCanvas, state);
}

void RankedMatchCarSelect::CarSelectButton(Ref<Object> selectedBtn, const std::string& carName) {
  Show(selectCarButton, false);
  // The old mark goes before carSelectedBtn is overwritten, as that is the one link to it.
  // Choosing the same car again ends with its mark shown.
  if (carSelectedBtn) Show(carSelectedBtn->Child(carSelectedIndex), false);
  carSelectedName = carName;
  carSelectedBtn = selectedBtn;
  Show(selectedBtn->Child(carSelectedIndex), true);
  Show(selectCarButton, true);
  Log::Error("{} aracı seçildi.", carName);
}

void RankedMatchCarSelect::SelectCar() { Run(SaveChoice()); }

// Saves after 0.5 seconds and closes the panel at about 1.5; the overlay goes a second later.
Routine RankedMatchCarSelect::SaveChoice() {
  Run(WaitingPanel(true));
  co_await RealSeconds(kSaveSeconds);
  Database::Save(true);
  co_await RealSeconds(kSavedSeconds);
  Run(WaitingPanel(false));
  GarageUIControl(false);
}

void CarChoice::Describe(Type<CarChoice>& type) {
  using Self = CarChoice;
  KORVAN_FIELD_LIST(type, panel, carName)
  type.Operation("Choose", &CarChoice::Choose);
}

void CarChoice::Choose() { panel->CarSelectButton(Self(), carName); }

}  // namespace Korvan
