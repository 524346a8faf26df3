#include "game/character/match/spawner.h"

#include "engine/content/resources.h"
#include "engine/content/template.h"
#include "game/character/saved/saved_characters.h"

namespace Korvan {

void CharacterSpawner::Spawn(const std::string& key, const Object& place) {
  const auto& saved = CharacterRuntimeItemInfoManager::Instance();
  // A player who has not been to the menu yet owns nobody.
  saved->AddNewCharacter(saved->CurrentKey());
  Instantiate(Resources::Require<Template>(key), place.Position(), place.Rotation())->name = key;
}

void CharacterSpawner::Start() { Spawn(CharacterRuntimeItemInfoManager::Instance()->CurrentKey(), Self()); }

}  // namespace Korvan
