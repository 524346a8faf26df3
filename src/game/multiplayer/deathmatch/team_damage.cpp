/*
 * Decides whether a hit is blocked because both players are on one team. BlocksDamage and
 * BlocksHit apply this only in the DeathMatch scene. The teams come from playersTeams, and the
 * owner of each networked object is remembered in attackerObjects after its first lookup.
 */
#include "game/multiplayer/deathmatch/team_damage.h"

#include <optional>

#include "engine/content/scenes.h"
#include "game/shell/constants.h"
#include "services/rooms/network_view.h"

namespace Korvan::DeathMatchIntegration {
namespace {

std::optional<int> OwnerOf(const Ref<Object>& object) {
  if (!object) return {};
  if (const int* cached = attackerObjects.Find(object)) return *cached;
  const auto view = object->Get<NetworkView>();
  if (!view || view->OwnerActor() == NetworkView::kScene) return {};
  return attackerObjects.Append(object, view->OwnerActor());
}

}  // namespace

// True means the same team, so the callers block the hit. An object without an owner, or a player
// without a known team, gives false and the hit is not blocked.
bool CanDamageControl(const Ref<Object>& attacker) {
  if (playersTeams.empty()) FeedIntegrationDataEvent();
  const std::optional<int> owner = OwnerOf(attacker);
  if (!owner) return false;

  const int* ours = playersTeams.Find(Rooms::LocalActor());
  const int* theirs = playersTeams.Find(*owner);
  if (ours && theirs) return *ours == *theirs;
  Log::Error("[DMH] Player not found ActorId: {0}", ours ? *owner : Rooms::LocalActor());
  return false;
}

bool CanDamageControl(const Ref<Object>& attacker, const Ref<Object>& hitCollider) {
  // For the own character's hits the target is checked instead; comparing the player with himself
  // would block every one.
  return CanDamageControl(attacker == myGameObject ? hitCollider : attacker);
}

bool BlocksDamage(const Ref<Object>& attacker) {
  // The scene is tested first, so elsewhere no team is looked up.
  if (Scenes::Current() != Constants::DeathMatch || !CanDamageControl(attacker)) return false;
  Log::Error("[DMH] Damage blocked");
  return true;
}

bool BlocksHit(const Ref<Object>& shooter, const Ref<Object>& hitRoot) {
  if (Scenes::Current() != Constants::DeathMatch || !CanDamageControl(shooter, hitRoot)) return false;
  Log::Error("[DMH] Damage visual effect blocked");
  return true;
}

}  // namespace Korvan::DeathMatchIntegration
