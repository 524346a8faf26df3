#pragma once

#include <string_view>

#include "engine/core/json.h"

// Numbers and texts that lie among the preferences, but can't be read or edited there. They are flushed and
// cleared with the rest. This stops a text editor, not somebody with the game's source: the key travels with
// the save.
namespace Korvan::KorvanPrefs {

// Null for a missing key, and after a log line for an entry that was tampered with.
Json Get(std::string_view key);
// Null removes the key.
void Set(std::string_view key, const Json& scalar);

}  // namespace Korvan::KorvanPrefs
