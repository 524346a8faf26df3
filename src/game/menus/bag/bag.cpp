/*
 * Shows the player's supplies in a grid of cells and lets one be chosen, confirmed and used on the
 * current character's energy. Opening the bag copies the saved counts into a map and packs the
 * kinds in stock into the cells. A tap reaches every cell through a shared event; the tapped one
 * reports its kind to the manager, which sets the hint and the use button. LoadConfirm asks about
 * that kind, and UseItem applies it, takes one from the saved stock and reloads the grid. The
 * saved counts are the authority; the map and the cells are copies.
 */
#include "game/menus/bag/bag.h"

#include <algorithm>
#include <array>

#include "engine/core/codecs.h"
#include "engine/core/log.h"
#include "engine/core/number_format.h"
#include "engine/ui/ui.h"
#include "game/backend/data/saved/inventory.h"
#include "game/character/energy/energy.h"
#include "game/character/saved/saved_characters.h"
#include "game/menus/hooks.h"
#include "game/shell/extensions/collections.h"
#include "game/shell/language/translate.h"

namespace Korvan {
namespace {

using Kind = CharacterUsableItemType;
using Energy = CharacterEnergyTestManager;

// One row per kind, read by the grid, the hints and the use. `stock` points at the saved counter
// itself, so adding through it changes the player's saved count.
struct Supply {
  Kind kind;
  const Stored<int>* stock;
  // What it does to the energy; none for what is not used from the bag.
  void (Energy::*use)(const std::string& key);
  const char* hint;
};

// In the order the bag packs them.
const std::array<Supply, 5> kSupplies{{
    {Kind::Food, &Database::CharacterFood, &Energy::BuyCharacterFood, "Gives 5 energy, up to the maximum."},
    {Kind::Adrenaline, &Database::CharacterAdrenaline, &Energy::BuyCharacterAdrenalin,
     "Gives 15 energy, even beyond the maximum."},
    {Kind::Medicine, &Database::CharacterMedicine, &Energy::BuyCharacterMedicine,
     "Matches cost no energy for 16 minutes."},
    {Kind::MetalPart, &Database::CharacterMetalPart, nullptr, "Metal parts are spent in the weapon shops."},
    {Kind::LockPick, &Database::LockPick, nullptr, "Lock picks open loot boxes."},
}};

// Kind::None has no row and gives null, which callers take as nothing chosen.
const Supply* SupplyOf(Kind kind) {
  for (const Supply& supply : kSupplies) {
    if (supply.kind == kind) return &supply;
  }
  return nullptr;
}

// The same kinds whose rows have a `use`. Keep the two in step: a kind listed only here would show
// the use button, yet UseItem would neither apply nor spend it.
bool UsedOnEnergy(Kind kind) {
  return kind == Kind::Food || kind == Kind::Adrenaline || kind == Kind::Medicine;
}

// Until there is a lock-pick screen, a lock pick is only shown.
bool CanOpenLockPicks() { return static_cast<bool>(MenusHooks::OpenLockPickConfirm); }

// Exactly the picture of the kind, none for the others.
void ShowPictureOf(Kind kind, const std::array<std::pair<Kind, Image*>, 5>& pictures) {
  for (const auto& [shows, picture] : pictures) {
    // With Kind::None no entry matches, so every picture is switched off. A null entry is a kind
    // without a picture on that panel.
    if (picture) picture->Self().SetActive(shows == kind);
  }
}

}  // namespace

void MenuUsableItemCellInfo::Describe(Type<MenuUsableItemCellInfo>& type) {
  using Self = MenuUsableItemCellInfo;
  KORVAN_FIELD_LIST(type, foodImage, adrenalineImage, medicineImage, metalPartImage, lockpickImage,
                    selectedImage, amountText, cellID, usableType)
  type.Operation("CellClick", &Self::CellClick);
}

// Each cell listens to the taps of all of them, which is how the others learn to drop their mark.
void MenuUsableItemCellInfo::OnCreate() { usableItemCellClick.Add(this, &MenuUsableItemCellInfo::Clicked); }

bool MenuUsableItemCellInfo::IsSelected() const { return selectedImage->Self().ActiveSelf(); }

void MenuUsableItemCellInfo::Load(CharacterUsableItemType kind, int count) {
  Log::Error("{} {}", EnumName(kind), count);
  // A count of 0 turns the cell into Kind::None, the mark by which CellShowing finds a free one.
  usableType = count != 0 ? kind : CharacterUsableItemType::None;
  amountText->SetText(ToText(count));
  amountText->Self().SetActive(count > 0);
  ShowPictureOf(usableType, {{{Kind::Food, foodImage.Get()},
                              {Kind::Adrenaline, adrenalineImage.Get()},
                              {Kind::Medicine, medicineImage.Get()},
                              {Kind::MetalPart, metalPartImage.Get()},
                              {Kind::LockPick, lockpickImage.Get()}}});
  // A cell that has just run out must not stay marked as the chosen one.
  if (IsFree()) selectedImage->Self().SetActive(false);
  // A free cell has nothing to choose.
  if (const Ref<Button> button = Get<Button>()) button->SetInteractable(!IsFree());
}

void MenuUsableItemCellInfo::CellClick() { usableItemCellClick(cellID); }

void MenuUsableItemCellInfo::Clicked(int tapped) {
  const Ref<MenuUsableItemInventoryManager> manager = MenuUsableItemInventoryManager::Instance();
  // Has to come before the general case below, which would mark the tapped cell again instead of
  // releasing it.
  if (IsSelected() && tapped == cellID) {
    // A second tap lets go.
    selectedImage->Self().SetActive(false);
    if (manager) manager->SelectedType(Kind::None);
    return;
  }
  // Runs in every cell for one tap: the tapped cell is marked and the rest are cleared, so one
  // choice remains as long as the cell ids differ. Only the tapped cell goes on to tell the
  // manager.
  selectedImage->Self().SetActive(tapped == cellID);
  if (tapped == cellID && manager) manager->SelectedType(usableType);
}

void MenuUsableItemInventoryManager::Describe(Type<MenuUsableItemInventoryManager>& type) {
  using Self = MenuUsableItemInventoryManager;
  KORVAN_FIELD_LIST(type, itemCellList, inventoryPanel, useButton, inventoryArrowImage, hintText,
                    confirmPanelManager)
  type.Operation("InventoryOnOff", &Self::InventoryOnOff)
      .Operation("SetUsableItem", &Self::SetUsableItem)
      .Operation("RemoveUsableItemCount", &Self::RemoveUsableItemCount)
      .Operation("GetUsableItemCount", &Self::GetUsableItemCount)
      .Operation("FoodControl", &Self::FoodControl)
      .Operation("AdrenalineControl", &Self::AdrenalineControl)
      .Operation("MedicineControl", &Self::MedicineControl)
      .Operation("MetalPartControl", &Self::MetalPartControl);
}

bool MenuUsableItemInventoryManager::IsOpen() const { return inventoryPanel->ActiveSelf(); }

void MenuUsableItemInventoryManager::InventoryOnOff() {
  // Filled before it is shown, so the panel doesn't appear with old counts. Closing it needs no
  // reload.
  if (!IsOpen()) LoadUsableItemInGrid();
  inventoryPanel->SetActive(!IsOpen());
  // Read after the switch above, so the arrow follows the new state.
  inventoryArrowImage->SetActive(IsOpen());
}

void MenuUsableItemInventoryManager::LoadUsableItemInGrid() {
  useButton->SetActive(false);
  ShowHint(Kind::None);
  for (const Supply& supply : kSupplies)
    Dictionaries::AddOrChange(usableItemInfo, supply.kind, supply.stock->Get());

  // All cells are emptied first, because the packing below may reach fewer of them than last time.
  for (const Ref<MenuUsableItemCellInfo>& cell : itemCellList) cell->Load(Kind::None, 0);
  auto cell = itemCellList.begin();
  for (const auto& [kind, count] : usableItemInfo) {
    // Kinds out of stock take no cell, which leaves no gaps: food 2, medicine 0 and lock pick 1
    // fill two cells.
    if (count <= 0) continue;
    // What does not fit is not shown.
    if (cell == itemCellList.end()) break;
    (*cell++)->Load(kind, count);
  }
}

// Answers from the copy made at the last load; a change of stock since then shows only after the
// next one.
int MenuUsableItemInventoryManager::CountOf(Kind kind) const {
  return Dictionaries::GetValueOrDefault(usableItemInfo, kind);
}

void MenuUsableItemInventoryManager::SelectedType(Kind kind) {
  currentType = kind;
  // A metal part gets its hint but no button. A lock pick gets the button only while its screen is
  // connected, which LoadConfirm relies on.
  useButton->SetActive(UsedOnEnergy(kind) || (kind == Kind::LockPick && CanOpenLockPicks()));
  ShowHint(kind);
}

void MenuUsableItemInventoryManager::ShowHint(Kind kind) {
  if (!hintText) return;
  const Supply* supply = SupplyOf(kind);
  const bool empty = std::ranges::none_of(usableItemInfo, [](const auto& entry) { return entry.second > 0; });
  if (supply) {
    hintText->SetText(Tr(supply->hint));
  } else {
    hintText->SetText(empty ? Tr("The bag is empty. Supplies come with the store's packs and with gifts.")
                            : Tr("Tap a supply to choose it."));
  }
}

void MenuUsableItemInventoryManager::UseItem() {
  const Supply* supply = SupplyOf(currentType);
  if (!supply) return;
  if (supply->use) {
    // The use goes to the character current at this moment, not at the time of the choice.
    std::invoke(supply->use, *Energy::Instance(), CharacterRuntimeItemInfoManager::Instance()->CurrentKey());
    *supply->stock += -1;
  }
  currentType = Kind::None;
  // Last, so that the grid is built from the reduced stock; a kind that fell to 0 loses its cell
  // and the rest close up.
  LoadUsableItemInGrid();
}

void MenuUsableItemInventoryManager::SetUsableItem(Kind kind) {
  // Changes the saved stock alone; the open grid shows the new piece at its next load.
  if (const Supply* supply = SupplyOf(kind)) *supply->stock += 1;
}

// Drops the kind's whole stock to 0, not a single piece.
void MenuUsableItemInventoryManager::RemoveUsableItemCount(Kind kind) {
  if (const Supply* supply = SupplyOf(kind)) *supply->stock = 0;
}

void MenuUsableItemInventoryManager::GetUsableItemCount(Kind kind) {
  if (const Supply* supply = SupplyOf(kind)) Log::Info("{} {}", EnumName(kind), supply->stock->Get());
}

Ref<MenuUsableItemCellInfo> MenuUsableItemInventoryManager::CellShowing(Kind kind) const {
  for (const Ref<MenuUsableItemCellInfo>& cell : itemCellList) {
    if (cell->Kind() == kind) return cell;
  }
  return {};
}

// Changes a cell's display and neither the saved stock nor the manager's counts. A kind already
// shown is updated in place, and an amount of 0 frees its cell. A new kind takes the first free
// cell, and nothing is shown when there is none.
void MenuUsableItemInventoryManager::ShowAmount(Kind kind, int amount) {
  if (const Ref<MenuUsableItemCellInfo> cell = CellShowing(kind)) return cell->Load(kind, amount);
  if (amount <= 0) return;
  if (const Ref<MenuUsableItemCellInfo> free = CellShowing(Kind::None)) free->Load(kind, amount);
}

void MenuUsableItemConfirmPanel::Describe(Type<MenuUsableItemConfirmPanel>& type) {
  using Self = MenuUsableItemConfirmPanel;
  KORVAN_FIELD_LIST(type, confirmPanel, informationPanel, medicineImage, adrenalineImage, foodImage,
                    metalPartImage, amountText, usableManager, choices)
  type.Operation("LoadConfirm", &Self::LoadConfirm)
      .Operation("UseItem", &Self::UseItem)
      .Operation("DontUseButton", &Self::DontUseButton);
}

void MenuUsableItemConfirmPanel::LoadConfirm() {
  const Kind kind = usableManager->CurrentType();
  if (kind == Kind::None) return;
  if (kind == Kind::LockPick) {
    Log::Info("mağaza açılacak!");
    // InventoryOnOff is a toggle, so without this check a closed bag would open instead.
    if (usableManager->IsOpen()) usableManager->InventoryOnOff();
    return MenusHooks::OpenLockPickConfirm();
  }
  ShowPictureOf(kind, {{{Kind::Food, foodImage.Get()},
                        {Kind::Adrenaline, adrenalineImage.Get()},
                        {Kind::Medicine, medicineImage.Get()},
                        {Kind::MetalPart, metalPartImage.Get()},
                        {Kind::LockPick, nullptr}}});
  amountText->SetText(ToText(usableManager->CountOf(kind)));
  informationPanel->SetActive(false);
  confirmPanel->SetActive(true);
  // Locked while the question is up; ShowInformation unlocks it again, so each way out of the
  // confirmation has to pass through there.
  if (choices) choices->SetInteractable(false);
}

void MenuUsableItemConfirmPanel::UseItem() {
  // Uses the manager's current type, the one that LoadConfirm showed, and clears it afterwards.
  usableManager->UseItem();
  ShowInformation();
}

// Spends nothing and keeps the manager's current type, so the same supply can be confirmed again
// without another tap.
void MenuUsableItemConfirmPanel::DontUseButton() { ShowInformation(); }

// The way back for both answers; it reverses the panel states that LoadConfirm set.
void MenuUsableItemConfirmPanel::ShowInformation() {
  informationPanel->SetActive(true);
  confirmPanel->SetActive(false);
  if (choices) choices->SetInteractable(true);
}

}  // namespace Korvan
