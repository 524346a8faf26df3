/*
 * Binds the names of server events to the code that handles them. An event's arguments become a
 * typed record, which goes either to a function here or straight to one of the catalogue's events,
 * where other code listens. The handshake and the disconnect go to KVSocketManager instead.
 */
#include "game/backend/requests/clans.h"
#include "game/backend/requests/friends.h"
#include "game/backend/requests/session.h"
#include "game/backend/session/socket_component.h"
#include "game/backend/session/socket_manager.h"
#include "services/socketio/client.h"

namespace Korvan::API {
namespace {

// For a push whose payload doesn't matter.
void On(std::string_view event, void (*receive)()) {
  RootSocket()->On(event, [receive](const Json::List&) { receive(); });
}

template <class Record>
void On(std::string_view event, std::function<void(const Record&)> receive) {
  RootSocket()->On(event, [receive](const Json::List& arguments) {
    ReadRecord(arguments, [&](const Json& record) { receive(FromJson<Record>(record)); });
  });
}

template <class Record>
void Forward(std::string_view event, const Event<Record>& to) {
  // The handler holds a reference, not a copy, so it also reaches listeners added to the event
  // later. The event must therefore outlive the socket's handlers.
  On<Record>(event, std::cref(to));
}

void OnGreeting(const TestEmitResponse& greeting) {
  Log::Info("<color=green>SOCKET CONNECTED</color>");
  KVSocketManager::Instance()->Login(greeting);
}

void OnDisconnect() {
  // With both flags down, KVSocketManager::Update stops renewing the presence and reports a lost
  // session instead.
  KVSocketManager::AlreadyConnected = KVSocketManager::Verified = false;
  Log::Info("<color=red>SOCKET DISCONNECTED</color>");
}

}  // namespace

void ListenEvents() {
  // Must come first, since RootSocket throws until a socket has been found. Call ListenEvents once
  // per socket: the component keeps each handler, so a second call would make them all run twice.
  GetManager();

  On<TestEmitResponse>("TEST", OnGreeting);
  // Goes past Login, so a new token is answered even when the player's data is already loaded.
  On<TestEmitResponse>("VERIFYNEWTOKEN",
                       [](const auto& token) { KVSocketManager::Instance()->Verify(token); });
  On(SocketIo::kDisconnect, OnDisconnect);
  On("DELETESESSION", [] { Log::Info("<color=red> DELETED YOUR SESSION SUCCESSFULY </color>"); });
  On("HEALTH_PING", [] { SendHealthPong(); });

  Forward("FRE", CbFriendshipRequest);
  Forward("REPLY_FRE", CbReplyFre);
  Forward("REMOVE_FRE", CbRemoveFre);
  Forward("ONLINE_FRIENDS", CbOnlineFriends);
  Forward("FREEROAM", CbFreeRoom);
  Forward("FREEROAM_REPLY", CbFreeRoomReply);

  Forward("NEW_CLAN_MESSAGE", NewClanMessage);
  Forward("UPDATE_PINNED_MESSAGE", OnUpdatePinMessage);
  Forward("ON_MEMBER_LEFT_CLAN", OnKickOutClan);
  On("NEW_MEMBER_IN_CLAN", [] { OnNewMemberInClan(); });
  Forward("GOT_RANK_CHANGED", OnChangeMyClanRank);
  Forward("REPLY_APPLICATION", OnReplyClanApplication);
  Forward("CLAN_ICON_MODIFICATION", OnClanIconModified);
  Forward("CHANGED_CLAN_PROPERTY", OnClanSettingsChanged);
}

}  // namespace Korvan::API
