// The record of a reply or push, read as every kind and then merged as a load's.
//
// Links: game_backend
// Covers: engine/core/json.cpp engine/core/codecs.cpp engine/core/date_time.cpp game/backend/merge.cpp
// Covers: game/backend/data/database.cpp game/backend/requests/frame.cpp

#include "engine/core/fault.h"
#include "fuzzer.h"
#include "game/backend/data/database.h"
#include "game/backend/merge.h"
#include "game/backend/requests/clans.h"
#include "game/backend/requests/friends.h"
#include "game/backend/requests/leaderboards.h"
#include "game/backend/requests/rewards.h"
#include "game/backend/requests/rooms.h"
#include "game/backend/session/socket_component.h"
#include "services/device/preferences.h"

namespace Korvan::Fuzz {
namespace {

// Reads the same record as each of the types in turn and drops the results. Nothing is caught
// here, so an exception that gets out of ReadRecord is a finding.
template <class... Reply>
void ReadAs(const Json::List& arguments) {
  (API::ReadRecord(arguments, [](const Json& record) { FromJson<Reply>(record); }), ...);
}

// Never enabled, so whatever the merge sends is rejected.
void AddClosedSocket() {
  // The socket stays from one input to the next, so it is made only once.
  if (API::Socket()) return;
  Object::Create("Socket")->Add<SocketComponent>([](SocketComponent& socket) { socket.SetEnabled(false); });
  API::GetManager();
}

}  // namespace

// The first seed is a full load and the others are smaller replies: a ban, an unknown user, a clan
// with a room, and friends with matches.
std::vector<std::string> Seeds() {
  // Holds values at the edge of what fits: the largest 32-bit integer, the last day of the year
  // 9999, and a null among the friends.
  Json load = Json::Parse(R"({"status": 1, "save_number": 60, "username": "a", "ban_type": 1, "clan_id": "c",
      "time": "2030-01-25T12:00:00.5+02:00", "ban_end_date": "9999-12-31", "win_count": 2147483647, "lose_count": 1,
      "infos": {"daily_rewards": "[{}]"}, "gift": {"ranking": 1}, "friend_infos": [null, {"Xp": 1}],
      "update_reward_redeemed_versions": ["1"]})");
  // The game data is set as a text that itself holds JSON, so it is parsed a second time. Its 1e30
  // is beyond any 64-bit integer, and its gold is negative.
  load.Set("game_data", R"({"Gold": -5, "Cash": 2147483647, "LocalKayitVersiyon": 60, "LastDay": "2030-01-01",
      "CharacterInfos": {"characterRuntimeInfo": {"a": {"characterRuntimeEXP": 1e30}}}})");
  return {
      load.Dump(),
      R"({"status": 0, "code": 2, "description": "banned"})",
      R"({"description": "no_user", "idnumber": "7", "xp": 1, "amount": 2})",
      R"({"clan": {"color": [1.5], "players_cache": [{"rank": 1}]}, "room": {"players": [{"isMaster": true}]}})",
      R"({"onlineFriends": {"1": {"state": 2, "room_info": {}}}, "last_10_matches": [{"players": {"1": {}}}]})",
  };
}

void Run(std::string_view input) {
  AddClosedSocket();
  // Each input starts from an empty store, so a finding can be repeated from its input alone.
  Preferences::Clear();
  // The whole input is a single text argument, which ReadRecord has to turn into a record.
  const Json::List arguments{input};
  ReadAs<GetClanInfoResponse, OnlineFriendsSocketResponse, GetLastMatchesResponse, GenericRoomResponse,
         WinLevelExpResponse>(arguments);

  // Only this reading has effects: what it merges changes the stored game data that is checked
  // next.
  API::ReadRecord(arguments,
                  [](const Json& record) { Merge::HandleReply(FromJson<GetDataResponse>(record)); });
  // Loads back what the merge left behind, so a reply that was accepted but stored something
  // unreadable is found too.
  Require(Database::ApplyGameData(Database::GameData()), "no reply leaves a save that can't be loaded");
  // Asked last, so that it also covers faults from loading the data back.
  Require(Faults::Count() == 0, "no reply causes a fault");
}

}  // namespace Korvan::Fuzz
