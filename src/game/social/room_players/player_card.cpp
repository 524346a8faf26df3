/*
 * Reads what a room member publishes about himself and sends friend requests. The readers take
 * their values from the player's room properties, and a card goes through the JSON parser and then
 * ParseXp. Two levels of absence are kept apart: no facts at all means an unreadable card, while
 * facts without xp mean only that the number was missing or malformed.
 */
#include "game/social/room_players/player_card.h"

#include <algorithm>
#include <charconv>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "game/backend/data/external_database.h"
#include "game/backend/data/saved/progress.h"
#include "game/backend/data/saved/standing.h"
#include "game/backend/requests/friends.h"
#include "game/social/friends/player_search.h"
#include "services/rooms/rooms.h"

namespace Korvan {
namespace {

// Accepts the text only if all of it is one int: "120" gives 120, while "", "120x" and a number
// too large for int give nothing.
std::optional<int> ParseXp(const std::string& xp) {
  int value = 0;
  const auto [end, error] = std::from_chars(xp.data(), xp.data() + xp.size(), value);
  if (error != std::errc() || end != xp.data() + xp.size()) return {};
  return value;
}

}  // namespace

// Rooms without cards still publish the experience by itself.
std::optional<PlayerCardFacts> ReadPlayerCard(const Rooms::Player& player) {
  if (!player.properties.Contains("data"))
    return PlayerCardFacts{.xp = ParseXp(player.properties.Get<std::string>("xp"))};
  const std::string text = player.properties.Get<std::string>("data");
  try {
    const Json card = Json::Parse(text);
    PlayerCardFacts facts{.icon = card["icon"].IsString() ? card["icon"].AsString() : ""};
    // An xp that is not a string is left empty, and the icon is still returned.
    if (card["xp"].IsString()) facts.xp = ParseXp(card["xp"].AsString());
    return facts;
  } catch (const std::exception& error) {
    Log::Error("The card of {} is unreadable: {}", player.nickName, error.what());
    return {};
  }
}

std::string IdNumberOf(const Rooms::Player& player) { return player.properties.Get<std::string>("idnumber"); }

bool IsLocal(const Rooms::Player& player) { return player.nickName == Rooms::LocalPlayer().nickName; }

bool IsFriend(const std::string& name) { return std::ranges::count(ExternalDatabase::KVFriends(), name) > 0; }

void SendFriendRequest(const std::string& name, const std::string& idnumber) {
  // The name is noted in the list shared with SearchAddPlayer before the request leaves.
  SearchAddPlayer::sendeds.push_back(name);
  API::SendFriendRequest({.username = name,
                          .idnumber = idnumber,
                          .icon = Database::CurrentIcon,
                          .Xp = Database::Xp,
                          .issub = Database::Subscription});
}

}  // namespace Korvan
