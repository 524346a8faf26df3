#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "services/device/preferences.h"
#include "services/settings/files.h"

namespace Korvan::Preferences {

using Values = std::map<std::string, Value, std::less<>>;

std::string Encode(const Values& values);
// Throws DataError for anything that Encode did not write.
Values Decode(std::string_view text);

// A folder's preferences.json and the spare copy beside it, locked for as long as this lives.
class File {
 public:
  explicit File(const std::string& folder);

  // Sets a damaged file aside and tells of it in `damage`.
  Values Load(Damage& damage) const;
  void Save(const Values& values) const;

 private:
  std::string path;
  std::string sparePath;
  Files::Lock lock;
};

}  // namespace Korvan::Preferences
