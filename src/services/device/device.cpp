/*
 * Keeps the id and the profile folder of this process; opening a profile replaces the random id
 * with the stored one.
 */
#include "services/device/device.h"

#include <unistd.h>

#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "services/device/preferences.h"
#include "services/settings/files.h"
#include "services/settings/secrets.h"

namespace Korvan::Device {
namespace {

constexpr int kIdBytes = 16;

std::string profileFolder;

std::string& StoredId() {
  static std::string id = RandomHex(kIdBytes);
  return id;
}

}  // namespace

std::string_view AppVersion() { return KORVAN_VERSION; }

// Bytes shifted down to units of 2^20: 2097152 pages of 4096 bytes give 8192.
int MemoryMegabytes() { return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20); }

const std::string& Id() { return StoredId(); }

const std::string& ProfileFolder() { return profileFolder; }

void OpenProfile(const std::string& folder) {
  // Comes first, so that if it throws, the folder and the id stay as they were.
  Preferences::Open(folder);
  profileFolder = folder;
  const std::string path = folder + "/device-id";
  // Assigned in place, so a reference that Id() gave out earlier shows the new id too. Trim takes
  // off the newline that ends the file.
  StoredId() = Trim(Files::ReadOrCreate(path, RandomHex(kIdBytes) + '\n'));
  if (Id().empty()) throw DataError(path + " is empty: remove it to have a new id made");
}

}  // namespace Korvan::Device
