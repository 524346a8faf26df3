#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/ordered_map.h"

namespace Korvan {

struct Address {
  // "host:port" or "[::1]:port". Throws DataError.
  static Address Parse(std::string_view text);
  std::string Text() const;
  bool operator==(const Address&) const = default;

  std::string host;
  std::uint16_t port = 0;
};

// What the game and the server are told from outside. A setting has one name, such as "answer_name": its key
// in settings.json, overridden by KORVAN_ANSWER_NAME in the environment, and that by an option.
struct Settings {
  using Options = OrderedMap<std::string, std::string>;

  // Makes the folders and, at the first start, the handshake's secrets. An empty value counts as not given.
  // Throws with a message for the player, which tells where the bad value came from.
  static Settings Load(const Options& options = {});
  // This process's settings: the defaults below until main or a test assigns others.
  static Settings& Current();

  // These are made by whoever stores something there.
  std::string ProfileFolder() const { return dataFolder + "/profiles/" + profile; }
  std::string ServerFolder() const { return dataFolder + "/server"; }
  std::string GameLog() const { return ProfileFolder() + "/korvan.log"; }
  std::string ServerLog() const { return ServerFolder() + "/korvan-server.log"; }
  // How many runs' logs are kept, the latest included.
  static constexpr int kLogsKept = 5;

  std::string configFolder;
  std::string dataFolder;

  std::string profile = "default";
  Address server{"127.0.0.1", 1111};
  Address relay{"127.0.0.1", 1112};
  Address ntp{"pool.ntp.org", 123};
  std::string handshakeKey;
  std::string answerName;
  std::string answerValue;
  // The PEM files that the server speaks TLS with, and the digest of its certificate, which the game pins.
  std::string tlsCertificate;
  std::string tlsKey;
  std::string tlsPin;
  // Opens the developer panel. None is built in: unset, the panel stays locked.
  std::string developerCode;

  // The server writes its certificate's digest beside the other secrets, or takes it away when it has none,
  // so that the file is all that a player on another machine needs.
  void ShareCertificatePin(const std::string& pin);
};

}  // namespace Korvan
