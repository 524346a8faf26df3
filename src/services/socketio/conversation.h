#pragma once

#include <functional>

#include "services/socketio/client.h"
#include "services/socketio/link.h"

namespace Korvan::SocketIo {

// The client's side of the protocol, over one link after another: joins, answers pings, gives up on a silent
// server and says when to try again. It has no thread and no clock of its own.
class Conversation final : public LinkHandler {
 public:
  // Is given the acknowledgements and events, the client's own among them, each with its size on the wire.
  using Deliver = std::function<void(Packet, std::size_t bytes)>;

  Conversation(ClientOptions options, Deliver deliver);

  // Passes the time. True when the caller is to open a link.
  bool Tick(double seconds);
  // `session` counts the kConnect events; what was meant for an earlier one is dropped.
  void Send(int session, std::string message);
  // Starts to close the link.
  void Leave();
  bool HasLink() const { return link != nullptr; }

  void Opened(Link& opened) override;
  void Received(Link& from, std::string_view message) override;
  void Closed(Link& closed, std::string_view fault) override;

 private:
  enum class Stage { Resting, Dialling, Opened, Joining, Joined };

  void Advance(Stage from, Stage to);
  void Join(const Json& terms);
  void Raise(std::string_view event, Json::List arguments);

  ClientOptions options;
  Deliver deliver;
  Link* link = nullptr;
  Stage stage = Stage::Resting;
  int sessions = 0;
  double now = 0;
  double deadline = 0;  // of the rest, or of the server's next sign of life
  double patience = 0;
  double delay;
};

}  // namespace Korvan::SocketIo
