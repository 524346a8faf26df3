/*
 * Checks the character and item data against the code that computes from it and against the tables
 * that repeat its numbers. The Balance tests call the formulas directly and need no fixture; the
 * Definitions tests load the shipped data through CharacterTest. The two loops over the data walk
 * one table and look each key up in the others, so a new character or item must be added to the
 * balance, price, text and sprite data together.
 */
#include "engine/content/resources.h"
#include "engine/render/texture.h"
#include "game/character/character_test.h"
#include "game/character/definitions/balance.h"
#include "game/character/definitions/characters.h"
#include "game/character/definitions/items.h"
#include "game/character/energy/energy.h"
#include "game/shell/assets/resource_handler.h"
#include "game/shell/language/language_table.h"
#include "services/controller/items/shootable_weapon.h"

namespace Korvan {
namespace {

using Definitions = CharacterTest;
using Slot = CharacterItemSlotMainCategory;

// Each level multiplies by 1.023 and level 0 is the base: five levels of health give 100 * 1.023^5
// = 112.0413. Shield, durability and agility start from 20, 6 and 56 and grow by the same factor.
TEST(Balance, StatsCompoundWithEveryLevel) {
  using namespace CharacterInformation;
  EXPECT_FLOAT_EQ(GetCharacterHealthAbility("Character_Alex", 0), 100);
  EXPECT_FLOAT_EQ(GetCharacterHealthAbility("Character_Alex", 1), 102.3f);
  EXPECT_FLOAT_EQ(GetCharacterHealthAbility("Character_Alex", 5), 112.0413f);
  EXPECT_FLOAT_EQ(GetCharacterShieldAbility("Character_Alex", 1), 20.46f);
  EXPECT_FLOAT_EQ(GetCharacterDurabilityAbility("Character_Alex", 1), 6.138f);
  EXPECT_FLOAT_EQ(GetCharacterAgileAbility("Character_Alex", 1), 57.288f);
  EXPECT_THROW(GetCharacterAgileAbility("Character_Nobody", 1), std::out_of_range);
}

// A level begins exactly at its threshold: 799 is still level 1 and 800 is level 2, whose bar
// starts at 800. Negative experience gives zero for the level and for both ends of the bar.
TEST(Balance, ExperienceGivesTheLevelAndItsBar) {
  using namespace CharacterExtentions;
  const struct {
    float exp;
    int level;
    float next, start;
  } cases[] = {
      {-1, 0, 0, 0},
      {0, 1, 800, 0},
      {799, 1, 800, 0},
      {800, 2, 1160, 800},
      {2000, 4, 2439.9f, 1960},
      {6081, 7, 7435.2915f, 6081},
      {2e6, 21, 202994.77f, 1053172},
  };
  for (const auto& [exp, level, next, start] : cases) {
    SCOPED_TRACE(exp);
    EXPECT_EQ(getCharacterLevel(exp, ""), level);
    // EXPECT_EQ on floats allows no rounding slack, so even reordering the arithmetic in these
    // functions can fail a row.
    EXPECT_EQ(getCharacterNextLevelExp(exp, "Character_Rico"), next);
    EXPECT_EQ(GetCharacterCurrentLevelExp(exp), start);
  }
}

TEST_F(Definitions, ShownNumbersRoundHalvesToEven) {
  EXPECT_EQ(CharacterAbilityInfo{}.GetHealthAbility(), 1250);
  // The results fit 12.5 and 37.5, which go to the even neighbours 12 and 38. Rounding halves up
  // would give 13 here, and truncating would give 37 on the next line, so the pair pins the rule.
  EXPECT_EQ(CharacterAbilityBaseInfo{1}.GetCharAbilityIncAmount(), 12);
  EXPECT_EQ(CharacterAbilityBaseInfo{3}.GetCharAbilityIncAmount(), 38);
  EXPECT_EQ(ItemInfo{}.GetItemBaseRateOfFire(), 1);
}

TEST_F(Definitions, EveryCharacterIsWholeAndAgreesWithTheBalanceTables) {
  const LanguageTable texts{LanguageTable::Join("language")};
  const auto& characters = CharacterInfoSystem::Instance()->characterBaseInfo.characterInfo;
  // Equal sizes, together with the lookup of each key below, show that both tables hold the same
  // characters.
  ASSERT_EQ(characters.size(), CharacterInformation::CharacterBaseInfo.size());
  for (const auto& [key, character] : characters) {
    SCOPED_TRACE(key);
    const auto& stats = CharacterInformation::CharacterBaseInfo.At(key);
    // The binding goes by position, so reordering the fields of characterAbilitiesInfo would
    // silently swap these names. What is called resistance here is the balance table's durability.
    const auto [health, agile, resistance] = character.characterAbilitiesInfo;
    EXPECT_EQ(health, stats.characterBaseHealth);
    EXPECT_EQ(agile, stats.characterBaseAgile);
    EXPECT_EQ(resistance, stats.characterBaseDurability);
    // The three speeds are fixed multiples of agility: an agility of 56 needs a walk speed of
    // 0.224, a run speed of 0.960 and a jump force of 0.208. Changing agility therefore means
    // changing all three.
    EXPECT_NEAR(stats.characterBaseWalkSpeed, agile * 0.004, 1e-6);
    EXPECT_NEAR(stats.characterBaseRunSpeed, agile * 0.017143, 1e-6);
    EXPECT_NEAR(stats.characterBaseJumpForce, agile * 0.003714, 1e-6);
    // A character is a default one exactly when its price entry says it is free.
    EXPECT_EQ(character.characterDefault, CharacterPriceInfo::characterPriceInfo.At(key).isFree);
    EXPECT_GT(CharacterEnergyInfoSystem::MaxEnergy(key), 0);
    EXPECT_EQ(CharacterItemManager::Of(character.characterBaseWeaponName).m_itemBaseSlotCategory,
              Slot::Slot1);
    EXPECT_TRUE(ResourceHandler::Get<Sprite>(RT::CharacterSprite, character.characterSpriteName));
    EXPECT_TRUE(ResourceHandler::Get<Sprite>(RT::IconSpr, character.characterProfileName));
    EXPECT_TRUE(texts.Find(character.characterDescriptions));
  }
}

TEST_F(Definitions, TheAuthoredLevelsAreWhatTheCalculatorGives) {
  CharacterInfoSystem calculated;
  calculated.characterBaseInfo = CharacterInfoSystem::Instance()->characterBaseInfo;
  // These are references into `calculated`, so they show what the two calls below write.
  auto& [levels, characters] = calculated.characterBaseInfo;
  const Json authored = ToJson(levels);
  // Blanked after `authored` was taken, so the comparison passes only if CalculateAbilities fills
  // this level in again.
  levels.At(9) = {};
  calculated.CalculateAbilities();
  calculated.PercentDecreaseRunSpeed(25);

  EXPECT_EQ(ToJson(levels), authored);
  EXPECT_FLOAT_EQ(characters.At("Character_Alex").characterRunSpeed, 1.5f);
  EXPECT_FLOAT_EQ(characters.At("Character_Rico").characterWalkSpeed, 0.197589f);
  // MaxHealth counts from 1: its level 1 is the base of 100, which GetCharacterHealthAbility gives
  // for level 0. A level as high as 99 still gets an answer.
  EXPECT_EQ(CharacterInfoSystem::MaxHealth("Character_Alex", 1), 100);
  EXPECT_EQ(CharacterInfoSystem::MaxHealth("Character_Alex", 99), 240);
}

TEST_F(Definitions, EveryItemIsWholeAndAgreesWithItsTemplateAndMagazines) {
  const LanguageTable texts{LanguageTable::Join("language")};
  const auto& items = CharacterItemManager::Instance()->itemInfo;
  ASSERT_EQ(items.size(), 25);
  for (const auto& [key, item] : items) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(Resources::Load<Sprite>("Sprites/GameController/" + item.m_itemGameplayImagePath));
    EXPECT_TRUE(Resources::Load<Sprite>("Sprites/WeaponMenuSprites/" + item.m_itemMenuImagePath));
    // Beyond these, the menus' bars overflow or go negative.
    EXPECT_LE(item.GetItemBaseDamage(), CharacterInformation::MaxUIInfo.At("Damage"));
    EXPECT_LT(item.m_itemBaseRateOfFire, 1.25f);
    // Also for a blast, and on a zombie's head, which doubles it; a peer's report of more is ignored.
    EXPECT_LE(2.f * static_cast<float>(item.m_itemBaseDamage), kMostDamage);
    // The fists share the picture and damage checks above, but are excused from the description,
    // template and magazine checks below.
    if (key == kFists) continue;

    EXPECT_TRUE(texts.Find(item.m_itemGameInfo));
    EXPECT_EQ(item.m_item->Root()->Get<Item>()->identifier, key);
    const auto magazines = ItemInformation::MagazinesOf(key);
    // Works both ways: an item in Slot2 has no magazines, and an item in another slot must have
    // some.
    EXPECT_EQ(magazines.Total() == 0, item.m_itemBaseSlotCategory == Slot::Slot2);
    if (const auto* gun = item.As<ShootableItemDefinition>()) {
      // Magazine sizes are held by the item definition and by ItemInformation, and the ammunition
      // type by the definition and the template's weapon. Each pair must be edited together.
      EXPECT_EQ(gun->m_ItemBaseMagCapacity, magazines.m_ItemBaseMagCapacity);
      EXPECT_EQ(gun->m_ItemBaseMagSizeCapacity, magazines.m_ItemBaseMagSizeCapacity);
      EXPECT_EQ(item.m_item->Root()->Get<ShootableWeapon>()->ammunition, gun->m_ItemConsumableType);
    }
  }
}

}  // namespace
}  // namespace Korvan
