#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/describe.h"
#include "engine/core/promise.h"

// What every exchange with the game server shares. The other headers of this folder are the catalogue, one
// a topic. The records' field names are their keys on the wire.
namespace Korvan {

// Whatever derives from this is written with the nine keys that identify the player, as they stand at that
// moment. A field of the same name replaces one.
struct Request {
  static void Describe(Type<Request>&) {}
  static Json WithIdentity(const Json& fields);
};

template <std::derived_from<Request> T>
struct Codec<T> {
  static void Read(T& request, const Json& json, Reader& reader) { TypeOf<T>().Read(&request, json, reader); }
  static Json Write(const T& request) { return Request::WithIdentity(TypeOf<T>().Write(&request)); }
};

// A prize of the weekly leaderboards. Its type is "Money" or "Gold".
struct Gift {
  std::string type, value;
  int ranking = 0;
  KORVAN_FIELDS(type, value, ranking)
};

struct DataToRestore {
  int gold = 0, cash = 0, xp = 0;
  KORVAN_FIELDS(gold, cash, xp)
};

// The base of every reply and push.
struct Response {
  static constexpr int kSuccess = 1;
  static constexpr int kStaleToken = 3;

  static void Describe(Type<Response>& type);
  // Of a list, the first element. Throws DataError.
  template <class T = Response>
  static T Parse(std::string_view text) {
    return FromJson<T>(FirstOf(Json::Parse(text)));
  }

  bool Success() const { return Status == kSuccess; }
  // Takes the ids into the player's data. A record that declares `idnumber` itself keeps that one out.
  void AfterLoad();

  int Status = 0;
  // Its meaning belongs to each request.
  int code = 0;
  std::string Desc;
  std::string UserId, IdNumber;
  int LastSaveNo = 0;
  std::optional<std::string> Data;
  std::optional<Gift> gift, clanGift;
  std::optional<DataToRestore> dataToRestore;
  std::vector<std::string> updateRewardRedeemedVersions;
  OrderedMap<std::string, std::string> infos;

 private:
  static Json FirstOf(const Json& json);
};

enum class RequestMethod { Rest, Socket };

// Why a request's promise was rejected.
class APIException : public std::runtime_error {
 public:
  APIException(bool isFromServer, RequestMethod method, const std::string& message)
      : runtime_error(message), IsFromServer(isFromServer), Method(method) {}
  static APIException SocketNotAvailable() {
    return {false, RequestMethod::Socket, "Socket is not Available"};
  }
  std::string ToString() const;

  bool IsFromServer;
  RequestMethod Method;
};

// Thrown at whoever emits before the connection manager has started.
struct SocketNotObtained : std::runtime_error {
  SocketNotObtained() : runtime_error("the root socket has not been obtained yet") {}
};

namespace API {

enum class Logging { Full, Silent };

// Hands `read` the record among the arguments of a reply or push. One that doesn't parse is logged.
using RecordReader = std::function<void(const Json& record)>;
void ReadRecord(const Json::List& arguments, const RecordReader& read);

// Gives false, and sends nothing, while the socket is missing or closed. A reply that tells of a stale token
// renews the token and isn't read.
bool TryEmit(std::string_view event, Json request, Logging logging, RecordReader read);
void EmitJson(std::string_view event, Json data);

// Rejected at once while the socket is closed; resolved by a reply of any status but a stale token. Nothing
// is sent twice and nothing times out, so the promise may never settle.
template <class Reply>
Promise<Reply> EmitAsync(std::string_view event, Json request, Logging logging = Logging::Full) {
  const Promise<Reply> promise;
  const auto read = [promise](const Json& reply) { promise.Resolve(FromJson<Reply>(reply)); };
  if (!TryEmit(event, std::move(request), logging, read)) promise.Reject(APIException::SocketNotAvailable());
  return promise;
}

// Without acknowledgement or log. It is dropped while the socket is closed.
template <class Data = Json>
void Emit(std::string_view event, const Data& data = {}) {
  EmitJson(event, ToJson(data));
}

// The payload of what is sent with a null argument.
using Nothing = std::optional<int>;

// A line of the catalogue: API::EmitCreateClan({.clan_name = name}).Then(this, ...).
template <class Payload, class Reply = Response>
struct Call {
  Promise<Reply> operator()(const Payload& payload = {}) const {
    return EmitAsync<Reply>(event, ToJson(payload), logging);
  }

  std::string_view event;
  Logging logging = Logging::Full;
};

// A line of the catalogue that gets no reply.
template <class Payload>
struct Notice {
  void operator()(const Payload& payload = {}) const { Emit(event, payload); }

  std::string_view event;
};

}  // namespace API
}  // namespace Korvan
