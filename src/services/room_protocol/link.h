#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/room_protocol/records.h"

namespace Korvan::Rooms {

// Each kind keeps its own order.
enum class Delivery { Reliable, Unreliable };

// One end of a connection that carries whole messages. Neither call reaches a handler at once.
class Link {
 public:
  virtual ~Link() = default;

  virtual void Send(std::string_view message, Delivery delivery) = 0;
  // The other end learns the cause. Only a Requested close waits for what was sent to arrive.
  virtual void Close(DisconnectCause cause) = 0;
};

class LinkHandler {
 public:
  virtual ~LinkHandler() = default;

  virtual void Opened(Link& link) = 0;
  virtual void Received(Link& link, std::string_view message) = 0;
  // The last that is heard of a link, whichever end closed it.
  virtual void Closed(Link& link, DisconnectCause cause) = 0;
};

// The client's end, which it polls.
class Uplink : public Link {
 public:
  // Appends what has arrived, and gives the cause once the link has ended.
  virtual std::optional<DisconnectCause> Poll(std::vector<std::string>& messages) = 0;
  // Empties a list of messages that have been read. A link may keep their memory for the next ones.
  virtual void Recycle(std::vector<std::string>& messages) { messages.clear(); }
  // Puts what was sent on its way.
  virtual void Flush() {}
};

}  // namespace Korvan::Rooms
