/*
 * Reads and writes the remembered server data in bulk: the friends list, the clan's fields and the
 * settings map. The typed settings go through Info, whose empty text for an absent entry becomes
 * an empty list in ListInfo and a closed offer system in the flag.
 */
#include "game/backend/data/external_database.h"

#include "engine/core/log.h"
#include "game/backend/json_text.h"
#include "game/backend/requests/clans.h"

namespace Korvan::ExternalDatabase {
namespace {

std::vector<std::string> OfEachFriend(std::string KVFriendPlayerData::* field) {
  std::vector<std::string> texts;
  for (const KVFriendPlayerData& player : FriendInfos.Get()) texts.push_back(player.*field);
  return texts;
}

template <class T>
std::vector<T> ListInfo(std::string_view key) {
  const std::string text = Info(key);
  return text.empty() ? std::vector<T>() : Utils::FromJson(text, std::vector<T>());
}

}  // namespace

// A null in the server's list was read as an empty record.
bool DropMissingFriends(std::vector<KVFriendPlayerData>& friends) {
  // Runs as the list's accept rule, so the empty records go before the list is stored. It gives
  // true in either case, because the remaining friends are still wanted.
  if (std::erase(friends, KVFriendPlayerData()) > 0) Log::Info("Friends List contains null values!");
  return true;
}

std::vector<std::string> KVFriends() { return OfEachFriend(&KVFriendPlayerData::username); }

std::vector<std::string> KVFriendIds() { return OfEachFriend(&KVFriendPlayerData::idnumber); }

void SetClanInfos(const Clan& clan) {
  clanId = clan.clan_id;
  clanName = clan.clan_name;
  clanIcon = std::to_string(clan.icon);
  clanColor = clan.color;
  clanDescription = clan.clan_description;
  clanCountry = clan.clan_location;
  clanMaxCount = clan.maxplayer_count;
  clanHasPrivate = clan.clan_hasprivate;
  clanVisibility = clan.clan_visibility;
}

void ResetClanInfos() {
  // The description and the country are handed back their present values, which is how they
  // outlast the reset. Members not named here take the defaults of Clan.
  SetClanInfos({.color = {255, 255, 255},
                .maxplayer_count = 30,
                .clan_description = clanDescription,
                .clan_location = clanCountry});
  clanRank = -1;
}

std::string Info(std::string_view key) {
  // Find points into this local copy, so the copy must live until the text has been taken out.
  const auto infos = infosFromServer.Get();
  const std::string* value = infos.Find(key);
  return value ? *value : "";
}

bool PopupOfferSystemIsOpen() { return Info("PopupOfferSystemIsOpen") == "1"; }

std::vector<std::string> PopupOfferSystemPackets() {
  return ListInfo<std::string>("PopupOfferSystemPackets");
}

std::vector<int> onlineClosedMissions() { return ListInfo<int>("online_missions_list"); }

}  // namespace Korvan::ExternalDatabase
