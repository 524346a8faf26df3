/*
 * Declares the calls and notices for verification, tokens, presence and server time. Payloads of
 * type Request carry the player's identity, while Nothing goes out as null. Some events exist both
 * as a Call, which gives a promise, and as a Notice, which doesn't.
 */
#pragma once

#include "engine/core/date_time.h"
#include "game/backend/requests/frame.h"
#include "game/backend/requests/people.h"

// The handshake, presence and the time.
namespace Korvan {

struct TestEmitResponse : Response {
  std::string jwt;
  KORVAN_FIELDS_AFTER(Response, jwt)
};

struct VerificationRequest : Request {
  // Loggable masks this key by its exact name, so renaming it would put the value in the log.
  std::string encrypted;
  KORVAN_FIELDS_AFTER(Request, encrypted)
};

// Keeps the player's presence for `time` seconds.
struct RedisExpireRequest : Request {
  int time = 0;
  PlayerStatus player_status;
  KORVAN_FIELDS_AFTER(Request, time, player_status)
};

// Also the reply to EmitRedisExpire, so refreshing presence brings the server's time along.
struct GetServerTimeResponse : Response {
  DateTime time;
  KORVAN_FIELDS_AFTER(Response, time)
};

namespace API {

inline constexpr Call<VerificationRequest> EmitVerification{"VERIFICATION"};
inline constexpr Call<RedisExpireRequest, GetServerTimeResponse> EmitRedisExpire{"REDIS_EXPIRE",
                                                                                 Logging::Silent};
inline constexpr Call<Nothing> EmitNewToken{"NEW_TOKEN"};
inline constexpr Call<Request> EmitCheckSession{"SESSION_CHECK"};
inline constexpr Call<Nothing> EmitCheckConnectivity{"CHECK_CONNECTION"};
inline constexpr Call<Request, GetServerTimeResponse> EmitGetServerTime{"GET_SERVER_TIME", Logging::Silent};
inline constexpr Call<Nothing> EmitGetInfos{"GET_INFOS"};

// The form that RenewToken uses when a reply reports a stale token; it waits for no
// acknowledgement.
inline constexpr Notice<Nothing> SendNewToken{"NEW_TOKEN"};
inline constexpr Notice<Request> SendHealthPong{"HEALTH_PONG"};
inline constexpr Notice<Nothing> SendTest{"TEST"};
inline constexpr Notice<Nothing> SendDeleteSession{"DELETE_SESSION"};
// Takes ready-made Json, to which no identity keys are added, unlike RedisExpireRequest.
inline constexpr Notice<Json> SendRedisExpire{"REDIS_EXPIRE"};

}  // namespace API
}  // namespace Korvan
