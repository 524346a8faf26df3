#include "services/device/preferences.h"

#include "drive/session.h"
#include "services/device/korvan_prefs.h"

namespace Korvan::Drive {
namespace {

Json Plain(std::string_view key) {
  const Preferences::Value* value = Preferences::Find(key);
  return value ? std::visit([](const auto& held) { return Json(held); }, *value) : Json();
}

void SetPlain(std::string_view key, const Json& value) {
  if (value.IsString()) return Preferences::SetString(key, value.AsString());
  const bool whole = value.GetKind() == Json::Kind::Int && Plain(key).GetKind() != Json::Kind::Float;
  if (whole) return Preferences::SetInt(key, FromJson<int>(value));
  Preferences::SetFloat(key, FromJson<float>(value));
}

// Only the game knows in which store it keeps a key, so set-pref writes both. It notes the value under this
// name, by which pref tells which of the two the game has changed since.
std::string NoteKey(const std::string& key) { return "set-pref " + key; }

const Command kPref("pref", "KEY", [](Session&, Arguments& arguments) {
  const std::string key = arguments.Rest();
  const Json disguised = KorvanPrefs::Get(key);
  const bool untouched = disguised.IsNull() || disguised == KorvanPrefs::Get(NoteKey(key));
  return untouched ? Plain(key) : disguised;
});

const Command kSetPref("set-pref", "KEY JSON", [](Session&, Arguments& arguments) {
  const std::string key = arguments.Word();
  Json value = arguments.RestAsJson();
  // As the game stores them.
  if (value.IsBool()) value = value.AsBool() ? 1 : 0;
  if (value.IsList() || value.IsMap()) value = value.Dump();

  value.IsNull() ? Preferences::Remove(key) : SetPlain(key, value);
  KorvanPrefs::Set(key, value);
  KorvanPrefs::Set(NoteKey(key), value);
});

}  // namespace
}  // namespace Korvan::Drive
