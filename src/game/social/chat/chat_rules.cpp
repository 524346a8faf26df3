/*
 * Answers who may chat and who is muted, from values in the player's saved data. Both ways of
 * changing the muted list go through EditMuted, which saves only when something changed.
 */
#include "game/social/chat/chat_rules.h"

#include <algorithm>

#include "game/backend/data/database.h"
#include "game/backend/data/saved/identity.h"
#include "game/backend/data/saved/settings.h"
#include "game/backend/data/saved/standing.h"

namespace Korvan::Chat {
namespace {

constexpr int kBanned = 1;
constexpr int kChatBan = 2;

// Writes and saves only when the list changes.
void EditMuted(const std::string& idnumber, bool muted) {
  std::vector<std::string> list = Database::MutedPlayers.Get();
  const bool present = std::ranges::find(list, idnumber) != list.end();
  // Muting an id twice stops here, so the list gets no duplicates and no needless save.
  if (present == muted) return;
  if (muted) {
    list.push_back(idnumber);
  } else {
    std::erase(list, idnumber);
  }
  Database::MutedPlayers = list;
  Database::Save(true);
}

}  // namespace

bool IsChatBanned() { return Database::BanType == kBanned || Database::BanType == kChatBan; }

bool IsMuted(const std::string& idnumber) {
  const std::vector<std::string> list = Database::MutedPlayers;
  return std::ranges::find(list, idnumber) != list.end();
}

void SetMuted(const std::string& idnumber, bool muted) {
  if (idnumber.empty() || idnumber == Database::IdNumber.Get()) return;
  EditMuted(idnumber, muted);
}

void ForgetOwnMute() {
  // Goes to EditMuted directly, because SetMuted turns the player's own id away.
  if (!Database::IdNumber.Get().empty()) EditMuted(Database::IdNumber, false);
}

}  // namespace Korvan::Chat
