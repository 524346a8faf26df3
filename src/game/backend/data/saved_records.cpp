/*
 * Gives the character records their JSON form. CharacterRuntimeInfo lists its fields under their
 * keys, while CharacterInfos passes through a private form whose optional name tells "none chosen"
 * from a real name.
 */
#include "game/backend/data/saved_records.h"

namespace Korvan {
namespace {

// No current character is no key, where the record has an empty name.
struct CharacterInfosForm {
  OrderedMap<std::string, int> characterWeaponAmount;
  CharacterRuntimeInfoDict characterRuntimeInfo;
  std::optional<std::string> CurrentCharacterName;
  KORVAN_FIELDS(characterWeaponAmount, characterRuntimeInfo, CurrentCharacterName)
};

}  // namespace

void CharacterRuntimeInfo::Describe(Type<CharacterRuntimeInfo>& type) {
  using Self = CharacterRuntimeInfo;
  // The texts are the keys inside the save: after a change to one, the value stored under the old
  // text is no longer found.
  type.Field("characterRuntimeEXP", &Self::characterRuntimeEXP)
      .Field("characterRuntimeAbilityLevel", &Self::characterRuntimeAbilityLevel)
      .Field("characteRuntimeWeaponCategory", &Self::characteRuntimeWeaponCategory)
      .Field("characterRuntimeWeaponSlotList", &Self::characterRuntimeWeaponSlotList)
      .Field("characterRuntimeWeaponInfo", &Self::characterRuntimeWeaponInfo)
      .Field("characterRuntimeWeaponCraftInfo", &Self::characterRuntimeWeaponCraftInfo);
}

void Codec<CharacterInfos>::Read(CharacterInfos& infos, const Json& json, Reader&) {
  auto [amounts, characters, current] = FromJson<CharacterInfosForm>(json);
  // Replaces the record as a whole, so nothing that infos held before remains. A missing name
  // becomes the empty one.
  infos = {std::move(amounts), std::move(characters), current.value_or("")};
}

Json Codec<CharacterInfos>::Write(const CharacterInfos& infos) {
  CharacterInfosForm form{infos.characterWeaponAmount, infos.characterRuntimeInfo};
  // The form starts without a name, and an empty one leaves it so.
  if (!infos.CurrentCharacterName.empty()) form.CurrentCharacterName = infos.CurrentCharacterName;
  return ToJson(form);
}

}  // namespace Korvan
