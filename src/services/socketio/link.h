#pragma once

#include <string>
#include <string_view>

namespace Korvan::SocketIo {

// A connection that carries whole text messages. None of these calls its handler back at once.
class Link {
 public:
  virtual ~Link() = default;

  virtual void Send(std::string message) = 0;
  // Ends the link once what was sent has left.
  virtual void Close() = 0;
  // The same, with a close that tells the peer why.
  virtual void Dismiss(std::string_view why) = 0;
  virtual void Abort(std::string_view fault) = 0;
  // Puts off reading the next message.
  virtual void Pause(double seconds) = 0;
  // Whether something at the address took the connection but did not answer as the game server: most likely
  // another program holds that port.
  virtual bool ReachedAStranger() const { return false; }
  // Tells a full listener that this one has proved itself, so that it no longer gives way to a newcomer.
  virtual void Trust() = 0;
  // The address of the other end, as text; empty for a link that was dialled.
  virtual const std::string& PeerAddress() const = 0;
};

class LinkHandler {
 public:
  virtual ~LinkHandler() = default;

  virtual void Opened(Link& link) = 0;
  // A throw aborts the link.
  virtual void Received(Link& link, std::string_view message) = 0;
  // The last that is heard of a link, also of one that never opened. `fault` is empty if the peer just left.
  virtual void Closed(Link& link, std::string_view fault) = 0;
};

}  // namespace Korvan::SocketIo
