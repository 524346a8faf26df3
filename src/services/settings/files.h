#pragma once

#include <optional>
#include <string>
#include <string_view>

// Files that only their owner can read and that are never seen half written. Every failure throws
// std::system_error with the path in its text.
namespace Korvan::Files {

// With the folders on the way.
void MakeFolder(const std::string& path);
// Empty when there is no such file.
std::optional<std::string> Read(const std::string& path);

enum class Sync { No, Yes };
// A kill leaves the old file or the new; when synced, so does a power cut. For one writer at a time.
void Replace(const std::string& path, std::string_view text, Sync sync = Sync::Yes);
// Gives the file's text, which is `fresh` if there was none. Processes that race all get the same.
std::string ReadOrCreate(const std::string& path, std::string_view fresh);

// Held until it is destroyed or the process ends, however that happens.
class Lock {
 public:
  // Empty when somebody else holds it.
  static std::optional<Lock> Take(const std::string& path);
  Lock(Lock&& other) noexcept;
  ~Lock();

 private:
  explicit Lock(int descriptor) : descriptor(descriptor) {}

  int descriptor;
};

}  // namespace Korvan::Files
