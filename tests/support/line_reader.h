#pragma once

#include <optional>
#include <string>

namespace Korvan {

// Lines from a file descriptor that it does not own.
class LineReader {
 public:
  explicit LineReader(int descriptor) : descriptor(descriptor) {}

  // Sleeps for at most that long. Empty when no whole line came, which a signal can also cause.
  std::optional<std::string> Next(double seconds);
  // The other side has closed, and every line has been taken.
  bool Ended() const { return closed && buffer.empty(); }

 private:
  bool Fill(double seconds);

  int descriptor;
  std::string buffer;
  bool closed = false;
};

}  // namespace Korvan
