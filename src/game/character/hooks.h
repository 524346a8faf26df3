#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/core/hook.h"

namespace Korvan {

struct MenuCharacterInfo;
enum class MenuCharacterUpdateType { SelectCharacter, BuyCharacter, UpgradeCharacter, UpdateListener };

// What the character asks of later folders.
namespace CharacterHooks {

// MenuCharacterManager's event, kept here because the saved state and the energy raise it and the energy bar
// hears it. UpdateListener comes without a character.
inline Event<MenuCharacterUpdateType, MenuCharacterInfo*> MenuCharacterUpdateEvent;
// CharacterBuyController's.
inline Event<> changedCurrentCharacter;
// MenuCharacterManager's ServerDataReceived: puts the current character on the stage anew.
inline Hook<void()> RespawnMenuCharacter;

// IronSourceManager's. The reward is dropped with its owner.
inline Hook<void(Owner owner, std::function<void()> reward)> ShowAd;

}  // namespace CharacterHooks
}  // namespace Korvan
