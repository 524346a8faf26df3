#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/core/hook.h"

namespace Korvan {

class Object;
struct MenuCharacterInfo;
enum class MenuCharacterUpdateType { SelectCharacter, BuyCharacter, UpgradeCharacter, UpdateListener };

// What the character asks of later folders.
namespace CharacterHooks {

// MenuCharacterManager's event, kept here because the saved state and the energy raise it and the energy bar
// hears it. UpdateListener comes without a character.
inline Event<MenuCharacterUpdateType, MenuCharacterInfo*> MenuCharacterUpdateEvent;
// CharacterBuyController's.
inline Event<> changedCurrentCharacter;
// The match options' secondary-attack setting has changed.
inline Event<> SecondaryAttackButtonStateChanged;
// MenuCharacterManager's ServerDataReceived: puts the current character on the stage anew.
inline Hook<void()> RespawnMenuCharacter;

// IronSourceManager's. The reward is dropped with its owner.
inline Hook<void(Owner owner, std::function<void()> reward)> ShowAd;

// As any character starts. The first is only called in the DeathMatch scene, and the last only online, once
// the character has its "Serializer(Clone)".
inline Hook<void(Ref<Object> character)> AddDeathMatchCharacter;
inline Hook<void(Ref<Object> reviveCollider, bool isMine)> SetUpReviveCollider;
inline Hook<void(Ref<Object> character)> AddPlayerSyncer;
// NameSyncer's: shows or hides the frame of the own character's name tag, when it has one.
inline Hook<void(Ref<Object> character, bool shown)> OpenCloseMyTitle;
// As the own character starts. The pickups are asked only on the master or offline, and not in a DeathMatch.
inline Hook<void(Ref<Object> character)> CreateMinimapIcon;
inline Hook<void()> InitializePickups;
// CharacterReSpawnerManager's: the own character has died in a room. Its countdown ends in Respawner().
inline Hook<void()> RespawnCharacter;
// PickupItemManager's: the heal button was held to the end.
inline Hook<void()> UseHealth;

}  // namespace CharacterHooks
}  // namespace Korvan
