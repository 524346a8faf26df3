/*
 * Brings the menu back in step after the server's data has overwritten the local save: Wake
 * subscribes the listener, and the listener closes the listed panels before it has items,
 * character records, character screen, profile picture and energy refreshed in turn.
 */
#include "game/menus/menu_game_manager.h"

#include "game/backend/player_manager.h"
#include "game/character/energy/energy.h"
#include "game/character/saved/saved_characters.h"
#include "game/menus/characters/character_manager.h"
#include "game/menus/hooks.h"
#include "game/menus/weapons/weapon_shop.h"
#include "game/shell/extensions/objects.h"

namespace Korvan {

void MenuGameManager::Describe(Type<MenuGameManager>& type) {
  using Self = MenuGameManager;
  KORVAN_FIELD_LIST(type, menuCharacterManager, panelsToClose)
}

void MenuGameManager::Wake() {
  Managers::PlayerManager::ServerDataReceived.Add(this, &MenuGameManager::ServerDataReceivedListener);
}

void MenuGameManager::ServerDataReceivedListener() {
  Log::Info("Server'daki data localdeki datanın üzerine yazıldı. Gerekli kontroller tekrar yapılıyor...");
  SetAllActive(panelsToClose, false);
  menuCharacterManager->menuCharacterItemManager->ResetItem();
  // The character records are refreshed before the character screen and the energy are told, since
  // both depend on them.
  CharacterRuntimeItemInfoManager::Instance()->GetDatabaseToSO();
  menuCharacterManager->ServerDataReceived();
  MenusHooks::ChangeProfilePicture();
  CharacterEnergyTestManager::Instance()->ServerDataReceived();
}

}  // namespace Korvan
