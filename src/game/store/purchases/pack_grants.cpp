/*
 * Adds the contents of a paid product to the player's data. IAPProcess is the way in: Grant picks
 * the pack by name, ad removal follows for products other than "gold1", and SuccessProcess shows
 * the result and starts a delayed upload. Gold packs are plain amounts, while mixed packs run a
 * method each and also announce themselves through InAppPurchasedPackEvent, which makes
 * SpecialOffer reset.
 */
#include "game/store/purchases/pack_grants.h"

#include "engine/core/log.h"
#include "game/backend/data/database.h"
#include "game/backend/data/saved/currencies.h"
#include "game/backend/data/saved/inventory.h"
#include "game/backend/data/saved/purchases.h"
#include "game/backend/player_manager.h"
#include "game/character/energy/energy.h"
#include "game/character/saved/saved_characters.h"
#include "game/menus/characters/character_manager.h"
#include "game/store/purchases/in_app_manager.h"
#include "game/store/purchases/product_ui.h"

namespace Korvan {
namespace {

// The character is added before the weapons that are filed under it. The menu may be absent, so it
// is checked, while the saved characters and the energy manager must exist.
void GrantCharacter(const std::string& character, const std::vector<std::string>& weapons) {
  const auto& saved = CharacterRuntimeItemInfoManager::Instance();
  saved->AddNewCharacter(character);
  saved->AddNewWeaponToCharacter(character, weapons);
  CharacterEnergyTestManager::Instance()->AddNewInfoDB(character);
  if (const auto menu = MenuCharacterManager::Instance()) menu->ShowGranted(character);
}

}  // namespace

void IAPProcessManager::Describe(Type<IAPProcessManager>& type) {
  using Self = IAPProcessManager;
  KORVAN_FIELD_LIST(type, gold1, gold2, gold3, gold4, gold5, gold6, welcomePackGold, welcomePackLockPick,
                    welcomePackFood, welcomePackMetalPart, firstAidPackFood, firstAidPackMedicine,
                    firstAidPackAdrenaline)
}

void IAPProcessManager::Wake() {
  // The listener calls through this instance without a check, so a manager has to be awake before
  // a purchase can be processed.
  if (!instance) instance = this;
}

void IAPProcessManager::IAPProcess(const std::string& name) {
  // An unknown name stops here, before ads are removed or anything is uploaded.
  if (!Grant(name)) return InAppUIManager::instance->IAPMessageFail(name);
  // With the default amounts, "gold1" adds 80 gold and leaves the adverts as they were, while
  // "gold2" adds 600 and removes them.
  if (name != "gold1") RemoveAdsSave();
  SuccessProcess(name);
}

bool IAPProcessManager::Grant(const std::string& name) {
  using Self = IAPProcessManager;
  // Built on each call, so the table carries the amounts as they are now, including those set
  // through the described fields.
  const OrderedMap<std::string_view, int> goldPacks{{"gold1", gold1}, {"gold2", gold2}, {"gold3", gold3},
                                                    {"gold4", gold4}, {"gold5", gold5}, {"gold6", gold6}};
  const OrderedMap<std::string_view, void (Self::*)()> mixedPacks{{"welcomepack", &Self::WelcomePack},
                                                                  {"firstaidkitpack", &Self::FirstAidKitPack},
                                                                  {"swiftpack", &Self::SwiftPack},
                                                                  {"rockpack", &Self::RockPack}};
  if (const int* gold = goldPacks.Find(name)) {
    Database::Gold += *gold;
    return true;
  }
  if (!mixedPacks.Contains(name)) return false;
  (this->*mixedPacks.At(name))();
  // Raised after the pack's method has run, so listeners find the goods already added.
  InAppManager::InAppPurchasedPackEvent(name);
  return true;
}

void IAPProcessManager::WelcomePack() {
  Database::CharacterMetalPart += welcomePackMetalPart;
  Database::CharacterFood += welcomePackFood;
  Database::Gold += welcomePackGold;
  Database::LockPick += welcomePackLockPick;
  Log::Error("welcomepack alındı!");
}

void IAPProcessManager::FirstAidKitPack() {
  Database::CharacterFood += firstAidPackFood;
  Database::CharacterAdrenaline += firstAidPackAdrenaline;
  Database::CharacterMedicine += firstAidPackMedicine;
  Log::Info("FirstAidKitPack alındı!");
}

void IAPProcessManager::SwiftPack() {
  GrantCharacter("Character_Michelle", {"RuntimeSubMGun_01", "RuntimePistol_01", "RuntimeGrenade_01"});
  Log::Info("SwiftPack alındı!");
}

void IAPProcessManager::RockPack() {
  GrantCharacter("Character_Mike", {"RuntimeButcher_01", "RuntimeMachineGun_02", "RuntimeBombPropane_01"});
  Log::Info("RockPack alındı!");
}

void IAPProcessManager::RemoveAdsSave() {
  Database::RemoveAds = true;
  // Grant has already changed the data by now, so this save takes in the pack as well as the
  // advert flag.
  Database::Save(true);
}

void IAPProcessManager::SuccessProcess(const std::string& name) {
  InAppUIManager::instance->IAPMessage(name, false);
  Run(SaveUserData());
}

Routine IAPProcessManager::SaveUserData() {
  // The wait lets ProcessPurchase go on to RecordPurchase, so the upload two seconds later comes
  // after the purchase has been counted.
  co_await RealSeconds(2);
  Managers::PlayerManager::SaveUserData();
}

}  // namespace Korvan
