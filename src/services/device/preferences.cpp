/*
 * Keeps all values in a map in memory and writes the whole map through a File when something has
 * changed. The setters meet in Set, which marks the store as changed; Flush clears the mark only
 * after a save that succeeded. Open and Close swap the whole store, while the transaction count
 * and the damage report live outside it.
 */
#include "services/device/preferences.h"

#include <memory>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "services/device/preferences_file.h"

namespace Korvan::Preferences {
namespace {

struct Store {
  Values values;
  std::unique_ptr<File> file;
  bool changed = false;
};
Store store;
int transactions = 0;
Damage damage;

// One stray byte would make the whole file unreadable.
std::string WellFormed(std::string_view text) {
  std::string mended;
  mended.reserve(text.size());
  while (!text.empty()) AppendCharacter(mended, PopCharacter(text));
  return mended;
}

void Set(std::string_view key, Value value) {
  // Writing an equal value costs no save. Variants of different types are unequal, so 1.0f over
  // the integer 1 does count as a change.
  if (const Value* old = Find(key); old && *old == value) return;
  store.values[WellFormed(key)] = std::move(value);
  store.changed = true;
}

template <class T>
T Get(std::string_view key, auto fallback) {
  // Find's null may go straight in: get_if returns null for it, just as for another type.
  const T* value = std::get_if<T>(Find(key));
  return value ? *value : T(fallback);
}

}  // namespace

int GetInt(std::string_view key, int fallback) { return Get<int>(key, fallback); }
float GetFloat(std::string_view key, float fallback) { return Get<float>(key, fallback); }
std::string GetString(std::string_view key, std::string_view fallback) {
  return Get<std::string>(key, fallback);
}
void SetInt(std::string_view key, int value) { Set(key, value); }
void SetFloat(std::string_view key, float value) { Set(key, value); }
void SetString(std::string_view key, std::string_view value) { Set(key, WellFormed(value)); }

const Value* Find(std::string_view key) {
  const auto entry = store.values.find(key);
  return entry == store.values.end() ? nullptr : &entry->second;
}

void Remove(std::string_view key) { store.changed |= store.values.erase(std::string(key)) > 0; }

void Clear() {
  store.values.clear();
  store.changed = true;
}

bool Flush() {
  // Being held back by a transaction also counts as success; the changes stay marked for later.
  if (!store.file || !store.changed || transactions > 0) return true;
  try {
    store.file->Save(store.values);
  } catch (const std::exception& error) {
    // A full disk fails every save: the terminal hears of the first.
    static bool alerted = false;
    Log::Write(Log::Level::Error, fmt::format("The game could not be saved: {}", error.what()),
               std::exchange(alerted, true) ? Log::Reach::Log : Log::Reach::Alert);
    return false;
  }
  store.changed = false;
  return true;
}

Transaction::Transaction() { ++transactions; }

Transaction::~Transaction() {
  // Counted down before the flush, or the flush would hold itself back. Of two nested
  // transactions, the inner leaves the count at 1 and only the outer one saves.
  --transactions;
  Flush();
}

void Open(const std::string& folder) {
  Close();
  auto file = std::make_unique<File>(folder);
  // Braces evaluate from left to right, so Load has run before the pointer is moved away.
  store = {file->Load(damage), std::move(file)};
}

const Damage& FoundDamage() { return damage; }

void Close() { store = {}; }

}  // namespace Korvan::Preferences
