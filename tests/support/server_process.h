#pragma once

#include "support/process.h"
#include "support/server_peer.h"

namespace Korvan {

// korvan-server on a free port with the secrets of TestServerConfig, keeping its files and its log in `home`.
inline Process::Setup ServerSetup(const std::string& home, const std::vector<std::string>& options = {}) {
  const Server::Config config = TestServerConfig();
  Process::Setup setup{
      .arguments = {ProgramPath("korvan-server"), "--port", "0", "--relay-port", "0"},
      .environment = {{"KORVAN_HOME", home},
                      {"KORVAN_HANDSHAKE_KEY", config.handshakeKey},
                      {"KORVAN_ANSWER_NAME", config.answerName},
                      {"KORVAN_ANSWER_VALUE", config.answerValue}},
      .logFile = home + "/log",
  };
  setup.arguments.insert(setup.arguments.end(), options.begin(), options.end());
  return setup;
}

// Waits for the ready line and returns its "host:port".
inline std::string ReadyAddress(Process& server) {
  const std::string line = server.ReadLine().value();
  return line.substr(line.rfind(' ') + 1);
}

}  // namespace Korvan
