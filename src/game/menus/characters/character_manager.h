#pragma once

#include <string>
#include <vector>

#include "game/character/hooks.h"
#include "game/menus/widgets/money.h"
#include "game/shell/first_instance.h"

namespace Korvan {

class CameraController;
class MenuCharacterBuyManager;
class MenuCharacterDetailManager;
class MenuCharacterItemManager;
class MenuCharacterPropertiesManager;
class MenuCharacterSelectUI;
class MenuCharacterUpgradeManager;

// The hub of the character screens. It puts the current character on the stage, and keeps the roster and the
// detail screen in step with a selection, a purchase or an upgrade.
class MenuCharacterManager : public FirstInstance<MenuCharacterManager> {
 public:
  static constexpr auto& MenuCharacterUpdateEvent = CharacterHooks::MenuCharacterUpdateEvent;
  static inline Event<Ref<MenuCharacterInfo>> ShowDetailCharacterEvent;

  static void Describe(Type<MenuCharacterManager>& type);

  // Puts a new model on the stage; without a key, the current character's.
  void UpdateCharacterObject(std::string ch = {});
  void ServerDataReceived() { UpdateCharacterObject(); }
  // Makes it the current character. One that the player didn't own gets its record, which saves.
  static void AddCharacterToRuntimeDatabase(const std::string& characterName);

  // Both open the roster; the second opens a detail screen over it.
  void ShowMenuMainCharacter() { RunTask(OpenRoster(false)); }
  void ShowCurrentCharacterDetail() { RunTask(OpenRoster(true)); }
  void UpdateMenuMainCharacterProperties();
  // A pack has brought this character or weapons for it, maybe while its screens lay under the store.
  void ShowGranted(const std::string& characterName);
  void NotEnoughPanel(NotEnoughInfo type);

  void Wake() override;
  void Start() override { UpdateCharacterObject(); }

  Ref<MenuCharacterUpgradeManager> menuCharacterUpgradeManager;
  Ref<MenuCharacterBuyManager> menuCharacterBuyManager;
  Ref<MenuCharacterItemManager> menuCharacterItemManager;

 private:
  Routine OpenRoster(bool withDetail);
  void UpdateCharacterListener(MenuCharacterUpdateType updateType, MenuCharacterInfo* characterInfo);
  void ShowAsCurrent(MenuCharacterInfo& character);
  void ShowUpgraded(MenuCharacterInfo& character);

  Ref<Object> currentCharacter, target;
  Ref<CameraController> cc;
  Ref<MenuCharacterDetailManager> menuCharacterDetailManager;
  Ref<MenuCharacterNotEnoughMoneyPanel> notEnoughManager;
  Ref<MenuCharacterPropertiesManager> menuCharacterPropertiesManager;
  Ref<Object> menuMainCharacterPanel;
  std::vector<Ref<MenuCharacterSelectUI>> menuCharacterSelectUis;
};

}  // namespace Korvan
