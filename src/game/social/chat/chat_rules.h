#pragma once

#include <string>

// Who may speak in a room's chat, and whom the player does not want to hear.
namespace Korvan::Chat {

// Ban types 1 (banned) and 2 (chat ban) both take the chat away.
bool IsChatBanned();

bool IsMuted(const std::string& idnumber);
// Stores the muted list and saves with a raised save number, when that is a change. The player's own id is
// never stored.
void SetMuted(const std::string& idnumber, bool muted);
// An own id that an older version stored is taken out again.
void ForgetOwnMute();

}  // namespace Korvan::Chat
