/*
 * Runs the handshake that verifies a session and answers simple queries. Challenge signs a fresh
 * nonce and remembers it in the session; the client returns a signed token carrying that nonce and
 * the configured answer, and CheckAnswer must accept both before the session counts as verified.
 * Deleting the session undoes that.
 */
#include "server/topics/topics.h"
#include "services/settings/secrets.h"
#include "services/socketio/token.h"

namespace Korvan::Server {
namespace {

// A client asks for tokens without waiting, so it may be answering one that is no longer the newest.
constexpr std::size_t kMaxOpenNonces = 8;

void CheckAnswer(const Config& config, Session& session, const std::string& token) {
  const Json payload = Json::Parse(Token::Verify(token, config.handshakeKey));
  // The nonce is used up before the answer is looked at, so a wrong answer costs the token too and
  // a retry needs a new one.
  if (std::erase(session.nonces, payload["nonce"].AsString()) == 0)
    throw DataError("the token is not this session's");
  const Json& answer = payload[config.answerName];
  if (answer.IsNull() || answer.AsString() != config.answerValue) throw DataError("the answer is wrong");
}

Json Verification(Request& request) {
  CheckAnswer(request.realm.config, request.session, request.Text("encrypted", SocketIo::kMaxMessageBytes));
  request.session.verified = true;
  return Success();
}

Json NewToken(Request& request) {
  // The token travels as a push of its own; the reply only confirms the request.
  request.Push("VERIFYNEWTOKEN", Challenge(request.realm.config, request.session));
  return Success();
}

Json DeleteSession(Request& request) {
  // Presence is keyed by idnumber, so this must come before the clear.
  request.realm.presence.erase(request.session.idnumber);
  request.session.idnumber.clear();
  request.session.verified = false;
  request.Push("DELETESESSION", Success());
  return Success();
}

Json Confirm(Request&) { return Success(); }
Json GetServerTime(Request& request) { return Success({{"time", request.realm.clock.Date().ToIso()}}); }
Json GetInfos(Request& request) { return Success({{"infos", Infos(request.realm.infos)}}); }

}  // namespace

Json Challenge(const Config& config, Session& session) {
  // With eight open, a ninth drops the oldest, whose token can then no longer be answered.
  if (session.nonces.size() == kMaxOpenNonces) session.nonces.pop_front();
  const std::string& nonce = session.nonces.emplace_back(RandomHex(16));
  return Success({{"jwt", Token::Sign(Json::Map{{"nonce", nonce}}, config.handshakeKey)}});
}

Json Infos(const Json& infos) {
  Json::Map texts;
  // The texts are all strings: a number 5 goes out as "5", an object as its JSON.
  for (const auto& [key, value] : infos.AsMap()) texts[key] = value.IsString() ? value : Json(value.Dump());
  return texts;
}

Routes SessionRoutes() {
  return {
      {"VERIFICATION", {Access::Anyone, Verification}},
      {"NEW_TOKEN", {Access::Anyone, NewToken}},
      {"DELETE_SESSION", {Access::Verified, DeleteSession}},
      {"CHECK_CONNECTION", {Access::Verified, Confirm}},
      {"SESSION_CHECK", {Access::Player, Confirm}},
      {"GET_SERVER_TIME", {Access::Verified, GetServerTime}},
      {"GET_INFOS", {Access::Verified, GetInfos}},
  };
}

}  // namespace Korvan::Server
