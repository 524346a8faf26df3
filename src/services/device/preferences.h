#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The profile's store of integers, floats and texts. A change is seen at once and reaches the disk with the
// next Flush. Until Open, as in unit tests, the store lives in memory alone. Main thread only.
namespace Korvan::Preferences {

// A key that is missing, or holds another type, gives the fallback.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
// Bytes that are not UTF-8 are stored as U+FFFD.
void SetString(std::string_view key, std::string_view value);

using Value = std::variant<int, float, std::string>;
// Null for a missing key. Good until the next change.
const Value* Find(std::string_view key);
inline bool Has(std::string_view key) { return Find(key) != nullptr; }
void Remove(std::string_view key);
void Clear();

// Atomic and synced. A failure is logged, and the changes wait for the next flush.
bool Flush();

// Holds flushes back until its end, so that a kill finds all of a change with several saves in it, or none.
class Transaction {
 public:
  Transaction();
  Transaction(const Transaction&) = delete;
  ~Transaction();
};

// Reads the store in this folder and keeps other processes out of it; throws when one is there already. A
// damaged file is set aside, and the last good copy is used.
void Open(const std::string& folder);

// What the last Open found damaged, for the player to be told.
struct Damage {
  std::vector<std::string> setAside;  // where the damaged files are now
  bool recovered = false;             // from the last good copy; else the store starts empty
};
const Damage& FoundDamage();
// Back to an empty store in memory, without a flush.
void Close();

}  // namespace Korvan::Preferences
