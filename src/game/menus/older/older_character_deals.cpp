/*
 * Carries out the older character screen's purchases, choices and upgrades, and places the current
 * character's model on the stage. A purchase runs in a fixed order: check ownership and balance,
 * take the money and save it, add the record and save that, then swap the model and refresh the
 * rows and the detail view. The buy controller works on a key it copied from the view, so
 * LoadCharacterName has to run before its other operations. The upgrade controller instead takes
 * the current character from the records.
 */
#include "game/menus/older/older_character_deals.h"

#include "engine/animation/animator.h"
#include "engine/content/resources.h"
#include "engine/content/template.h"
#include "engine/ui/ui.h"
#include "game/backend/data/database.h"
#include "game/backend/data/saved/currencies.h"
#include "game/character/definitions/balance.h"
#include "game/character/definitions/characters.h"
#include "game/character/saved/saved_characters.h"
#include "game/menus/older/older_characters.h"
#include "game/menus/older/older_weapon_market.h"
#include "game/menus/widgets/pictures.h"
#include "services/controller/camera/camera_controller.h"
#include "services/rooms/rooms.h"

namespace Korvan {
namespace {

CharacterRuntimeItemInfoManager& Characters() { return *CharacterRuntimeItemInfoManager::Instance(); }

// Owning a character means having a record; there is no separate flag.
bool Owns(const std::string& key) { return Characters().characterInfos.characterRuntimeInfo.Contains(key); }

// The price's flag is true for gold and false for cash.
const Stored<int>& BalanceIn(bool gold) { return gold ? Database::Gold : Database::Cash; }

void AnnounceCharacter(const std::string& key) {
  // The room gets the key with a suffix: a key "A" is announced as "APun".
  Rooms::SetLocalProperties({{"CharacterName", key + "Pun"}});
}

}  // namespace

void CharacterBuyController::Describe(Type<CharacterBuyController>& type) {
  using Self = CharacterBuyController;
  KORVAN_FIELD_LIST(type, cum, cmm, wmc, confirmPanel, confirmPicture, confirmName, priceTag)
  type.Operation("LoadCharacterName", &Self::LoadCharacterName)
      .Operation("OfferCharacter", &Self::OfferCharacter)
      .Operation("BuyCharacter", &Self::BuyCharacter)
      .Operation("ChooseCharacter", &Self::ChooseCharacter);
}

void CharacterBuyController::LoadCharacterName() {
  // A copy, so the operations below stay with this character until the next call, even if the view
  // moves on to another.
  characterName = cum->cDIGeneral.charDataName;
  Log::Error("First Run {}", characterName);
}

void CharacterBuyController::OfferCharacter() {
  if (characterName.empty()) return;
  const CharacterPrice& price = CharacterPriceInfo::characterPriceInfo.At(characterName);
  confirmPicture->SetSprite(CharacterPicture(characterName));
  confirmName->SetText(cum->cDIGeneral.charName);
  priceTag.Show(Price::InMoney(price.characterPrice, price.goldOrCash));
  confirmPanel->SetActive(true);
}

void CharacterBuyController::BuyCharacter() {
  // Closed before the checks, so the panel goes away however the purchase ends.
  if (confirmPanel) confirmPanel->SetActive(false);
  if (characterName.empty()) return;
  // Checked before the charge, so a repeated confirmation costs nothing.
  if (Owns(characterName)) return Log::Warning("{} is owned already, and is not sold again", characterName);
  const CharacterPrice& price = CharacterPriceInfo::characterPriceInfo.At(characterName);
  const Stored<int>& balance = BalanceIn(price.goldOrCash);
  // The exact price is enough: 500 against 500 passes and leaves 0. NoMoney is told the missing
  // currency, 1 for gold and 0 for cash.
  if (balance.Get() < price.characterPrice) return wmc->NoMoney(price.goldOrCash ? 1 : 0);

  balance -= price.characterPrice;
  Database::Save(true);
  // This also makes the new character the current one, so its row reads as current when the rows
  // are loaded below.
  CharacterMainManager::AddInfo(characterName);
  Characters().SaveDictionaryToDatabase();
  cmm->UpdateRealCharacter(characterName);
  cum->HideBuyButton();
  // The rows tell the detail view who is owned, so they are read again before it shows this one.
  cum->LoadAllRows();
  cum->ShowRow(characterName);
}

void CharacterBuyController::ChooseCharacter() {
  // A character for sale can't be chosen; without this, the current name would point to one that
  // has no record.
  if (characterName.empty() || !Owns(characterName)) return;
  Characters().characterInfos.CurrentCharacterName = characterName;
  Characters().SaveDictionaryToDatabase();
  AnnounceCharacter(characterName);
  Log::Info("{}Pun", characterName);
  cum->LoadAllRows();
  cum->ShowRow(characterName);
  cmm->UpdateRealCharacter(characterName);
  // Raised last, when the records, the rows and the model already agree on the new character.
  changedCurrentCharacter();
}

void CharacterUpgradeController::Describe(Type<CharacterUpgradeController>& type) {
  using Self = CharacterUpgradeController;
  KORVAN_FIELD_LIST(type, cum, upgradePanel, priceTag)
  type.Operation("OfferUpgrade", &Self::OfferUpgrade).Operation("BuyUpgrade", &Self::BuyUpgrade);
}

void CharacterUpgradeController::OfferUpgrade() {
  // The current character's price, whichever character the view shows.
  const CharacterPrice& price = CharacterPriceInfo::characterPriceInfo.At(Characters().CurrentKey());
  priceTag.Show(Price::InMoney(price.upgradePrice, price.upgradePriceIsGold));
  upgradePanel->SetActive(true);
}

void CharacterUpgradeController::BuyUpgrade() {
  if (upgradePanel) upgradePanel->SetActive(false);
  const std::string key = Characters().CurrentKey();
  CharacterRuntimeInfo* record = Characters().CurrentRecord();
  if (!record) return;
  // Experience caps the ability level.
  const int level = CharacterExtentions::getCharacterLevel(record->characterRuntimeEXP);
  // With an experience level of 4, an ability level of 3 can be raised once; at 4 the upgrade is
  // refused before any money is taken.
  if (record->characterRuntimeAbilityLevel >= level)
    return Log::Warning("{} is at its top ability level", key);
  const CharacterPrice& price = CharacterPriceInfo::characterPriceInfo.At(key);
  const Stored<int>& balance = BalanceIn(price.upgradePriceIsGold);
  if (balance.Get() < price.upgradePrice) return Log::Error("PARAYOK");

  balance -= price.upgradePrice;
  Database::Save(true);
  ++record->characterRuntimeAbilityLevel;
  Characters().SaveDictionaryToDatabase();
  Log::Error("PARAVAR");
  // The view is redrawn only while it shows the upgraded character, or ShowRow would turn it to
  // another one.
  if (cum->cDIGeneral.charDataName != key) return;
  cum->LoadAllRows();
  cum->ShowRow(key);
}

void CharacterMainManager::Describe(Type<CharacterMainManager>& type) {
  using Self = CharacterMainManager;
  KORVAN_FIELD_LIST(type, path, stage, cameraController, cum)
  type.Operation("LoadCharacter", &Self::LoadCharacter)
      .Operation("UpdateMiniUIInfo", &Self::UpdateMiniUIInfo);
}

void CharacterMainManager::AddInfo(const std::string& key) {
  Characters().characterInfos.CurrentCharacterName = key;
  Characters().AddNewCharacter(key);
}

void CharacterMainManager::UpdateRealCharacter(const std::string& key) {
  // Switched off at once, so that it does not start beside its successor.
  if (model) model->SetActive(false);
  Destroy(model);
  model = Instantiate(Resources::Require<Template>(path + key), stage->Position(), stage->Rotation());
  // Takes the seven characters of the suffix off, which leaves the object with the template's own
  // name.
  if (const auto at = model->name.find("(Clone)"); at != std::string::npos) model->name.erase(at, 7);
  // The animator is optional; where there is one, its "menu" flag is set.
  if (const auto animator = model->GetInChildren<Animator>()) animator->SetBool("menu", true);
  cameraController->SetCharacter(model);
}

void CharacterMainManager::LoadCharacter() {
  const std::string& current = Characters().characterInfos.CurrentCharacterName;
  // Covers a first start, with no name yet, and a stored name that has no record.
  if (current.empty() || !Owns(current)) {
    std::string fallback;
    for (const auto& [key, definition] : CharacterInfoSystem::Instance()->characterBaseInfo.characterInfo) {
      // If several are marked as default, the last one wins. If none is, the current name stays as
      // it is.
      if (definition.characterDefault) fallback = key;
    }
    if (!fallback.empty()) AddInfo(fallback);
  }
  // Asked again, as the fallback may have changed the current character.
  UpdateRealCharacter(Characters().CurrentKey());
  AnnounceCharacter(Characters().CurrentKey());
}

void CharacterMainManager::UpdateMiniUIInfo() { cum->LoadAllRows(); }

}  // namespace Korvan
