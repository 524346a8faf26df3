// The save file. Since a checksum and seals guard what lies inside it, the input also stands for the text of
// every stored value.
//
// Links: game_backend Boost::headers lib::crypto
// Covers: engine/core/json.cpp services/device/preferences_file.cpp services/device/korvan_prefs.cpp
// Covers: services/device/base64.cpp game/backend/data/stored.cpp game/backend/data/invariant_date.cpp

#include <algorithm>

#include "fuzzer.h"
#include "game/backend/data/database.h"
#include "game/backend/data/external_database.h"
#include "game/backend/data/saved/currencies.h"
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

// The first byte chooses the stored value, so that a run costs one value's reading rather than all of them.
void ReadAsAValue(std::string_view input) {
  if (input.empty()) return;
  const auto& all = StoredKey::All();
  const StoredKey* property = all[static_cast<unsigned char>(input.front()) % all.size()];
  const std::string_view text = input.substr(1);
  Preferences::Clear();
  Preferences::SetString("~Gold", text);
  Require(Database::Gold == 25, "no seal can be forged");

  property->SetRaw(text);
  property->ToJson();
  Require(Database::ApplyGameData(Database::GameData()), "what is uploaded can be loaded again");
}

// The text of the stored value of that name.
std::string For(std::string_view name, std::string_view text) {
  const auto& all = StoredKey::All();
  const auto found = std::ranges::find(all, name, [](const StoredKey* property) { return property->name; });
  Require(found != all.end(), "the seed's value exists");
  return static_cast<char>(found - all.begin()) + std::string(text);
}

}  // namespace

std::vector<std::string> Seeds() {
  return {
      Preferences::Encode({{"a", 1}, {"b", 0.5f}, {"~Gold", "QUJDREVGR0hJSktMTU5PUFFSU1RVVldYWVowMTIzNDU="}}),
      For("LastDay", "12/25/2024 18:30:05"),
      For("Gold", "-2147483648"),
      For("LastDay", R"(["2030-01-01T00:00:00Z", null])"),
      For("CharacterInfos",
          R"({"characterRuntimeInfo": {"a": {"characterRuntimeEXP": 1.5, "characterRuntimeWeaponInfo": {"b": null}}}})"),
      For("CharacterEnergyInfo",
          R"({"a": {"energyAmount": 5, "energyRemainingTime": -1.0, "uiScale": {"x": 1}, "amountPurchased": 1}})"),
  };
}

void Run(std::string_view input) {
  ReadAsFile(input);
  ReadAsAValue(input);
}

}  // namespace Korvan::Fuzz
