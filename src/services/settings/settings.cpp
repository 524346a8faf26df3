/*
 * Builds the settings in layers, each written over the one before: the struct's defaults, the
 * secrets file, settings.json, KORVAN_ variables and last the options. All of them go through
 * Assign, which finds the name in one table, so a name means the same wherever it is given and an
 * unknown one throws. From puts the source of a bad value in front of the message. Load needs the
 * folders first, as both files are looked for in configFolder. ShareCertificatePin later writes
 * the secrets file again.
 */
#include "services/settings/settings.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/json.h"
#include "engine/core/number_format.h"
#include "engine/core/strings.h"
#include "services/settings/files.h"
#include "services/settings/secrets.h"

namespace Korvan {
namespace {

// It becomes the name of a folder.
std::string CheckedProfile(const std::string& name) {
  constexpr std::string_view kAllowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_";
  // Neither a slash nor a dot is allowed, so a name such as "../x" can't lead out of the profiles
  // folder.
  if (name.size() > 32 || name.find_first_not_of(kAllowed) != std::string::npos) {
    throw DataError(fmt::format("\"{}\" is no profile name: use up to 32 letters, digits, - and _", name));
  }
  return name;
}

struct Setting {
  std::string_view name;
  void (*assign)(Settings&, const std::string&);
};

// Load also walks this table to find the environment's variables, so a new row is at once a key in
// the files, a variable and an option. The lambdas capture nothing, which lets them turn into
// plain function pointers.
constexpr Setting kSettings[] = {
    {"profile", [](Settings& to, const std::string& text) { to.profile = CheckedProfile(text); }},
    {"server", [](Settings& to, const std::string& text) { to.server = Address::Parse(text); }},
    {"relay", [](Settings& to, const std::string& text) { to.relay = Address::Parse(text); }},
    {"ntp", [](Settings& to, const std::string& text) { to.ntp = Address::Parse(text); }},
    {"handshake_key", [](Settings& to, const std::string& text) { to.handshakeKey = text; }},
    {"answer_name", [](Settings& to, const std::string& text) { to.answerName = text; }},
    {"answer_value", [](Settings& to, const std::string& text) { to.answerValue = text; }},
    {"tls_cert", [](Settings& to, const std::string& text) { to.tlsCertificate = text; }},
    {"tls_key", [](Settings& to, const std::string& text) { to.tlsKey = text; }},
    {"tls_pin", [](Settings& to, const std::string& text) { to.tlsPin = ToLower(text); }},
    {"developer_code", [](Settings& to, const std::string& text) { to.developerCode = text; }},
};

std::string SecretsPath(const Settings& settings) { return settings.configFolder + "/handshake.json"; }

// Runs `work`, and puts `origin` in front of its complaint.
void From(std::string_view origin, const auto& work) {
  // Only a DataError gets the prefix; other exceptions pass through unchanged.
  try {
    work();
  } catch (const DataError& error) {
    throw DataError(fmt::format("{}: {}", origin, error.what()));
  }
}

void Assign(Settings& settings, std::string_view name, const std::string& text) {
  const auto setting = std::ranges::find(kSettings, name, &Setting::name);
  // The name is checked before the text, so a misspelt key is refused even when its value is
  // empty.
  if (setting == std::end(kSettings)) throw DataError(fmt::format("there is no setting \"{}\"", name));
  // Empty text leaves what an earlier layer set, so a later layer can replace a value but not
  // clear it.
  if (!text.empty()) setting->assign(settings, text);
}

void AssignFile(Settings& settings, const std::string& path, std::string_view text) {
  From(path, [&] {
    const Json values = Json::Parse(text);
    for (const auto& [name, value] : values.AsMap()) Assign(settings, name, value.AsString());
  });
}

std::string Environment(const std::string& name) {
  // getenv gives null for an unset variable, from which no std::string may be built. Unset and
  // empty look the same to the callers.
  const char* value = std::getenv(name.c_str());
  return value ? value : "";
}

// KORVAN_HOME is taken as it stands, so settings and saves then share one folder. Otherwise, with
// only HOME=/home/me set, the settings go to /home/me/.config/korvan. An XDG path that isn't
// absolute is ignored.
std::string FindFolder(const std::string& xdgVariable, std::string_view belowHome) {
  if (std::string own = Environment("KORVAN_HOME"); !own.empty()) return own;
  if (const std::string xdg = Environment(xdgVariable); xdg.starts_with('/')) return xdg + "/korvan";
  const std::string home = Environment("HOME");
  if (home.empty()) throw DataError("there is no folder for settings and saves: set HOME or KORVAN_HOME");
  return fmt::format("{}/{}/korvan", home, belowHome);
}

bool HasSecrets(const Settings& settings) {
  return !settings.handshakeKey.empty() && !settings.answerName.empty() && !settings.answerValue.empty();
}

void AssignSecrets(Settings& settings) {
  const Json fresh = Json::Map{{"handshake_key", RandomHex(64)},
                               {"answer_name", "answer_" + RandomHex(4)},
                               {"answer_value", RandomHex(16)}};
  const std::string path = SecretsPath(settings);
  // What ReadOrCreate returns is assigned, not `fresh`, so the file's text decides.
  AssignFile(settings, path, Files::ReadOrCreate(path, fresh.DumpIndented() + '\n'));
  // A key that is missing from the file, or empty there, has left its field empty.
  if (!HasSecrets(settings)) throw DataError(path + " is incomplete: remove it to have a new one made");
}

}  // namespace

Address Address::Parse(std::string_view text) {
  // The last colon parts host from port, so "[::1]:1111" gives "::1" and 1111. Without brackets a
  // host may hold no colon, which refuses "::1:1111" as ambiguous.
  const std::size_t colon = text.rfind(':');
  std::string_view host = text.substr(0, colon);
  const bool bracketed = host.starts_with('[') && host.ends_with(']');
  if (bracketed) host = host.substr(1, host.size() - 2);
  // A missing or unreadable port becomes 0, which the range check below refuses.
  const int port = colon == std::string_view::npos ? 0 : ParseInt(text.substr(colon + 1)).value_or(0);
  const bool goodHost = !host.empty() && host.find_first_of(bracketed ? " /[]" : " /[]:") == host.npos;
  if (!goodHost || port < 1 || port > 65535) {
    throw DataError(fmt::format("\"{}\" is no address: write host:port, as in 127.0.0.1:1111", text));
  }
  return {std::string(host), static_cast<std::uint16_t>(port)};
}

std::string Address::Text() const {
  // A host with a colon gets its brackets back, so that Parse can read the result.
  return host.find(':') == std::string::npos ? fmt::format("{}:{}", host, port)
                                             : fmt::format("[{}]:{}", host, port);
}

Settings Settings::Load(const Options& options) {
  Settings settings;
  settings.configFolder = FindFolder("XDG_CONFIG_HOME", ".config");
  settings.dataFolder = FindFolder("XDG_DATA_HOME", ".local/share");
  Files::MakeFolder(settings.configFolder);
  Files::MakeFolder(settings.dataFolder);

  // Comes before the other layers, so that its check for completeness judges the secrets file
  // alone. A later layer may still override each secret.
  AssignSecrets(settings);
  const std::string file = settings.configFolder + "/settings.json";
  if (const auto text = Files::Read(file)) AssignFile(settings, file, *text);
  for (const Setting& setting : kSettings) {
    const std::string variable = "KORVAN_" + ToUpper(setting.name);
    From(variable, [&] { Assign(settings, setting.name, Environment(variable)); });
  }
  for (const auto& [name, text] : options) From("--" + name, [&] { Assign(settings, name, text); });
  return settings;
}

void Settings::ShareCertificatePin(const std::string& pin) {
  const std::string path = SecretsPath(*this);
  Json secrets;
  // Starts from the file and not from this object's fields, which may hold overrides from the
  // environment or the options that don't belong in it. Other keys are kept, and a missing file
  // counts as an empty object.
  From(path, [&] { secrets = Json::Parse(Files::Read(path).value_or("{}")); });
  // The file is left alone when it already says the same.
  if (secrets["tls_pin"] == Json(pin) || (pin.empty() && secrets["tls_pin"].IsNull())) return;
  if (pin.empty()) {
    secrets.AsMap().Erase("tls_pin");
  } else {
    secrets.Set("tls_pin", pin);
  }
  Files::Replace(path, secrets.DumpIndented() + '\n');
  tlsPin = pin;
}

Settings& Settings::Current() {
  static Settings current;
  return current;
}

}  // namespace Korvan
