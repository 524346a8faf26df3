// The save file. Since a checksum and seals guard what lies inside it, the input also stands for the text of
// every stored value.
//
// Links: game_backend Boost::headers lib::crypto
// Covers: engine/core/json.cpp services/device/preferences_file.cpp services/device/korvan_prefs.cpp
// Covers: services/device/base64.cpp game/backend/data/stored.cpp game/backend/data/invariant_date.cpp

#include "fuzzer.h"
#include "game/backend/data/database.h"
#include "game/backend/data/external_database.h"
#include "services/device/preferences_file.h"

namespace Korvan::Fuzz {
namespace {

void ReadAsFile(std::string_view text) {
  std::string rewritten;
  try {
    rewritten = Preferences::Encode(Preferences::Decode(text));
  } catch (const DataError&) {
    return;
  }
  Require(Preferences::Encode(Preferences::Decode(rewritten)) == rewritten,
          "a file survives being saved again");
}

void ReadAsEveryValue(std::string_view text) {
  Preferences::Clear();
  Preferences::SetString("~Gold", text);
  Require(Database::Gold == 25, "no seal can be forged");

  for (const StoredKey* property : StoredKey::All()) {
    property->SetRaw(text);
    property->ToJson();
  }
  Require(Database::ApplyGameData(Database::GameData()), "what is uploaded can be loaded again");
}

}  // namespace

std::vector<std::string> Seeds() {
  return {
      Preferences::Encode({{"a", 1}, {"b", 0.5f}, {"~Gold", "QUJDREVGR0hJSktMTU5PUFFSU1RVVldYWVowMTIzNDU="}}),
      "12/25/2024 18:30:05",
      "-2147483648",
      R"(["2030-01-01T00:00:00Z", null])",
      R"({"characterRuntimeInfo": {"a": {"characterRuntimeEXP": 1.5, "characterRuntimeWeaponInfo": {"b": null}}}})",
      R"({"a": {"energyAmount": 5, "energyRemainingTime": -1.0, "uiScale": {"x": 1}, "amountPurchased": 1}})",
  };
}

void Run(std::string_view input) {
  ReadAsFile(input);
  ReadAsEveryValue(input);
}

}  // namespace Korvan::Fuzz
