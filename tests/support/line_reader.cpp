/*
 * Gathers bytes from a descriptor in a buffer and hands them out line by line, reading more only
 * while the buffer holds no newline.
 */
#include "support/line_reader.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>

namespace Korvan {

std::optional<std::string> LineReader::Next(double seconds) {
  while (buffer.find('\n') == std::string::npos) {
    if (closed || !Fill(seconds)) return std::nullopt;
  }
  std::string line = buffer.substr(0, buffer.find('\n'));
  buffer.erase(0, line.size() + 1);
  return line;
}

bool LineReader::Fill(double seconds) {
  pollfd watched{descriptor, POLLIN};
  const timespec timeout{static_cast<time_t>(seconds), static_cast<long>(std::fmod(seconds, 1) * 1e9)};
  if (ppoll(&watched, 1, &timeout, nullptr) <= 0) return false;

  char chunk[4096];
  const ssize_t count = read(descriptor, chunk, sizeof chunk);
  if (count > 0) {
    buffer.append(chunk, count);
  } else if (count == 0 || errno != EINTR) {
    closed = true;
    // Ends an unfinished last line, so that Next still returns it: "ab" and then the end of the
    // file gives "ab".
    if (!buffer.empty()) buffer += '\n';
  }
  return true;
}

}  // namespace Korvan
