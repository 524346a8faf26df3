/*
 * Finds the scene objects that a command names by path. A path with a leading @ goes by nickname
 * to a player's character, and any other is compared with the objects of the scene, walking down
 * from the roots. RequireObject chooses among the matches and refuses when there are none.
 */
#include "drive/targets.h"

#include <algorithm>

#include "drive/command.h"
#include "services/controller_network/spawn_manager.h"

namespace Korvan::Drive {
namespace {

bool IsAt(const Object& object, std::string_view path) {
  // Cheap test on the name alone, before the full path is asked for.
  if (!path.ends_with(object.name)) return false;
  // The added slash makes whole names match: "Options/Close" finds /Menu/Options/Close but not
  // /MoreOptions/Close.
  return path.starts_with('/') ? object.Path() == path : object.Path().ends_with('/' + std::string(path));
}

void Collect(const std::vector<Ref<Object>>& objects, std::string_view path,
             std::vector<Ref<Object>>& found) {
  for (const Ref<Object>& object : objects) {
    if (IsAt(*object, path)) found.push_back(object);
    // Goes on below a match too, and lists parents before their children.
    Collect(object->Children(), path, found);
  }
}

// Characters from one template have one path, so "@bob" stands for that player's.
std::vector<Ref<Object>> CharacterNamed(std::string_view nickName) {
  const auto player = std::ranges::find(Rooms::Players(), nickName, &Rooms::Player::nickName);
  if (player == Rooms::Players().end() || !CharacterSpawnManager::CharacterOf(player->actor)) return {};
  return {CharacterSpawnManager::CharacterOf(player->actor)};
}

}  // namespace

std::vector<Ref<Object>> ObjectsAt(std::string_view path) {
  if (path.starts_with('@')) return CharacterNamed(path.substr(1));
  std::vector<Ref<Object>> found;
  Collect(SceneRoots(), path, found);
  return found;
}

Ref<Object> RequireObject(std::string_view path) {
  const auto found = ObjectsAt(path);
  if (found.empty()) Refuse("there is no object \"{}\"", path);
  const auto active =
      std::ranges::find_if(found, [](const Ref<Object>& object) { return object->IsActive(); });
  return active != found.end() ? *active : found.front();
}

}  // namespace Korvan::Drive
