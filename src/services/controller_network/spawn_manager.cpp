/*
 * Lets the master decide who gets a character and has the other clients copy its choices. Each
 * manager announces itself through ReadyToSpawnSignal, which fills `ready` on every client that
 * gets it; the master then admits the actor, creates its character, tells the others that are
 * ready, and sends the newcomer the whole list followed by the completion event. View ids follow
 * from actor numbers and nobody who has a character is given another, so each of these steps can
 * be repeated. TakeOver relies on that when the master changes.
 */
#include "services/controller_network/spawn_manager.h"

#include "engine/content/resources.h"
#include "services/controller/scene_events.h"
#include "services/controller_network/character_sync.h"

namespace Korvan {

using Rooms::To;
using Rooms::Value;

namespace {

// Position, rotation, view id and actor.
constexpr std::size_t kValuesACharacter = 4;

// The same whoever is master, so that a new master can repeat what the old one may have left undone.
int ViewIdOf(int actor) { return actor * Rooms::kViewsPerActor + 1; }

// The name comes from a peer.
Shared<Template> CharacterTemplate(const std::string& name) {
  // The ending is tested first, so a name without it never reaches the loader. A template whose
  // root lacks a CharacterSync counts as none, just like a missing one.
  const auto original = name.ends_with("Pun") ? Resources::Load<Template>(name) : nullptr;
  return original && original->Root()->Get<CharacterSync>() ? original : nullptr;
}

Ref<Object> Create(const Rooms::Player& player, const SpawnPlace& place) {
  const int actor = player.actor;
  const auto name = player.properties.Get<std::string>("CharacterName");
  Log::Info("Trying to instantiate {:.80}", name);
  const Shared<Template> original = CharacterTemplate(name);
  if (!original) {
    Log::Error("Actor {} gets no character: \"{:.80}\" is no character template", actor, name);
    return {};
  }
  return NetworkView::Instantiate(original->Root(), ViewIdOf(actor), place.position, place.rotation);
}

// Adds the four values in the order in which CreateListed reads them. An actor without a character
// adds nothing, which keeps the list's length a multiple of kValuesACharacter.
void Append(Value::List& list, int actor) {
  const Ref<Object> character = CharacterSpawnManager::CharacterOf(actor);
  if (character)
    list.insert(list.end(), {character->Position(), character->Rotation(), ViewIdOf(actor), actor});
}

}  // namespace

void CharacterSpawnManager::Describe(Type<CharacterSpawnManager>& type) {
  type.Field("spawnPointGroup", &CharacterSpawnManager::spawnPointGroup)
      .Field("completed", &CharacterSpawnManager::completed)
      .Operation("SetCharacterName", &CharacterSpawnManager::SetCharacterName)
      .Operation("ReadyToSpawnSignal", &CharacterSpawnManager::ReadyToSpawnSignal);
}

// The player is looked up first, so an actor who has left the room yields nothing, even if an
// object with its view id is still there.
Ref<Object> CharacterSpawnManager::CharacterOf(int actor) {
  const Ref<NetworkView> view = Rooms::FindPlayer(actor) ? NetworkView::WithId(ViewIdOf(actor)) : nullptr;
  return view ? Ref(view->Self()) : nullptr;
}

bool CharacterSpawnManager::IsCharacterTemplate(const std::string& name) {
  return CharacterTemplate(name) != nullptr;
}

void CharacterSpawnManager::SetCharacterName(const std::string& name) {
  defaultCharacter = CharacterTemplate(name);
}

// Connected before Start sends the signal, since the master answers that signal with these very
// events.
void CharacterSpawnManager::Wake() {
  Rooms::OnMasterEvent(kCreateCharacters).Add(this, &CharacterSpawnManager::CreateListed);
  Rooms::OnMasterEvent(kCreationComplete).Add(this, &CharacterSpawnManager::Complete);
  Rooms::On::MasterSwitched.Add(this, &CharacterSpawnManager::TakeOver);
}

void CharacterSpawnManager::Start() {
  if (!Rooms::InRoom()) return Log::Warning("Nobody is spawned outside a room");
  // To all and buffered: the master may not have begun yet, and any of the others may succeed it.
  Get<NetworkView>()->Call("ReadyToSpawnSignal", To::AllBuffered(), spawnPointGroup);
  // Entered by hand, because ReadyToSpawnSignal ignores a call that comes from the local actor.
  ready[Rooms::LocalActor()] = spawnPointGroup;
  if (Rooms::IsMaster()) Admit(Rooms::LocalActor());
}

void CharacterSpawnManager::ReadyToSpawnSignal(const Rooms::Sender& sender, int group) {
  if (sender.actor == Rooms::LocalActor()) return;
  ready[sender.actor] = group;
  if (Rooms::IsMaster()) Admit(sender.actor);
}

void CharacterSpawnManager::TakeOver() {
  if (!Rooms::IsMaster()) return;
  // Walks a copy, so that a change to `ready` while characters are being made can't upset the
  // loop. Actors who left are still in it, and Admit passes over them.
  for (const auto& [actor, group] : OrderedMap(ready)) Admit(actor);
}

// The order matters: the character is made first so that the full list includes it, and the
// completion goes out last so that it follows that list. The master needs neither event, as it
// creates the characters itself. If no character could be made, the newcomer still gets the others
// and the completion.
void CharacterSpawnManager::Admit(int actor) {
  if (!Rooms::FindPlayer(actor)) return;
  SpawnPlayer(*Rooms::FindPlayer(actor));
  if (actor == Rooms::LocalActor()) return Complete();
  Value::List all;
  for (const Rooms::Player& player : Rooms::Players()) Append(all, player.actor);
  Rooms::RaiseEvent(kCreateCharacters, all, To::Actor(actor));
  Rooms::RaiseEvent(kCreationComplete, {}, To::Actor(actor));
}

void CharacterSpawnManager::SpawnPlayer(const Rooms::Player& player) {
  const int actor = player.actor;
  if (!Rooms::IsMaster() || CharacterOf(actor)) return;
  // A player who has not signalled yet is placed by this manager's own group. If that offers no
  // spawn point, the manager's own position and rotation serve.
  const int group = ready.Contains(actor) ? ready.At(actor) : spawnPointGroup;
  const Ref<Object> character =
      Create(player, SpawnPoint::Choose(group).value_or(SpawnPlace{Self().Position(), Self().Rotation()}));
  if (!character) return;

  std::vector<int> others;
  for (const auto& [other, theirGroup] : ready) {
    // The newcomer gets its own with the whole list.
    if (other != actor && other != Rooms::LocalActor()) others.push_back(other);
  }
  Value::List one;
  Append(one, actor);
  if (!others.empty()) Rooms::RaiseEvent(kCreateCharacters, one, To::Actors(others));
  Events::OnPlayerEnteredRoom(actor, character);
}

void CharacterSpawnManager::CreateListed(const Rooms::RoomEvent& event) {
  const Value& list = event.payload;
  for (std::size_t at = 0; at < list.As<Value::List>().size(); at += kValuesACharacter) {
    const int actor = list[at + 3].As<int>();
    const Rooms::Player* player = Rooms::FindPlayer(actor);
    // Passes over an actor who has left since the list was sent, a view id that doesn't belong to
    // the actor, and a character that is already here. A list that comes twice therefore creates
    // nothing twice.
    if (!player || list[at + 2].As<int>() != ViewIdOf(actor) || CharacterOf(actor)) continue;
    const Ref<Object> character =
        Create(*player, {list[at].As<Vec3>(), glm::normalize(list[at + 1].As<Quat>())});
    if (character) Events::OnPlayerEnteredRoom(actor, character);
  }
}

void CharacterSpawnManager::Complete() {
  // The flag is set before the event is raised, so a second completion, such as one from a new
  // master, raises nothing.
  if (!std::exchange(complete, true)) completed();
}

}  // namespace Korvan
