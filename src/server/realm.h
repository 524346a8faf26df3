#pragma once

#include <deque>
#include <map>
#include <string>

#include "server/allowance.h"
#include "server/clock.h"
#include "server/store.h"

namespace Korvan::Server {

struct Config {
  std::string storePath;
  std::string handshakeKey;
  std::string answerName;
  std::string answerValue;
  // Sent to every player. The values go out as texts: a list as its JSON.
  Json infos;
  double speed = 1;
};

// What the server knows of one connection.
struct Session {
  std::string address;             // of the peer
  std::deque<std::string> nonces;  // of the tokens that are still to be answered
  bool verified = false;
  std::string idnumber;  // of the account that it is bound to, if any
  int accountsCreated = 0;
};

struct Presence {
  Json status;
  double until = 0;  // by Clock::Seconds
};

// What all connections share.
struct Realm {
  explicit Realm(const Config& config) : config(config), store(config.storePath), clock(config.speed) {}

  const Config config;
  Store store;
  Clock clock;
  std::map<std::string, Presence> presence;  // by idnumber
  // The config's, until a console order changes one.
  Json infos = config.infos;
  // Of each address, by Clock::Seconds: a machine that makes accounts without end would fill the disk.
  Allowances newAccounts{20, 60};
};

}  // namespace Korvan::Server
