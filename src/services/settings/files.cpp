/*
 * Reads, replaces and creates small files through POSIX calls, and takes lock files. New text goes
 * into a draft beside the target and gets the real name only when complete, so a reader finds a
 * whole file or none. For a synced write the order is contents, name, folder; changing it could
 * leave a name on disk without its data.
 */
#include "services/settings/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <system_error>
#include <utility>

#include "services/settings/secrets.h"

namespace Korvan::Files {
namespace {

[[noreturn]] void Fail(const char* action, const std::string& path) {
  // Saved first, since building the message may change errno. Callers must let no other call come
  // between the failure and this.
  const int error = errno;
  throw std::system_error(error, std::generic_category(), std::string("cannot ") + action + ' ' + path);
}

struct OpenFile {
  // The mode counts only when the file is created. O_CLOEXEC keeps the descriptor, and with it a
  // lock, out of programs that this process starts.
  OpenFile(const std::string& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
  OpenFile(const OpenFile&) = delete;
  ~OpenFile() {
    if (*this) close(descriptor);
  }
  explicit operator bool() const { return descriptor >= 0; }

  int descriptor;
};

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  // Keeps the slash, so that "/a" gives "/" and not an empty path; a bare "a" gives ".".
  return slash == std::string::npos ? "." : path.substr(0, slash + 1);
}

void Write(const std::string& path, std::string_view text, Sync sync) {
  const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
  if (!file) Fail("create", path);
  while (!text.empty()) {
    // One call may take only part of the text, so the loop drops what was written and goes on. An
    // interrupted call drops nothing and is repeated.
    const ssize_t count = write(file.descriptor, text.data(), text.size());
    if (count < 0 && errno != EINTR) Fail("write", path);
    if (count > 0) text.remove_prefix(count);
  }
  if (sync == Sync::Yes && fsync(file.descriptor) != 0) Fail("sync", path);
}

// A new name lasts only once its folder is synced.
void SyncName(const std::string& path) {
  const OpenFile folder(FolderOf(path), O_RDONLY | O_DIRECTORY);
  if (!folder || fsync(folder.descriptor) != 0) Fail("sync the folder of", path);
}

}  // namespace

void MakeFolder(const std::string& path) {
  for (std::size_t end = 0; end != std::string::npos;) {
    // Searching from the second character skips a leading slash. "/a/b" makes "/a", then "/a/b"
    // when no slash is left.
    end = path.find('/', end + 1);
    const std::string folder = path.substr(0, end);
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) Fail("make the folder", folder);
  }
}

std::optional<std::string> Read(const std::string& path) {
  const OpenFile file(path, O_RDONLY);
  if (!file && errno == ENOENT) return std::nullopt;
  if (!file) Fail("open", path);
  std::string text;
  char buffer[16384];
  while (const ssize_t count = read(file.descriptor, buffer, sizeof buffer)) {
    if (count < 0 && errno != EINTR) Fail("read", path);
    if (count > 0) text.append(buffer, count);
  }
  return text;
}

void Replace(const std::string& path, std::string_view text, Sync sync) {
  // The draft lies in the same folder because a rename is atomic only within one file system. Its
  // fixed name means that one left by a killed process is simply overwritten.
  const std::string draft = path + ".new";
  Write(draft, text, sync);
  if (std::rename(draft.c_str(), path.c_str()) != 0) Fail("replace", path);
  if (sync == Sync::Yes) SyncName(path);
}

std::string ReadOrCreate(const std::string& path, std::string_view fresh) {
  if (auto text = Read(path)) return *text;

  // Unlike a rename, a link never replaces the file of a process that was quicker.
  const std::string draft = path + '.' + RandomHex(8);
  Write(draft, fresh, Sync::Yes);
  // EEXIST means that another process won; its text is then read below in place of `fresh`.
  if (link(draft.c_str(), path.c_str()) != 0 && errno != EEXIST) Fail("create", path);
  unlink(draft.c_str());
  // The loser syncs as well, as the winner may not have got that far when this one returns the
  // text.
  SyncName(path);
  if (auto text = Read(path)) return *text;
  Fail("open", path);
}

std::optional<Lock> Lock::Take(const std::string& path) {
  OpenFile file(path, O_RDWR | O_CREAT);
  if (!file) Fail("create", path);
  // The descriptor moves into the Lock, and the -1 left behind stops OpenFile from closing it,
  // which would release the lock at once. The lock sits on the open file, not on its existence, so
  // the file may stay behind.
  if (flock(file.descriptor, LOCK_EX | LOCK_NB) == 0) return Lock(std::exchange(file.descriptor, -1));
  if (errno != EWOULDBLOCK) Fail("lock", path);
  return std::nullopt;
}

Lock::Lock(Lock&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}

Lock::~Lock() {
  if (descriptor >= 0) close(descriptor);
}

}  // namespace Korvan::Files
