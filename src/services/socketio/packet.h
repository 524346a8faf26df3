#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json.h"

// Engine.IO 4 and Socket.IO 5 over WebSocket, one packet a text message. Binary attachments and other
// namespaces than the root are refused.
namespace Korvan::SocketIo {

inline constexpr std::size_t kMaxMessageBytes = 1'000'000;
inline constexpr std::size_t kMaxValues = 20'000;

struct Packet {
  enum class Type : std::uint8_t {
    // Of the transport.
    Open,
    Close,
    Ping,
    Pong,
    Noop,
    // Of the namespace.
    Connect,
    Disconnect,
    Event,
    Ack,
    ConnectError,
  };

  // With an id, it asks for an Ack that has the same.
  static Packet Event(std::string_view name, Json::List arguments, std::optional<std::int64_t> id = {});
  static Packet Ack(std::int64_t id, Json::List arguments);

  // Throws DataError on a message that is malformed, too long or too intricate.
  static Packet Decode(std::string_view message);
  std::string Encode() const;

  bool operator==(const Packet&) const = default;

  Type type = Type::Noop;
  Json details;  // of Open, Connect and ConnectError: an object, or null
  std::optional<std::int64_t> id;
  std::string name;
  Json::List arguments;
};

// The first argument as a record: an object, or a string that holds one. Throws DataError on anything else.
Json FirstRecord(const Json::List& arguments);

// Json::Parse for a peer's text: more than kMaxValues are refused, as each costs far more than its bytes.
Json ParseUntrusted(std::string_view text);

}  // namespace Korvan::SocketIo
