/*
 * Shows the current character's energy and offers ways to refill it. The top bar and the cost
 * label redraw from CharacterEnergyTestManager when energyChanged or MenuCharacterUpdateEvent is
 * raised; between events the top bar polls just the medicine countdown. A shut gate raises
 * notEnoughEnergyEvent, which opens the popup, whose use and ad buttons call back into the manager
 * and then close it. The popup and the label look up the character's key at each use, while the
 * top bar holds on to one timer and must fetch it again when the character changes.
 */
#include "game/character/energy/energy_display.h"

#include "engine/core/number_format.h"
#include "engine/ui/ui.h"
#include "game/backend/data/saved/inventory.h"
#include "game/character/energy/energy.h"
#include "game/character/hooks.h"
#include "game/character/match/game_mode.h"
#include "game/character/saved/saved_characters.h"
#include "game/shell/extensions/clock_text.h"

namespace Korvan {
namespace {

using Energy = CharacterEnergyTestManager;
using TopBar = CharacterEnergyTopBarController;
using Popup = NotEnoughEnergyController;

struct Consumable {
  const Stored<int>* stock;
  void (Energy::*use)(const std::string& key);
};

// LoadPanel looks up each type in offers here with At, so offers may hold just these three keys.
// None has no entry, which is how UseButton tells that nothing is selected.
const OrderedMap<CharacterUsableItemType, Consumable> kConsumables{
    {CharacterUsableItemType::Food, {&Database::CharacterFood, &Energy::UseFood}},
    {CharacterUsableItemType::Adrenaline, {&Database::CharacterAdrenaline, &Energy::UseAdrenaline}},
    {CharacterUsableItemType::Medicine, {&Database::CharacterMedicine, &Energy::UseMedicine}},
};

std::string CurrentKey() { return CharacterRuntimeItemInfoManager::Instance()->CurrentKey(); }

// A countdown that isn't running is -1 and becomes 0. Fractions are cut, so 59.9 gives 59, and the
// upper bound keeps the cast within int.
int WholeSeconds(float countdown) { return static_cast<int>(std::clamp(countdown, 0.f, 1e6f)); }

}  // namespace

void TopBar::Describe(Type<TopBar>& type) {
  using Self = TopBar;
  KORVAN_FIELD_LIST(type, energySlider, energyText, medicinePanel, medicineBarImage, medicineTimerText)
}

void TopBar::Wake() {
  CharacterHooks::MenuCharacterUpdateEvent.Add(this, &TopBar::UpdateCharacterListener);
  Energy::energyChanged.Add(this, &TopBar::EnergyChanged);
}

// Wake subscribes before Start has run, so earlier events are dropped here; Start draws the bar
// itself.
void TopBar::UpdateCharacterListener(MenuCharacterUpdateType type, MenuCharacterInfo*) {
  if (type == MenuCharacterUpdateType::UpdateListener && HasStarted()) ChangedCurrentCharacter();
}

void TopBar::EnergyChanged(const std::string& key) {
  if (key == CurrentKey()) ChangedCurrentCharacter();
}

// Polls until ShowMedicine hides the panel at the end of the countdown. After that it takes
// ChangedCurrentCharacter to bring it back.
void TopBar::Update() {
  if (medicinePanel->ActiveSelf()) ShowMedicine();
}

void TopBar::ChangedCurrentCharacter() {
  const std::string key = CurrentKey();
  UpdateSlider(key);
  timer = Energy::Instance()->TimerOf(key);
  ShowMedicine();
}

void TopBar::UpdateSlider(const std::string& key) {
  const int energy = Energy::Instance()->DBInfo(key).energyAmount;
  const int max = CharacterEnergyInfoSystem::MaxEnergy(key);
  energySlider->SetMax(max);
  energySlider->SetValue(energy);
  // The bar can't show what adrenaline adds beyond its end.
  energyText->SetText(fmt::format("{}/{}", energy, max));
}

void TopBar::ShowMedicine() {
  // No timer counts as 0 and a stopped one holds -1, so both hide the panel.
  const float remaining = timer ? timer->characterEnergyUnlimitedTime : 0;
  medicinePanel->SetActive(remaining > 0);
  // A new fill or text repaints the screen, so both move once a second.
  if (std::exchange(shownSeconds, WholeSeconds(remaining)) == shownSeconds) return;
  medicineTimerText->SetText(MinutesAndSeconds(shownSeconds));
  medicineBarImage->SetFill(remaining / CharacterEnergyInfoSystem::medicineTime);
}

void EnergyCost::Describe(Type<EnergyCost>& type) {
  using Self = EnergyCost;
  KORVAN_FIELD_LIST(type, amount, energy, medicine, freeInTutorial)
}

void EnergyCost::Wake() {
  CharacterHooks::MenuCharacterUpdateEvent.Add(
      this, [this](MenuCharacterUpdateType, MenuCharacterInfo*) { Show(); });
  Energy::energyChanged.Add(this, [this](const std::string&) { Show(); });
}

void EnergyCost::OnEnable() {
  // The mode stays what it is for as long as the scene does.
  if (freeInTutorial && CurrentGameMode() == GameMode::Tutorial) return Self().SetActive(false);
  Show();
}

void EnergyCost::Show() {
  const auto manager = Energy::Instance();
  // Without a manager the label falls back to one unit. A cost of 0 swaps the energy icon for the
  // medicine one.
  const int cost = manager ? manager->StartCost(CurrentKey()) : 1;
  amount->SetText(ToText(cost));
  energy->SetActive(cost > 0);
  medicine->SetActive(cost == 0);
}

void Popup::Describe(Type<Popup>& type) {
  using Self = Popup;
  KORVAN_FIELD_LIST(type, notEnoughPanel, usableItemInformationPanel, selectedItemInfoText, timerText, offers)
  type.Operation("OpenPanel", &Self::OpenPanel)
      .Operation("ClosePanel", &Self::ClosePanel)
      .Operation("TimerButton", &Self::ClosePanel)
      .Operation("ClickUsableItem", &Self::ClickUsableItem)
      .Operation("UseButton", &Self::UseButton)
      .Operation("WatchAdsButton", &Self::WatchAdsButton);
}

void Popup::Start() { Energy::notEnoughEnergyEvent.Add(this, &Popup::OpenPanel); }

void Popup::OpenPanel() {
  LoadPanel();
  notEnoughPanel->SetActive(true);
}

void Popup::ClosePanel() {
  notEnoughPanel->SetActive(false);
  // GetTimer schedules itself again each second, so the chain must be cut here or it would go on
  // behind the closed panel.
  CancelAllCalls();
}

void Popup::LoadPanel() {
  SelectUsableItem(CharacterUsableItemType::None);
  for (const auto& [type, offer] : offers) {
    const int stock = *kConsumables.At(type).stock;
    offer.amountText->SetText(ToText(stock));
    offer.button->SetInteractable(stock > 0);
  }
  TimerControl();
}

// The gate may be asked again while the popup is open, and one countdown is enough.
void Popup::TimerControl() {
  CancelAllCalls();
  GetTimer();
}

// Fetches the timer anew on each pass, so the text follows a change of character. With no timer
// the chain ends and the old text stays.
void Popup::GetTimer() {
  const Ref<CharacterEnergyTimer> timer = Energy::Instance()->TimerOf(CurrentKey());
  if (!timer) return;
  timerText->SetText(MinutesAndSeconds(WholeSeconds(timer->characterEnergyFillingTime)));
  After(1, [this] { GetTimer(); });
}

void Popup::ClickUsableItem(CharacterUsableItemType type) { SelectUsableItem(type); }

// A type without an offer, such as None, clears the marks and hides the information panel, whose
// last text stays in place.
void Popup::SelectUsableItem(CharacterUsableItemType type) {
  selectedItemType = type;
  for (const auto& [offered, offer] : offers) offer.selectedImage->SetActive(offered == type);
  const Offer* selected = offers.Find(type);
  if (selected) selectedItemInfoText->SetText(selected->itemInfoText->GetText());
  usableItemInformationPanel->SetActive(selected != nullptr);
}

void Popup::UseButton() {
  const Consumable* selected = kConsumables.Find(selectedItemType);
  if (!selected) return;
  // The use functions return nothing, so the popup closes whether or not an item was in stock.
  std::invoke(selected->use, *Energy::Instance(), CurrentKey());
  ClosePanel();
}

void Popup::WatchAdsButton() {
  CharacterHooks::ShowAd(this, [this] { CharacterEnergyUpdate(); });
}

// Runs when the reward arrives, and credits the character who is current then, even if another was
// current as the ad began.
void Popup::CharacterEnergyUpdate() {
  Energy::Instance()->UpdateEnergyByWatchAd(CurrentKey());
  ClosePanel();
}

void CharacterEnergyListener::Describe(Type<CharacterEnergyListener>& type) {
  type.Field("notEnoughEnergyPanel", &CharacterEnergyListener::notEnoughEnergyPanel)
      .Operation("CharacterHasEnoguhEnergy", &CharacterEnergyListener::CharacterHasEnoguhEnergy);
}

void CharacterEnergyListener::Start() {
  Energy::notEnoughEnergyEvent.Add(this, &CharacterEnergyListener::NotEnoughEnergyPanel);
}

void CharacterEnergyListener::NotEnoughEnergyPanel() {
  if (notEnoughEnergyPanel) notEnoughEnergyPanel->SetActive(true);
}

void CharacterEnergyListener::CharacterHasEnoguhEnergy(Ref<Button> button) {
  // The gate comes first in the condition because asking it also raises notEnoughEnergyEvent,
  // which has to happen even when no button is given.
  if (Energy::Instance()->CharacterHasEnoughEnergy() && button) button->onClick();
}

}  // namespace Korvan
