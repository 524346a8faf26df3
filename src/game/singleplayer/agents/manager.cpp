/*
 * Serves the agents of a scene through one shared instance: paths, ids and factions. Path searches
 * run inside the request, but their results and the registrations wait in queues that Update
 * empties. Wake makes the component the shared instance, and Start must find a grid before paths
 * can be requested.
 */
#include "game/singleplayer/agents/manager.h"

#include <algorithm>

#include "engine/core/fault.h"
#include "engine/physics/physics.h"

namespace Korvan::Drellmoor::AI {
namespace {

Ref<TavrinAIManager> instance;

}  // namespace

void TavrinAIManager::Describe(Type<TavrinAIManager>& type) {
  using Self = TavrinAIManager;
  KORVAN_FIELD_LIST(type, enableDebug, grid, factions)
}

TavrinAIManager& TavrinAIManager::getInstance() {
  if (!instance) {
    const Ref<Object> holder = Object::Create("Bare AI Manager");
    holder->SetActive(false);
    instance = holder->Add<TavrinAIManager>();
  }
  return *instance;
}

void TavrinAIManager::Wake() {
  TavrinConfig::enableDebug = enableDebug;
  instance = this;
}

void TavrinAIManager::Start() {
  if (!grid) grid = Get<TavrinGrid>();
  if (grid) {
    pathFinding.emplace(grid);
  } else if (enableDebug) {
    Log::Error("Cannot initialise Tavrin Pathfinding. Please make sure to set the Grid variable.");
  }
}

void TavrinAIManager::Update() {
  // Copied again in each update, so that switching the field during play takes effect.
  TavrinConfig::enableDebug = enableDebug;
  // The queue is emptied before the callbacks run, so one that asks for another path adds to a
  // fresh queue and is answered in the next update.
  for (PathResult& result : std::exchange(results, {})) {
    const PathRequest& request = result.request;
    const bool success = !result.path.empty();
    if (request.requester.Alive())
      Faults::Guard(request.requester, [&] { request.callback(std::move(result.path), success); });
  }
  for (const RegistrationRequest& request : std::exchange(registrationQueue, {})) {
    // Ids start at 1, and an agent that is gone by now uses none up.
    if (request.agent.Alive()) request.callback(++agentCount);
  }
}

void TavrinAIManager::RegisterAgent(Owner agent, Registered callback) {
  registrationQueue.push_back({agent, std::move(callback)});
}

void TavrinAIManager::RequestASTARPath(PathRequest request) {
  if (!pathFinding) return;
  // Braces evaluate from left to right, so the search reads the request before it is moved away.
  // Swapping the two would break that.
  FinishedProcessingPath(
      {pathFinding->FindASTARPath(request.pathStart, request.pathEnd), std::move(request)});
}

void TavrinAIManager::RequestBFSPath(const Ref<Tile>& tile, const TilesFound& callback) {
  callback(PathFinding::FindBFSPath(tile));
}

Ref<Tile> TavrinAIManager::GetTargetTile(Object& target) {
  // The target's own collider is ignored, or the ray could stop at the body it starts in.
  const auto hit = Physics::Raycast(target.Position(), -kUp, Physics::kUnlimited, {.ignore = target});
  return hit ? hit->collider->Get<Tile>() : Ref<Tile>();
}

Ref<Tile> TavrinAIManager::GetCurrentTile(Object& object, const Ref<Tile>& collidedObject) {
  Ref<Tile> tile = GetTargetTile(object);
  if (!tile) tile = collidedObject;
  if (tile) tile->current = true;
  return tile;
}

bool TavrinAIManager::AddFaction(Faction faction) {
  // Names stay unique among the factions added here, since GetFaction returns the first match.
  if (GetFaction(faction.name)) return false;
  factions.push_back(std::move(faction));
  return true;
}

const Faction* TavrinAIManager::GetFaction(std::string_view name) const {
  const auto found = std::ranges::find(factions, name, &Faction::name);
  // The pointer leads into the vector, so adding a faction can invalidate it.
  return found == factions.end() ? nullptr : &*found;
}

}  // namespace Korvan::Drellmoor::AI
