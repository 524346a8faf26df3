/*
 * Enrols the component types of the menus with the engine and ties the character code to the menu.
 * The types are registered in groups that follow the subfolders, so a new menu component belongs
 * in the group of its folder. After that, one character hook is connected to the character screen,
 * which lets the character code ask for a respawn without including a menu header.
 */
#include "game/menus/module.h"

#include "game/menus/bag/bag.h"
#include "game/menus/characters/character_detail.h"
#include "game/menus/characters/character_manager.h"
#include "game/menus/characters/character_purchases.h"
#include "game/menus/characters/roster.h"
#include "game/menus/characters/stage.h"
#include "game/menus/filters/camera_filters.h"
#include "game/menus/filters/filter_selection.h"
#include "game/menus/graphics/graphics_page.h"
#include "game/menus/graphics/quality_controller.h"
#include "game/menus/menu_game_manager.h"
#include "game/menus/music/music_player.h"
#include "game/menus/music/volume.h"
#include "game/menus/older/older_character_deals.h"
#include "game/menus/older/older_characters.h"
#include "game/menus/older/older_weapon_market.h"
#include "game/menus/prototypes/equip_demo.h"
#include "game/menus/prototypes/inventory_demo.h"
#include "game/menus/settings/options_panel.h"
#include "game/menus/settings/sensitivity_page.h"
#include "game/menus/settings/sound_settings.h"
#include "game/menus/weapons/inventory.h"
#include "game/menus/weapons/inventory_grid.h"
#include "game/menus/weapons/weapon_purchases.h"
#include "game/menus/weapons/weapon_shop.h"
#include "game/menus/widgets/money.h"

namespace Korvan {

void InstallMenus() {
  // The one component that lies in the menus' own folder; the groups below follow the subfolders.
  Register<MenuGameManager>();
  // widgets/
  Register<BalanceLabel, MenuCharacterNotEnoughMoneyPanel>();
  // characters/
  Register<MenuCharacterManager, MenuCharacterInfo, MenuCharacterSelectUI, MenuCharacterEnergyListener,
           MenuCharacterDetailManager, MenuCharacterBuyManager, MenuCharacterUpgradeManager,
           MenuCharacterPropertiesManager, StageNamePlate>();
  // weapons/
  Register<MenuCharacterItemManager, MenuCharacterItemUI, MenuCharacterItemCraftBuyManager,
           MenuInventoryController, InventoryMainController, HorizontalGridInventory, InventoryCellUI>();
  // older/: a character screen and its market that a scene may place.
  Register<CharacterUIInfo, CharacterUIManager, CharacterInfoChanger, CharacterBuyController,
           CharacterUpgradeController, CharacterMainManager, WeaponButtonInfo, WeaponMarketController,
           WeaponBuyController>();
  // bag/
  Register<MenuUsableItemInventoryManager, MenuUsableItemCellInfo, MenuUsableItemConfirmPanel>();
  // prototypes/: equipping and ammunition straight on a character, for a scene that places them.
  Register<EquipItemDemo, EquipItemUIInfo, InventoryDemo, InventoryDemoUI, InventoryDemoUIManager>();
  // filters/
  Register<CameraFilterSystem, CameraColorGrading, FilterSelectionSystem>();
  // music/
  Register<AudioVolumeController, AudioVolumeReference, MenuMuzik, RandomMusicPlay>();
  // graphics/
  Register<MenuOptionsGraphics, GameQualityController, ShadowDistance, FogDebug, ColorGradingHolder>();
  // settings/
  Register<MenuOptionsSound, MenuOptionsGameSettings, OptionsGamePlayOnChange>();

  // A respawn of the menu's character is handled as a full reload, through the same
  // ServerDataReceived that MenuGameManager calls after a new save. Whatever that method refreshes
  // is therefore refreshed on a respawn as well.
  CharacterHooks::RespawnMenuCharacter.Connect([] {
    // The manager is looked up at each call and not captured when the hook is connected, as it
    // belongs to a scene that may not be loaded yet. Without one, the call does nothing.
    if (const auto menu = MenuCharacterManager::Instance()) menu->ServerDataReceived();
  });
}

}  // namespace Korvan
