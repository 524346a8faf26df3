#pragma once

#include <atomic>
#include <thread>
#include <vector>

namespace Korvan {

// Another program on a loopback port, which takes every TCP connection and deals with it in its own manner.
class Stranger {
 public:
  enum class Manner {
    WebServer,   // reads the request and answers 404
    HangsUp,     // closes it at once
    SaysNothing  // keeps it open and silent
  };

  Stranger(int port, Manner manner);
  Stranger(const Stranger&) = delete;
  ~Stranger();

  int Connections() const { return connections; }

 private:
  void Serve(const std::stop_token& stop);
  void Meet(int guest);

  const Manner manner;
  int listener = -1;
  std::atomic<int> connections = 0;
  std::vector<int> kept;
  std::jthread thread;
};

}  // namespace Korvan
