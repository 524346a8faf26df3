#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "game/singleplayer/agents/path_finding.h"
#include "game/singleplayer/agents/stats.h"

namespace Korvan::Drellmoor::AI {

class TavrinAIController;

namespace TavrinConfig {
// Turns the agents' diagnostics on. The scene's manager sets it.
inline bool enableDebug = false;
}  // namespace TavrinConfig

struct PathRequest {
  Vec3 pathStart, pathEnd;
  // The answer is dropped with it.
  Owner requester;
  std::function<void(std::vector<Vec3> waypoints, bool success)> callback;
};

// The one component of a scene that all agents talk to: it finds their paths, gives them ids and carries
// their news. Answers come in its next update, never inside the request.
class TavrinAIManager : public Component {
 public:
  using Registered = std::function<void(int id)>;
  using TilesFound = std::function<void(std::vector<Ref<Tile>>)>;

  static void Describe(Type<TavrinAIManager>& type);
  // Without one in the scene, an inactive one that answers nothing.
  static TavrinAIManager& getInstance();

  void RegisterAgent(Owner agent, Registered callback);
  // Dropped when there is no grid.
  void RequestASTARPath(PathRequest request);
  // The way back from a tile to where the last search for selectable tiles began, at once.
  static void RequestBFSPath(const Ref<Tile>& tile, const TilesFound& callback);

  // News for every agent, which decides for itself whether it is concerned.
  void PlayerDetected(Object& source, Object& player) { OnPlayerDetected(source, player); }
  void PlayerHealthLow(Object& player) { OnPlayerHealthLow(player); }
  void DestinationReached(const Ref<TavrinAIController>& agent) { OnDestinationReached(agent); }
  void CharacterDead(Object& character) { OnCharacterDead(character); }

  static Ref<Tile> GetTargetTile(Object& target);
  // Marks the tile below the object as current or, if there is none, the one it last touched.
  static Ref<Tile> GetCurrentTile(Object& object, const Ref<Tile>& collidedObject);

  // False when the name is taken.
  bool AddFaction(Faction faction);
  const Faction* GetFaction(std::string_view name) const;
  const std::vector<Faction>& GetAllFactions() const { return factions; }

  void Wake() override;
  void Start() override;
  void Update() override;

  // With who saw, and the player.
  Event<Ref<Object>, Ref<Object>> OnPlayerDetected;
  Event<Ref<Object>> OnPlayerHealthLow;
  Event<Ref<TavrinAIController>> OnDestinationReached;
  Event<Ref<Object>> OnCharacterDead;

 private:
  struct PathResult {
    std::vector<Vec3> path;
    PathRequest request;
  };
  struct RegistrationRequest {
    Owner agent;
    Registered callback;
  };

  void FinishedProcessingPath(PathResult result) { results.push_back(std::move(result)); }

  bool enableDebug = false;
  // By default the one on this object.
  Ref<TavrinGrid> grid;
  std::vector<Faction> factions;

  std::optional<PathFinding> pathFinding;
  std::vector<PathResult> results;
  std::vector<RegistrationRequest> registrationQueue;
  int agentCount = 0;
};

}  // namespace Korvan::Drellmoor::AI
