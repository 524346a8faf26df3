/*
 * Keeps the stage, the roster, the detail screen and the save in agreement about the current
 * character. Selections, purchases and upgrades arrive as MenuCharacterUpdateEvent, and
 * UpdateCharacterListener sends each to ShowAsCurrent or ShowUpgraded. When a change of character
 * is done, UpdateListener goes out on the same event for other listeners. The saved current key is
 * the shared state, so it is set before anything is redrawn.
 */
#include "game/menus/characters/character_manager.h"

#include "engine/animation/animator.h"
#include "engine/content/template.h"
#include "game/character/definitions/kinds.h"
#include "game/character/energy/energy.h"
#include "game/character/saved/saved_characters.h"
#include "game/menus/characters/character_detail.h"
#include "game/menus/characters/character_purchases.h"
#include "game/menus/characters/roster.h"
#include "game/menus/characters/stage.h"
#include "game/menus/weapons/weapon_shop.h"
#include "game/shell/assets/asset_loader.h"
#include "services/controller/camera/camera_controller.h"
#include "services/rooms/rooms.h"

namespace Korvan {
namespace {

// Dereferenced without a test, so the saved data's manager must exist before this is called.
CharacterRuntimeItemInfoManager& Saved() { return *CharacterRuntimeItemInfoManager::Instance(); }

// Not on a first start, nor with a save that names a character which it doesn't own or the game doesn't know.
bool HasCurrentCharacter() {
  return Saved().characterInfos.CurrentCharacterName == Saved().CurrentKey() && Saved().CurrentRecord();
}

}  // namespace

// menuCharacterSelectUis is not listed, as Wake collects the rows itself.
void MenuCharacterManager::Describe(Type<MenuCharacterManager>& type) {
  using Self = MenuCharacterManager;
  KORVAN_FIELD_LIST(type, currentCharacter, target, cc, menuCharacterDetailManager,
                    menuCharacterUpgradeManager, menuCharacterBuyManager, notEnoughManager,
                    menuCharacterItemManager, menuCharacterPropertiesManager, menuMainCharacterPanel)
  type.Operation("ShowMenuMainCharacter", &Self::ShowMenuMainCharacter)
      .Operation("ShowCurrentCharacterDetail", &Self::ShowCurrentCharacterDetail);
}

// An instance that fails to claim the place stops here and doesn't listen, so an update isn't
// handled twice.
void MenuCharacterManager::Wake() {
  if (!Claim()) return;
  // Inactive rows count too, as the roster may be closed at this point.
  menuCharacterSelectUis = menuMainCharacterPanel->GetAllInChildren<MenuCharacterSelectUI>(Include::Inactive);
  MenuCharacterUpdateEvent.Add(this, &MenuCharacterManager::UpdateCharacterListener);
}

// An empty key means the saved current character, and if there is no usable one the default is
// added first. A given key skips that check and leaves the save alone.
void MenuCharacterManager::UpdateCharacterObject(std::string ch) {
  if (ch.empty() && !HasCurrentCharacter()) {
    AddCharacterToRuntimeDatabase(kDefaultCharacter);
    MenuCharacterUpdateEvent(MenuCharacterUpdateType::UpdateListener, nullptr);
  }
  if (ch.empty()) ch = Saved().CurrentKey();

  // Switched off at once: one that was placed in this very frame must not start beside its successor.
  if (currentCharacter) currentCharacter->SetActive(false);
  Destroy(currentCharacter);
  // The character's key is also the name of its template.
  currentCharacter = Instantiate(Resources::Require<Template>(ch), target->Position(), target->Rotation());
  currentCharacter->name = ch;
  currentCharacter->GetInChildren<Animator>()->SetBool("menu", true);

  // The room is told the saved current character even when ch puts another model on the stage. A
  // key "X" is sent as "XPun".
  Rooms::SetLocalProperties({{"CharacterName", Saved().CurrentKey() + "Pun"}});
  cc->SetCharacter(currentCharacter);
  Log::Info("Karakter oluşturuldu. {}", ch);
}

// The name is set first, so that the save made for a new record already contains it.
void MenuCharacterManager::AddCharacterToRuntimeDatabase(const std::string& characterName) {
  Saved().characterInfos.CurrentCharacterName = characterName;
  Saved().AddNewCharacter(characterName);
}

void MenuCharacterManager::UpdateMenuMainCharacterProperties() {
  for (const auto& row : menuCharacterSelectUis) row->LoadCharacter();
}

// The rows come first, because the detail screen draws from the data they hold.
void MenuCharacterManager::ShowGranted(const std::string& characterName) {
  UpdateMenuMainCharacterProperties();
  menuCharacterDetailManager->Refresh();
  menuCharacterBuyManager->StopOffering(characterName);
  menuCharacterItemManager->RemoveOwnedWeapons();
}

void MenuCharacterManager::NotEnoughPanel(NotEnoughInfo type) { notEnoughManager->OpenPanel(type); }

// If the panel has a loader, the routine waits for it before the rows are filled and the panel
// opens. Without one it goes straight on.
Routine MenuCharacterManager::OpenRoster(bool withDetail) {
  if (const auto pictures = menuMainCharacterPanel->Get<AssetLoaderManager>())
    co_await pictures->LoadAndOpen(false);
  UpdateMenuMainCharacterProperties();
  menuMainCharacterPanel->SetActive(true);
  if (!withDetail) co_return;
  for (const auto& row : menuCharacterSelectUis) {
    // If no row is current, the roster opens without a detail screen.
    if (row->menuCharacterInfo->isCurrentCharacter) row->ShowDetailCharacter();
  }
}

void MenuCharacterManager::UpdateCharacterListener(MenuCharacterUpdateType updateType,
                                                   MenuCharacterInfo* characterInfo) {
  switch (updateType) {
    case MenuCharacterUpdateType::SelectCharacter:
      // Only set here; ShowAsCurrent writes it to the save.
      Saved().characterInfos.CurrentCharacterName = characterInfo->characterName;
      return ShowAsCurrent(*characterInfo);
    case MenuCharacterUpdateType::BuyCharacter:
      // Added before the detail screen is drawn, as that loads the character's energy slider.
      CharacterEnergyTestManager::Instance()->AddNewInfoDB(characterInfo->characterName);
      // The rows aren't loaded again on this path, so the lock is cleared by hand; otherwise the
      // detail screen would still offer to sell the character.
      characterInfo->isCharacterLock = false;
      return ShowAsCurrent(*characterInfo);
    case MenuCharacterUpdateType::UpgradeCharacter: return ShowUpgraded(*characterInfo);
    // This class raises UpdateListener itself, at the end of ShowAsCurrent, so acting on it here
    // could go round in a circle. Its character may also be null.
    case MenuCharacterUpdateType::UpdateListener: return;
  }
}

// The rows are updated before the detail screen is drawn, and the event goes out last, when the
// save and the stage already have the new character.
void MenuCharacterManager::ShowAsCurrent(MenuCharacterInfo& character) {
  Saved().SaveDictionaryToDatabase();
  for (const auto& row : menuCharacterSelectUis) row->UpdateSelectedImage();
  menuCharacterDetailManager->ShowDetailCharacter(character);
  UpdateCharacterObject();
  MenuCharacterUpdateEvent(MenuCharacterUpdateType::UpdateListener, &character);
}

// The upgrade is already saved, so the row can read the new ability level back. The character data
// sits on the same object as its row, which is how the row is found.
void MenuCharacterManager::ShowUpgraded(MenuCharacterInfo& character) {
  character.Get<MenuCharacterSelectUI>()->LoadCharacter();
  menuCharacterDetailManager->ShowDetailCharacter(character);
  menuCharacterPropertiesManager->GetCharacterInfo();
}

}  // namespace Korvan
