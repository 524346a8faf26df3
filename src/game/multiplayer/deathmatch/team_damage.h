#pragma once

#include "engine/core/object.h"

// In a DeathMatch nobody hurts a team-mate or themselves.
namespace Korvan::DeathMatchIntegration {

// The actor that owns each object met so far.
inline OrderedMap<Ref<Object>, int> attackerObjects;
// Each actor's team. The controller fills it whenever the event is raised, which every change of a record
// does.
inline OrderedMap<int, int> playersTeams;
inline Event<> FeedIntegrationDataEvent;
// The own character.
inline Ref<Object> myGameObject;

// True means drop the damage: the attacker's owner is in the local player's team. What no player owns hurts.
bool CanDamageControl(const Ref<Object>& attacker);
// For the own character's shots it is the team of what was hit that counts.
bool CanDamageControl(const Ref<Object>& attacker, const Ref<Object>& hitCollider);

// The controller's two gates. Both are open on any other map.
bool BlocksDamage(const Ref<Object>& attacker);
bool BlocksHit(const Ref<Object>& shooter, const Ref<Object>& hitRoot);

}  // namespace Korvan::DeathMatchIntegration
