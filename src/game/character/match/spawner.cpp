#include "game/character/match/spawner.h"

#include "engine/content/resources.h"
#include "engine/content/template.h"
#include "game/character/saved/saved_characters.h"

namespace Korvan {

void CharacterSpawner::Start() {
  const auto& saved = CharacterRuntimeItemInfoManager::Instance();
  const std::string key = saved->CurrentKey();
  // A player who has not been to the menu yet owns nobody.
  saved->AddNewCharacter(key);
  Instantiate(Resources::Require<Template>(key), Self().Position(), Self().Rotation())->name = key;
}

}  // namespace Korvan
