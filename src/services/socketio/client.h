#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "services/socketio/packet.h"

namespace Korvan::SocketIo {

// The events that the client raises itself. A server can't send them.
inline constexpr std::string_view kConnect = "connect";
inline constexpr std::string_view kDisconnect = "disconnect";  // with the reason
// With a text, and whether a stranger took the connection (Link::ReachedAStranger); also for each failed
// attempt.
inline constexpr std::string_view kError = "error";

// In seconds. The pause before another attempt doubles from the first delay to the longest.
struct ClientOptions {
  double firstDelay = 0.5;
  double longestDelay = 5;
  double connectTimeout = 20;
  // For "wss://": the digest of the server's certificate (CertificateDigest). No authority is trusted
  // instead.
  std::string certificatePin;
};

// A connection to the root namespace of a socket.io server. It opens at once, and again after every drop.
// The wire has a thread of its own; all else belongs to the thread that calls Dispatch.
class Client {
 public:
  using Handler = std::function<void(const Json::List& arguments)>;

  // "ws://host:port/socket.io/", or "wss://" with a pin in the options. Throws DataError on anything else.
  explicit Client(std::string_view address, ClientOptions options = {});
  Client(const Client&) = delete;
  ~Client();

  // The handlers of one event run in the order in which they were added.
  void On(std::string_view event, Handler handler);
  // Serialises at once. While the connection isn't open the event is dropped, and an acknowledgement that
  // is outstanding when it drops never comes.
  void Emit(std::string_view event, Json::List arguments = {}, Handler acknowledged = {});

  // Runs the handlers of what has arrived, in order; nothing else runs them. One that throws is a fault.
  // A handler may close or destroy the client.
  void Dispatch();
  // True from the dispatch of kConnect to that of kDisconnect.
  bool IsOpen() const;
  // Ends the connection for good, after waiting up to two seconds for what was emitted to leave. No handler
  // runs afterwards.
  void Close();

 private:
  struct State;
  std::shared_ptr<State> state;
};

}  // namespace Korvan::SocketIo
