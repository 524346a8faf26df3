#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "server/realm.h"
#include "services/socketio/packet.h"

namespace Korvan::Server {

// A packet for whoever is signed in to one account.
struct Delivery {
  std::string idnumber;
  SocketIo::Packet packet;
};

// One event from a client, as its handler sees it.
struct Request {
  // Values of the record. They throw DataError when the value is missing, of another kind or out of bounds.
  std::string Text(std::string_view key, std::size_t maxBytes) const;
  int Int(std::string_view key, int min, int max) const;

  // Goes to this client after the reply, provided that the handler's writes were committed.
  void Push(std::string_view event, Json pushed);
  // Goes to every verified connection bound to that account, after the commit, in order; to nobody when the
  // handler failed or the player has no connection.
  void PushTo(std::string_view idnumber, std::string_view event, Json pushed);

  Realm& realm;
  Store& store;
  Session& session;
  Json record;
  bool wantsReply = false;
  // The sender's row of `players`, for Access::Player. The ids in `record` are never to be believed.
  Json player;
  std::vector<SocketIo::Packet> pushes;
  std::vector<Delivery> deliveries;
};

Json Success(Json::Map fields = {});
Json Failure(std::string_view description, int code = 0);

enum class Access {
  Anyone,
  Verified,  // has answered a token
  Player,    // is also bound to an account that isn't banned
};

// A handler runs in one transaction and returns the reply.
struct Route {
  Access access;
  Json (*handle)(Request&);
};
using Routes = std::map<std::string_view, Route, std::less<>>;

}  // namespace Korvan::Server
