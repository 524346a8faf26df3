#pragma once

#include <string>

namespace Korvan {

// A loopback port, free for TCP and UDP, that no other test gets while this lives.
class FreePort {
 public:
  FreePort();
  FreePort(const FreePort&) = delete;
  ~FreePort();

  int Number() const { return number; }
  std::string Address() const { return "127.0.0.1:" + std::to_string(number); }
  // Whether something accepts TCP connections there.
  bool Answers() const;

 private:
  int number = 0;
  int reservation = -1;
};

}  // namespace Korvan
