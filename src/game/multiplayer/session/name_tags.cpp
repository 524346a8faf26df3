/*
 * Shows names over characters and spreads them between players. A second after a character starts,
 * its owner's copy sends the name to the room; the other clients put it on their copy and answer
 * the sender with their own name. The answer comes as a room event, and the registry finds the
 * character to label by its actor number. Once filled in, a tag is rescaled in LateUpdate, by one
 * rule for other players and another for the player's own.
 */
#include "game/multiplayer/session/name_tags.h"

#include <algorithm>

#include "engine/core/number_format.h"
#include "engine/render/camera.h"
#include "engine/ui/element.h"
#include "engine/ui/text.h"
#include "game/backend/data/local_database.h"

namespace Korvan {

namespace {

// Others' tags grow with the distance from here on, so that they stay readable down a street.
constexpr float kNear = 4, kFar = 24;
// The own tag's height on the screen, against another's at its nearest.
constexpr float kOwnShare = 0.9f;
// In screen heights from the middle: inside the first the own tag is gone, beyond the second it is whole.
constexpr float kSightGone = 0.1f, kSightClear = 0.18f;

}  // namespace

void NameSyncer::Describe(Type<NameSyncer>& type) { type.Field("isMine", &NameSyncer::isMine); }

// The parts are found by object name, so renaming one in the character breaks this. The scale is
// remembered here because later scaling starts from it; starting from the current scale would make
// the tag grow frame by frame.
void NameSyncer::Wake() {
  cerceve = Self().FindChild("Serializer(Clone)/cerceve");
  holder = cerceve->FindChild("NameHolder");
  nameTm = holder->FindDescendant("3dNameText")->Get<Text>();
  clanName = holder->FindDescendant("3dClanName")->Get<Text>();
  numberTm = holder->FindDescendant("number")->Get<Text>();
  nearScale = holder->LocalScale();
  fade = holder->GetOrAdd<Group>();
}

void NameSyncer::LateUpdate() {
  const Ref<Camera> camera = holder->IsActive() ? Camera::Main() : nullptr;
  if (!camera) return;
  const float distance = glm::distance(camera->Self().Position(), holder->Position());
  if (!isMine) return KeepReadable(distance);
  KeepOutOfSight(*camera, distance);
}

// At distance 2 the factor is 1, at 12 it is 3, and from 24 on it stays at 6. Between 4 and 24 the
// tag thus keeps its size on the screen, and beyond that it shrinks with distance.
void NameSyncer::KeepReadable(float distance) {
  holder->SetLocalScale(nearScale * (std::clamp(distance, kNear, kFar) / kNear));
}

// The camera looks over this character's shoulder, and comes closer to aim: a tag of a fixed size in the
// world would grow there, beside the crosshair.
void NameSyncer::KeepOutOfSight(const Camera& camera, float distance) {
  // Is 1 at a field of view of 60 degrees and about 0.46 at 30, which cancels the enlargement of a
  // narrower view. At distance 2 and 60 degrees the scale below is 0.9 * 2 / 4 = 0.45 of the near
  // scale.
  const float widening = std::tan(glm::radians(camera.fieldOfView) / 2) / std::tan(glm::radians(30.f));
  holder->SetLocalScale(nearScale * (kOwnShare * distance * widening / kNear));
  const Vec3 seen = camera.WorldToViewport(holder->Position());
  const Vec2 pixels = camera.PixelSize();
  // Multiplying by the pixels first makes sideways and upward distances comparable. On 1920 by
  // 1080, a tag 0.14 of the height above the middle gives 0.14, and so an alpha of 0.5.
  const float fromMiddle = glm::length((Vec2(seen) - 0.5f) * pixels) / pixels.y;
  // A point behind the camera can still project near the screen, so its depth is tested too.
  fade->SetAlpha(seen.z > 0 ? (fromMiddle - kSightGone) / (kSightClear - kSightGone) : 0);
}

void NameSyncer::SetName(const std::string& name) { nameTm->SetText(Text::Escape(name)); }

void NameSyncer::SetNameHolders(int actor) {
  Log::Error("{}", actor);
  const Rooms::Player* member = Rooms::FindPlayer(actor);
  // An actor who is no longer found leaves the tag as it was, neither numbered nor shown.
  if (!member) return;
  numberTm->SetText(ToText(actor));
  holder->SetActive(true);

  const auto clan = member->properties.Get<std::string>("clanName");
  if (clan.empty()) return;
  clanName->SetText(Text::Escape(clan));
  clanName->Self().SetActive(true);
}

void QMPlayerSyncer::Describe(Type<QMPlayerSyncer>& type) {
  type.Operation("PlayerNameSerialize", &QMPlayerSyncer::PlayerNameSerialize);
}

void QMPlayerSyncer::Wake() {
  view = Get<NetworkView>();
  nameSyncer = Self().GetOrAdd<NameSyncer>();
  nameSyncer->isMine = view->IsMine();
  if (view->IsMine()) nameSyncer->OpenCloseMyTitle(LocalDatabase::ShowOnlineHolder);
}

// Registers at once, before the delayed send, so that the character can be found when a name reply
// for its actor arrives. Copies of other players register too, under their owner's number.
void QMPlayerSyncer::Start() {
  if (const auto registry = OnlineCharacterSyncer::Instance()) {
    registry->characterReference[view->OwnerActor()] = Self();
  }
  Run(DelayedStart());
  Log::Info("MY USER ID = {}", Rooms::LocalActor());
}

Routine QMPlayerSyncer::DelayedStart() {
  co_await Seconds(1);
  if (view->IsMine())
    view->Call("PlayerNameSerialize", Rooms::To::AllBuffered(), Rooms::LocalPlayer().nickName);
}

// Only a call from the player who drives this character may name it. The owner's copy also
// receives the call, but sends no reply to itself.
void QMPlayerSyncer::PlayerNameSerialize(const Rooms::Sender& sender, const std::string& name) {
  if (!view->IsDrivenBy(sender)) return;
  Log::Error("{} PlayerSerialize RPC", name);
  SetName(sender.actor, name);
  const auto registry = OnlineCharacterSyncer::Instance();
  if (registry && !view->IsMine()) registry->SendPlayerNameEvent(sender.actor);
}

void QMPlayerSyncer::SetName(int actor, const std::string& name) {
  nameSyncer->SetName(name);
  nameSyncer->SetNameHolders(actor);
}

void OnlineCharacterSyncer::Wake() {
  // An extra copy leaves before it subscribes, so a reply is handled once.
  if (instance) return Destroy(Self());
  instance = this;
  Rooms::OnEvent(kNameReply).Add(this, &OnlineCharacterSyncer::SendPlayerEventListener);
}

void OnlineCharacterSyncer::SendPlayerNameEvent(int actor) {
  Log::Info("Event gönderiliyor {}", actor);
  // The order matters: the listener reads the name from place 0 and the actor from place 1.
  Rooms::RaiseEvent(kNameReply, Rooms::Value::Array(Rooms::LocalPlayer().nickName, Rooms::LocalActor()),
                    Rooms::To::Actor(actor));
}

void OnlineCharacterSyncer::SendPlayerEventListener(const Rooms::RoomEvent& event) {
  const int actor = event.payload[1].As<int>();
  // The actor in the payload has to be the sender, so a client can only name its own character.
  if (actor != event.sender.actor) return Log::Warning("Actor {} sent another's name", event.sender.actor);
  const Ref<Object>* character = characterReference.Find(actor);
  // Covers both an actor that was never registered and an entry whose object is gone.
  if (!character || !*character) return Log::Info("Dcit. key yok!");
  Log::Info("Dict obje bulundu. {}", (*character)->name);
  (*character)->Get<QMPlayerSyncer>()->SetName(actor, event.payload[0].As<std::string>());
}

}  // namespace Korvan
