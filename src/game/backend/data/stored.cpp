/*
 * Moves typed values between the fields and the device's store. A write passes the accept rule,
 * becomes a scalar in ToScalar and reaches its shelf through SetRaw; a read takes Raw back through
 * FromScalar and falls to the default when that gives nothing. The JSON of the whole save takes
 * another path: ToJson, Check and Assign use the value's own form, not the scalar.
 */
#include "game/backend/data/stored.h"

#include "engine/core/strings.h"
#include "game/backend/data/invariant_date.h"
#include "game/backend/data/saved/purchases.h"
#include "game/backend/data/saved/settings.h"
#include "game/backend/data/saved_records.h"
#include "game/backend/json_text.h"
#include "game/backend/requests/people.h"
#include "services/device/korvan_prefs.h"
#include "services/device/preferences.h"

namespace Korvan {
namespace {

std::vector<const StoredKey*>& Declared() {
  // A static inside the function is made at the first call, so the list exists whichever source
  // file constructs its fields first. A global list might be constructed after them.
  static std::vector<const StoredKey*> keys;
  return keys;
}

// The store holds numbers and texts: a flag is 1 or 0, a date is invariant text and the rest is JSON text.
template <class T>
Json ToScalar(const T& value, const StoreRules<T>& rules) {
  if constexpr (std::same_as<T, bool>) {
    return rules.asText ? Json(value ? "1" : "0") : Json(int{value});
  } else if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
    return value;
  } else if constexpr (std::same_as<T, DateTime>) {
    return ToInvariantText(value);
  } else {
    return Utils::ToJson(value);
  }
}

// Empty when the scalar is missing or isn't what ToScalar writes.
template <class T>
std::optional<T> FromScalar(const Json& scalar, [[maybe_unused]] const StoreRules<T>& rules) {
  if (scalar.IsNull()) return std::nullopt;
  try {
    if constexpr (std::same_as<T, bool>) {
      if (rules.asText) return scalar.AsString() == "1";
      const std::int64_t number = scalar.AsInt();
      // A stored -1 is true under trueWhenNotZero and false otherwise.
      return rules.trueWhenNotZero ? number != 0 : number > 0;
    } else if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
      return FromJson<T>(scalar);
    } else if constexpr (std::same_as<T, DateTime>) {
      return FromInvariantText(scalar.AsString());
    } else {
      const std::string text = scalar.AsString();
      // Blank text counts as missing, so the field takes its default.
      return IsBlank(text) ? std::nullopt : Utils::FromJson<T>(text);
    }
  } catch (const DataError&) {
    // A value of the wrong kind reads as missing too. The store itself isn't touched.
    return std::nullopt;
  }
}

}  // namespace

StoredKey::StoredKey(Shelf shelf, const char* name, const char* key) : shelf(shelf), name(name), key(key) {
  // The registry keeps the bare address, so a key must stay in place for as long as All is used,
  // as a field at namespace scope does.
  Declared().push_back(this);
}

const std::vector<const StoredKey*>& StoredKey::All() { return Declared(); }

Json StoredKey::Raw() const {
  if (shelf != Shelf::Plain) return KorvanPrefs::Get(key);
  const Preferences::Value* value = Preferences::Find(key);
  // A missing preference becomes a null, which FromScalar takes for nothing found.
  return value ? std::visit([](const auto& held) { return Json(held); }, *value) : Json();
}

void StoredKey::SetRaw(const Json& scalar) const {
  if (shelf != Shelf::Plain) return KorvanPrefs::Set(key, scalar);
  switch (scalar.GetKind()) {
    case Json::Kind::Null: return Preferences::Remove(key);
    case Json::Kind::Int: return Preferences::SetInt(key, FromJson<int>(scalar));
    case Json::Kind::Float: return Preferences::SetFloat(key, FromJson<float>(scalar));
    default: return Preferences::SetString(key, scalar.AsString());
  }
}

template <class T>
Stored<T>::Stored(Shelf shelf, const char* name, const StoreRules<T>& rules)
    : StoredKey(shelf, name, rules.key ? rules.key : name), rules(rules) {}

template <class T>
T Stored<T>::Initial() const {
  // A make function wins over initial and is called anew for each default.
  if (rules.make) return rules.make();
  if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
    // For a text this keeps a null initial from being made into a string. For a number, 0 falls
    // through to the same 0 below.
    if (rules.initial) return rules.initial;
  }
  return {};
}

template <class T>
T Stored<T>::Get() const {
  std::optional<T> found = FromScalar(Raw(), rules);
  T value = found ? std::move(*found) : Initial();
  // Runs on stored values and defaults alike.
  if (rules.complete) rules.complete(value);
  return value;
}

template <class T>
void Stored<T>::Set(T value) const {
  // The rule gets the value itself, so what it changes is what is stored. A refusal ends the call
  // with no write and no event.
  if (rules.accept && !rules.accept(value)) return;
  SetRaw(ToScalar(value, rules));
  // After the write, so that listeners who read the field find the new value.
  if (rules.written) rules.written();
}

template <class T>
Json Stored<T>::ToJson() const {
  // Goes through Get, so a field that was never written is sent with its default.
  return Utils::ToJObj(Get());
}

template <class T>
void Stored<T>::Check(const Json& value) const {
  // The result is dropped: the call is made for the error that an unfitting value throws. The
  // accept rule isn't asked.
  FromJson<T>(value);
}

template <class T>
void Stored<T>::Assign(const Json& value) const {
  Set(FromJson<T>(value));
}

// Here and not in the header, so that their codecs are compiled once.
template class Stored<bool>;
// A field of a new type needs its own line in this list, or it won't link.
template class Stored<int>;
template class Stored<float>;
template class Stored<std::string>;
template class Stored<DateTime>;
template class Stored<std::vector<int>>;
template class Stored<std::vector<std::int64_t>>;
template class Stored<std::vector<float>>;
template class Stored<std::vector<std::string>>;
template class Stored<std::vector<DateTime>>;
template class Stored<std::vector<InAppErrorInfo>>;
template class Stored<std::vector<KVFriendPlayerData>>;
template class Stored<CharacterInfos>;
template class Stored<CharacterEnergyInfoDictionary>;
template class Stored<OrderedMap<std::string, std::string>>;
template class Stored<OrderedMap<std::string, Protected<int>>>;
template class Stored<OrderedMap<std::string, InAppPurchasedProductInfo>>;
template class Stored<OrderedMap<std::string, UIPropertyDB>>;

}  // namespace Korvan
