/*
 * Turns requests into socket events and routes the acknowledgements back to their readers. A
 * request gains the player's keys in WithIdentity and leaves through TryEmit; its reply returns by
 * Acknowledge and ReadRecord, which logs a DataError instead of letting it out. A stale token is
 * dealt with on that way, before the reader sees the record. Loading a Response also writes the
 * ids in Database that later requests carry, so it has an effect beyond the record itself.
 */
#include "game/backend/requests/frame.h"

#include "engine/core/date_time.h"
#include "game/backend/data/database.h"
#include "game/backend/data/saved/identity.h"
#include "game/backend/json_text.h"
#include "game/backend/requests/session.h"
#include "game/backend/session/socket_component.h"
#include "game/backend/session/socket_manager.h"
#include "services/device/device.h"
#include "services/socketio/packet.h"

namespace Korvan {

// The caller's fields go in last so that they win: {"xp": 50} gives ten keys, while {"idnumber":
// "7"} still gives nine, with 7 in place of the player's own number.
Json Request::WithIdentity(const Json& fields) {
  Json request = Json::Map{{"user_id", Database::UserId.Get()},
                           {"idnumber", Database::IdNumber.Get()},
                           {"cihaz_id", Device::Id()},
                           {"google_play_id", Database::GooglePlayId.Get()},
                           {"apple_game_center_id", Database::GameCenterId.Get()},
                           {"huawei_id", Database::HuaweiID.Get()},
                           {"save_number", Database::LocalKayitVersiyon.Get()},
                           {"game_version", Device::AppVersion()},
                           {"username", Database::Username.Get()}};
  for (const auto& [key, value] : fields.AsMap()) request.Set(key, value);
  return request;
}

// Keys differ from member names, as with LastSaveNo under "save_number", so each member needs its
// own line here to be loaded.
void Response::Describe(Type<Response>& type) {
  type.Field("status", &Response::Status)
      .Field("user_id", &Response::UserId)
      .Field("idnumber", &Response::IdNumber)
      .Field("description", &Response::Desc)
      .Field("save_number", &Response::LastSaveNo)
      .Field("game_data", &Response::Data)
      .Field("gift", &Response::gift)
      .Field("clan_gift", &Response::clanGift)
      .Field("data_to_restore", &Response::dataToRestore)
      .Field("update_reward_redeemed_versions", &Response::updateRewardRedeemedVersions)
      .Field("code", &Response::code)
      .Field("infos", &Response::infos);
}

void Response::AfterLoad() {
  Database::UserId = UserId;
  Database::IdNumber = IdNumber;
}

// [{"status": 1}] gives {"status": 1}, and anything but a list passes through unchanged.
Json Response::FirstOf(const Json& json) {
  if (!json.IsList()) return json;
  if (json.AsList().empty()) json.Fail("the list holds no reply");
  return json.AsList().front();
}

std::string APIException::ToString() const {
  return Json(Json::Map{{"IsFromServer", IsFromServer}, {"Method", ToJson(Method)}, {"Message", what()}})
      .Dump();
}

namespace API {
namespace {

DateTime lastSend;

// Builds a copy, so the request that is sent keeps its values. Null fields are left out,
// `encrypted` is masked whole, and Utils::Masked then goes over the finished text.
std::string Loggable(const Json& request) {
  Json shown = Json::Map();
  if (!request.IsMap()) return shown.Dump();
  for (const auto& [key, value] : request.AsMap()) {
    if (!value.IsNull()) shown.Set(key, key == "encrypted" ? Json(Utils::kMask) : value);
  }
  return Utils::Masked(shown.Dump());
}

void RenewToken() {
  Log::Info("<color=cyan> New_token request emit </color> ");
  SendNewToken();
  KVSocketManager::Verified = false;
}

void Acknowledge(const std::string& event, const Json::List& arguments, Logging logging,
                 const RecordReader& read) {
  if (logging == Logging::Full) {
    Log::Info("<color=green> Emit Callback {} : </color> {}", event, Utils::Masked(Json(arguments).Dump()));
    // A gap of 0.25 seconds is logged as 250ms.
    Log::Info("<color=red> TIME DIFFERENCE <color=cyan>{}</color> :</color> {:.0f}ms", event,
              (DateTime::UtcNow() - lastSend).TotalSeconds() * 1000);
  }
  ReadRecord(arguments, [&](const Json& reply) {
    // A record whose status is null goes on to the reader; only kStaleToken is held back.
    if (!reply["status"].IsNull() && reply["status"].AsInt() == Response::kStaleToken) return RenewToken();
    read(reply);
  });
}

}  // namespace

void ReadRecord(const Json::List& arguments, const RecordReader& read) {
  try {
    // The reader runs inside the try, so a DataError from the FromJson in EmitAsync is logged too,
    // and that promise then stays unsettled.
    read(SocketIo::FirstRecord(arguments));
  } catch (const DataError& error) {
    Utils::LogUnreadable(error, Json(arguments).Dump());
  }
}

bool TryEmit(std::string_view event, Json request, Logging logging, RecordReader read) {
  if (!Socket() || !RootSocket() || !RootSocket()->IsOpen()) {
    Log::Error("{}", APIException::SocketNotAvailable().what());
    return false;
  }
  // Has to come before the move below, after which `request` can't be relied on.
  if (logging == Logging::Full) Log::Info("<color=cyan> Emiting: </color> {}", Loggable(request));
  lastSend = DateTime::UtcNow();
  // The event name is copied because the callback runs later, when the text behind the caller's
  // string_view may be gone.
  RootSocket()->Emit(event, {std::move(request)},
                     [event = std::string(event), logging, read = std::move(read)](
                         const Json::List& arguments) { Acknowledge(event, arguments, logging, read); });
  return true;
}

void EmitJson(std::string_view event, Json data) {
  if (const Ref<SocketComponent> root = RootSocket()) root->Emit(event, {std::move(data)});
}

}  // namespace API
}  // namespace Korvan
