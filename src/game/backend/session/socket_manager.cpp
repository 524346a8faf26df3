/*
 * Runs the session on top of SocketComponent. A greeting from the server leads through Login to
 * Verify, which sends back the signed answer and raises onConnectedToSocketServer once it is
 * accepted. From then on Update chooses each frame between two paths: with Verified and
 * AlreadyConnected both set it renews the presence and uploads data, otherwise it reports the lost
 * session. Both flags are static, and the disconnect handler clears them from outside.
 */
#include "game/backend/session/socket_manager.h"

#include "engine/content/scenes.h"
#include "engine/core/number_format.h"
#include "game/backend/hooks.h"
#include "game/backend/json_text.h"
#include "game/backend/player_manager.h"
#include "game/backend/requests/friends.h"
#include "game/backend/requests/session.h"
#include "game/backend/requests/user_data.h"
#include "game/backend/session/jwt_encoder.h"
#include "game/backend/session/safe_date_time.h"
#include "game/backend/session/socket_component.h"
#include "game/shell/constants.h"
#include "services/settings/settings.h"

namespace Korvan {
namespace {

// In seconds: how often the presence is renewed, and how long the server then keeps it.
struct Beat {
  double period;
  int lifetime;
};
// Each lifetime exceeds its period, so the presence doesn't lapse between beats: 10 s is twice the
// menu's 5, and 30 s three times the 10 of a match.
constexpr Beat kMenuBeat{5, 10};
constexpr Beat kPlayBeat{10, 30};
constexpr double kUploadMinutes = 5;
constexpr double kLostSessionSeconds = 4;
// In a reply to a beat: the server has forgotten the player.
constexpr int kCodeLogInAgain = 1;

bool InMenu() { return Scenes::Current() == Constants::Menu; }

Promise<GetServerTimeResponse> RenewPresence(const Beat& beat) {
  return API::EmitRedisExpire({.time = beat.lifetime, .player_status = BackendHooks::CurrentPlayerStatus()});
}

// The server's payload with our answer added. Throws DataError.
std::string AnswerTo(std::string_view token) {
  const Settings& settings = Settings::Current();
  Json payload = Json::Parse(JWTEncoder::Decode(token));
  if (!payload.IsMap()) throw DataError("the token's payload is no object");
  if (payload.Find(settings.answerName)) throw DataError("the token already holds an answer");
  // The answer keeps its JSON type: a value of "12" is sent as the number 12, other text as a
  // string.
  const std::optional<std::int64_t> number = ParseLong(settings.answerValue);
  payload.Set(settings.answerName, number ? Json(*number) : Json(settings.answerValue));
  return JWTEncoder::Encode(payload);
}

void OnFriendRequestAnswered(const ReplyFreScktResponse& push) {
  API::SendRefreshFriends();
  Log::Info("Friendship req reply arrived : {} __ {} Save to database", push.username, ToText(push.reply));
  BackendHooks::ONRepliedFreq(push.username, push.reply);
}

void OnFriendRemoved(const RmoveFreScktResponse& push) {
  BackendHooks::onFriendRemoved(push.username);
  API::SendRefreshFriends();
}

void OnInvitation(const FreeRoomScktResponse& push) {
  Log::Info("FREE ROOM REQUEST ARRIVED : {}", Utils::ToJson(push.data));
  BackendHooks::PopUpRequest(push.data);
}

void FreeRoomReplyCB(const FreeRoomReplyScktResponse& push) {
  Log::Info("FREE ROOM REPLY ARRIVED : {}", Utils::ToJson(push.data));
  BackendHooks::OnReplyArrived(push.data);
}

void OnOnlineFriends(const OnlineFriendsSocketResponse& push) {
  BackendHooks::SetOnlineFriends(push.onlineFriends);
}

}  // namespace

void KVSocketManager::Describe(Type<KVSocketManager>& type) {
  type.Field("onConnectedToSocketServer", &KVSocketManager::onConnectedToSocketServer);
  type.Operation("Test", &KVSocketManager::Test);
}

void KVSocketManager::Wake() {
  // The first instance survives scene loads, so a later copy removes itself and the session keeps
  // one owner.
  if (instance) {
    SetEnabled(false);
    return Destroy(Self());
  }
  Log::Error("[Socket] KVSocketManager instance created");
  instance = this;
  Self().KeepAcrossLoads();
}

void KVSocketManager::Start() {
  // Listeners are added before the connection starts, so no push about friends finds its event
  // without them.
  HandOffPushes();
  // Enabling the component is what opens the connection.
  Get<SocketComponent>()->SetEnabled(true);
  API::GetManager();
  API::ListenEvents();
  // Starting both timers now puts the first report of a lost session more than 4 s away and the
  // first upload five minutes away.
  expireTimer = setUserExpireTimer = DateTime::UtcNow();
}

void KVSocketManager::HandOffPushes() {
  API::CbReplyFre.Add(this, OnFriendRequestAnswered);
  API::CbRemoveFre.Add(this, OnFriendRemoved);
  API::CbFreeRoom.Add(this, OnInvitation);
  API::CbFreeRoomReply.Add(this, FreeRoomReplyCB);
  API::CbOnlineFriends.Add(this, OnOnlineFriends);
}

void KVSocketManager::Login(const TestEmitResponse& greeting) {
  // A greeting is ignored once the player's data is loaded; a disconnect clears that flag, so the
  // next connection is answered.
  if (!AlreadyConnected) Verify(greeting);
}

bool KVSocketManager::Verify(const TestEmitResponse& greeting) {
  try {
    // AnswerTo runs first, so a token that it refuses sends nothing and leaves Verified as it was.
    API::EmitVerification({.encrypted = AnswerTo(greeting.jwt)}).Then(this, [this](const Response& reply) {
      if (!reply.Success()) return;
      Verified = true;
      // After a renewed token the data is still loaded, so nobody is told to connect again.
      if (!AlreadyConnected) onConnectedToSocketServer->Raise();
    });
  } catch (const DataError& error) {
    Log::Error("[JWT] {}", error.what());
  }
  return Verified;
}

void KVSocketManager::Test() { API::SendTest(); }

void KVSocketManager::Update() {
  const DateTime now = DateTime::UtcNow();
  if (AlreadyConnected && Verified) return KeepAlive(now);
  // The timer is shared with KeepAlive and restarted by each report, so reports come more than 4 s
  // apart and not every frame.
  if ((now - expireTimer).TotalSeconds() > kLostSessionSeconds) ReportLostSession(now);
}

void KVSocketManager::KeepAlive(DateTime now) {
  // The period is chosen anew each frame: a player who returns to the menu 7 s after the last beat
  // sends one at once, since 7 is over 5.
  if ((now - expireTimer).TotalSeconds() > (InMenu() ? kMenuBeat : kPlayBeat).period) {
    // Restarted before the reply, so a silent server is not asked again every frame.
    expireTimer = now;
    if (InMenu()) {
      RenewPresenceInMenu();
    } else {
      // The reply goes unread here, so a request to log in again is noticed only by a beat in the
      // menu.
      RenewPresence(kPlayBeat);
    }
  }
  if ((now - setUserExpireTimer).TotalMinutes() >= kUploadMinutes) {
    setUserExpireTimer = now;
    Managers::PlayerManager::SaveUserData();
  }
}

void KVSocketManager::RenewPresenceInMenu() {
  RenewPresence(kMenuBeat).Then(this, [this](const GetServerTimeResponse& reply) {
    if (!reply.Success()) return;
    if (reply.code == kCodeLogInAgain) {
      Managers::PlayerManager::SaveUserData();
      onConnectedToSocketServer->Raise();
    }
    // Also reached after a request to log in again, as that reply carries the time too.
    SafeDateTime::Set(reply.time);
  });
}

void KVSocketManager::ReportLostSession(DateTime now) {
  Log::Error("alreadyConnected: {}verified: {}", ToText(AlreadyConnected), ToText(Verified));
  expireTimer = now;
  // A match has no menu to load the user data, yet friends should see the player again.
  if (!BackendHooks::InRoom() || InMenu()) return;
  // The |= lets a failed reply leave the flag alone when something else has set it meanwhile.
  API::EmitGetUserData().Then([](const Response& reply) { AlreadyConnected |= reply.Success(); });
}

}  // namespace Korvan
