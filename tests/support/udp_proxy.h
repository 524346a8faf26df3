#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

#include "support/free_port.h"

namespace Korvan {

// All hold in each direction.
struct BadLink {
  double delay = 0;
  // Up to this much more, so datagrams may overtake each other.
  double jitter = 0;
  // A share of the datagrams.
  double loss = 0;
};

// Passes UDP between any number of clients and a port on loopback, as a bad line would.
class UdpProxy {
 public:
  UdpProxy(int targetPort, BadLink link);

  std::string Address() const { return port.Address(); }
  void SetLoss(double share) { loss = share; }
  // With their IP and UDP headers, lost ones too.
  std::int64_t BytesToClients() const { return bytesToClients; }
  std::int64_t BytesFromClients() const { return bytesFromClients; }

 private:
  void Run(int front, int targetPort, BadLink link, const std::stop_token& stop);

  FreePort port;
  std::atomic<double> loss;
  std::atomic<std::int64_t> bytesToClients = 0, bytesFromClients = 0;
  std::jthread thread;
};

}  // namespace Korvan
