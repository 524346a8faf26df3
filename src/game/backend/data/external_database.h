#pragma once

#include <string>
#include <vector>

#include "game/backend/data/stored.h"
#include "game/backend/requests/people.h"

namespace Korvan {
struct Clan;
}

// What the server owns and this device remembers. Nothing here is uploaded, and nothing flushes by itself.
namespace Korvan::ExternalDatabase {

bool DropMissingFriends(std::vector<KVFriendPlayerData>& friends);

inline const Disguised<std::vector<KVFriendPlayerData>> FriendInfos{
    "FriendInfos", {.key = "FriendInfosR2", .accept = DropMissingFriends}};
// The friends' names and id numbers, in the list's order.
std::vector<std::string> KVFriends();
std::vector<std::string> KVFriendIds();

// Empty for a player without a clan.
inline const Disguised<std::string> clanId{"clanId"};
inline const Disguised<std::string> clanName{"clanName"};
inline const Disguised<int> clanRank{"clanRank", {.initial = -1}};
inline const Disguised<std::string> clanIcon{"clanIcon"};
inline const Disguised<int> clanMaxCount{"clanMaxCount", {.initial = 30}};
inline const Disguised<std::vector<float>> clanColor{"clanColor"};
inline const Disguised<std::string> clanDescription{"clanDescription", {.initial = "clan description ..."}};
inline const Disguised<std::string> clanCountry{"clanCountry", {.initial = "International"}};
inline const Disguised<bool> clanHasPrivate{"clanHasPrivate", {.initial = true}};
inline const Disguised<bool> clanVisibility{"clanVisibility", {.initial = true}};
// Leaves the rank alone.
void SetClanInfos(const Clan& clan);
// Leaves the description and the country alone.
void ResetClanInfos();

inline const Plain<int> winCount{"winCount", {.key = "RankedWinCount"}};
inline const Plain<int> loseCount{"loseCount", {.key = "RankedLoseCount"}};
// In local time.
inline const Plain<std::string> BanEndDate{"BanEndDate", {.key = "banEndDate", .initial = "0"}};
inline const Disguised<int> inviteCompleteFriendCount{"inviteCompleteFriendCount"};

// The server's settings, replaced by each load of the user data.
inline const Disguised<OrderedMap<std::string, std::string>> infosFromServer{"infosFromServer"};
// Empty when the server sent no such entry.
std::string Info(std::string_view key);
bool PopupOfferSystemIsOpen();
std::vector<std::string> PopupOfferSystemPackets();
std::vector<int> onlineClosedMissions();

// The outbox's, as JSON text: its elements by their time stamps, and the stamps of those that are done.
inline const Disguised<std::string> emitQueue{"emitQueue"};
inline const Plain<std::vector<std::int64_t>> elemsToDelete{"elemsToDelete"};

}  // namespace Korvan::ExternalDatabase
