/*
 * Drives the client's handshake as a chain of stages: Resting, Dialling, Opened, Joining, Joined,
 * and back to Resting when a link closes. The caller supplies the time through Tick, and a link
 * reports through Opened, Received and Closed. One deadline serves both the pause between attempts
 * and the wait for a silent server.
 */
#include "services/socketio/conversation.h"

#include <algorithm>
#include <random>

namespace Korvan::SocketIo {
namespace {

using Type = Packet::Type;

// Keeps the clients of a restarted server from all coming back at once.
double Jitter() {
  std::random_device source;
  return std::uniform_real_distribution(0.75, 1.0)(source);
}

bool IsOwnEvent(std::string_view name) { return name == kConnect || name == kDisconnect || name == kError; }

}  // namespace

Conversation::Conversation(ClientOptions options, Deliver deliver)
    : options(options), deliver(std::move(deliver)), delay(options.firstDelay) {}

bool Conversation::Tick(double seconds) {
  now = seconds;
  // The deadline starts at 0, so the first attempt is made at once.
  if (now < deadline) return false;
  if (link) link->Abort("the server went silent");
  // After an abort the stage stays as it is until Closed is called, so no second link is dialled
  // meanwhile.
  if (stage != Stage::Resting) return false;
  stage = Stage::Dialling;
  return true;
}

void Conversation::Send(int session, std::string message) {
  if (stage == Stage::Joined && session == sessions) link->Send(std::move(message));
}

void Conversation::Leave() {
  if (link) link->Close();
}

void Conversation::Opened(Link& opened) {
  link = &opened;
  stage = Stage::Opened;
  patience = options.connectTimeout;
  deadline = now + patience;
}

void Conversation::Received(Link& from, std::string_view message) {
  Packet packet = Packet::Decode(message);
  switch (packet.type) {
    case Type::Open: Join(packet.details); break;
    case Type::Connect:
      Advance(Stage::Joining, Stage::Joined);
      ++sessions;
      // Reset only here, so a server that takes connections but doesn't finish the handshake still
      // gets longer and longer pauses.
      delay = options.firstDelay;
      deliver(Packet::Event(kConnect, {}), 0);
      break;
    case Type::Ping: from.Send(Packet{.type = Type::Pong}.Encode()); break;
    case Type::Event:
    case Type::Ack:
      if (stage != Stage::Joined) throw DataError("the server spoke before the handshake was done");
      if (!IsOwnEvent(packet.name)) deliver(std::move(packet), message.size());
      break;
    case Type::ConnectError:
      from.Abort("the server refused the connection: " + packet.details.Dump().substr(0, 200));
      break;
    case Type::Close:
    case Type::Disconnect: from.Abort(""); break;
    case Type::Pong:
    case Type::Noop: break;
  }
  // Messages before this stage don't extend the deadline, so the whole handshake has to fit into
  // connectTimeout.
  if (stage == Stage::Joined) deadline = now + patience;
}

void Conversation::Closed(Link& closed, std::string_view fault) {
  const bool joined = stage == Stage::Joined;
  link = nullptr;
  stage = Stage::Resting;
  deadline = now + delay * Jitter();
  // With the default options the pauses are 0.5, 1, 2, 4 and then 5 seconds, each shortened by up
  // to a quarter.
  delay = std::min(delay * 2, options.longestDelay);

  const std::string_view reason = fault.empty() ? "the server closed the connection" : fault;
  // A failed attempt raises kError alone, a joined link that the server just closes kDisconnect
  // alone, and a joined link that breaks both, in that order.
  if (!joined || !fault.empty()) Raise(kError, {reason, closed.ReachedAStranger()});
  if (joined) Raise(kDisconnect, {reason});
}

void Conversation::Advance(Stage from, Stage to) {
  if (stage != from) throw DataError("the server's handshake is out of order");
  stage = to;
}

void Conversation::Join(const Json& terms) {
  Advance(Stage::Opened, Stage::Joining);
  // The server gives milliseconds: 25000 and 20000 make 45 seconds of patience.
  patience = (terms["pingInterval"].AsDouble() + terms["pingTimeout"].AsDouble()) / 1000;
  link->Send(Packet{.type = Type::Connect}.Encode());
}

void Conversation::Raise(std::string_view event, Json::List arguments) {
  deliver(Packet::Event(event, std::move(arguments)), 0);
}

}  // namespace Korvan::SocketIo
