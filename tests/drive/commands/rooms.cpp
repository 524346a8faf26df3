#include "drive/session.h"
#include "drive/targets.h"
#include "engine/content/scenes.h"
#include "game/character/match/game_mode.h"
#include "services/controller/camera/camera_controller.h"
#include "services/controller/health/health.h"
#include "services/controller/scene_events.h"
#include "services/controller_network/spawn_manager.h"
#include "services/rooms/network_view.h"
#include "services/settings/settings.h"

namespace Korvan::Drive {
namespace {

void EnterRoom(Session& game, const std::string& name) {
  if (!Rooms::IsConnected()) Rooms::Connect();
  const auto settle = [&] {
    game.StepUntil("the relay answered", [] { return Rooms::IsReady() || !Rooms::IsConnected(); });
    if (!Rooms::IsConnected()) Refuse("the relay is not there");
    return Rooms::InRoom();
  };
  // Somebody else may create it at the same moment.
  const bool entered = settle() || (Rooms::JoinRoom(name) && settle()) ||
                       (Rooms::CreateRoom(name) && settle()) || (Rooms::JoinRoom(name) && settle());
  if (!entered) Refuse("the room did not let us in");
}

// For scenes that have no menu to lead into a room and no match to run it. Each character takes the name of
// its player's profile.
const Command kEnterRoom("enter-room", "NAME [CHARACTER GROUP]", [](Session& game, Arguments& arguments) {
  const std::string room = arguments.Word();
  Rooms::SetNickName(Settings::Current().profile);
  if (arguments.Empty()) return EnterRoom(game, room);

  const auto spawner = Find<CharacterSpawnManager>(Include::Inactive);
  if (!spawner) Refuse("the scene has no spawn manager");
  Rooms::SetLocalProperties({{"CharacterName", arguments.Word()}});
  spawner->spawnPointGroup = RoundToInt(arguments.Number());
  EnterRoom(game, room);
  Events::OnPlayerEnteredRoom.Add(spawner, [](int actor, const Ref<Object>& character) {
    character->name = Rooms::FindPlayer(actor)->nickName;
    if (actor == Rooms::LocalActor()) Find<CameraController>()->SetCharacter(character);
  });
  spawner->Self().SetActive(true);
});

// As a room's starter does, but without the menu and the loading screen.
const Command kPlayOnline("play-online", "SCENE", [](Session& game, Arguments& arguments) {
  const std::string scene = arguments.Rest();
  Rooms::SetLocalProperties({{"CharacterName", "Character_AlexPun"}});
  SetGameMode(GameMode::Online);
  Rooms::HoldUntilScene(scene);
  Scenes::LoadNow(scene);
  game.Step();
});

// For a journey that is not about zombies, and must not lose to them on a slow machine.
const Command kHide("hide", "PATH", [](Session&, Arguments& arguments) {
  RequireObject(arguments.Rest())->SetActive(false);
});

const Command kRoom("room", "", [](Session&, Arguments&) {
  Json players = Json::List();
  for (const Rooms::Player& player : Rooms::Players()) {
    players.AsList().emplace_back(Json::Map{{"actor", player.actor},
                                            {"name", player.nickName},
                                            {"properties", Json::Parse(player.properties.Dump())}});
  }
  return Json(Json::Map{{"name", Rooms::CurrentRoom().name},
                        {"actor", Rooms::LocalActor()},
                        {"master", Rooms::MasterActor()},
                        {"clock", Rooms::Clock()},
                        {"properties", Json::Parse(Rooms::CurrentRoom().properties.Dump())},
                        {"players", players}});
});

const Command kUntilCharacters("until characters", "COUNT", [](Session& game, Arguments& arguments) {
  const int wanted = RoundToInt(arguments.Number());
  game.StepUntil(fmt::format("the room had {} characters", wanted), [&] {
    int count = 0;
    for (const Rooms::Player& player : Rooms::Players())
      count += CharacterSpawnManager::CharacterOf(player.actor) ? 1 : 0;
    return count == wanted;
  });
});

const Command kUntilHealth("until health", "PATH AT-MOST", [](Session& game, Arguments& arguments) {
  const Ref<Health> health = RequireObject(arguments.Word())->Get<Health>();
  const double most = arguments.Number();
  game.StepUntil("the health was that low", [&] { return health->HealthValue() <= most; });
});

// How far the object goes in each of the next frames in which it moves.
const Command kStrides("strides", "PATH COUNT", [](Session& game, Arguments& arguments) {
  const Ref<Object> object = RequireObject(arguments.Word());
  const int count = RoundToInt(arguments.Number());
  std::vector<float> strides;
  Vec3 last = object->Position();
  game.StepUntil("it had moved that often", [&] {
    if (object->Position() != last) strides.push_back(glm::distance(object->Position(), last));
    last = object->Position();
    return std::ssize(strides) >= count;
  });
  return ToJson(strides);
});

// A remote call to everybody in the room, with one text: what a peer that writes its own payloads can send.
const Command kCallView("call-view", "VIEW OPERATION TEXT", [](Session&, Arguments& arguments) {
  const int id = RoundToInt(arguments.Number());
  const std::string operation = arguments.Word();
  const auto view = NetworkView::WithId(id);
  if (!view) Refuse("there is no such view");
  view->Call(operation, Rooms::To::All(), arguments.Rest());
});

}  // namespace
}  // namespace Korvan::Drive
