/*
 * Declares the replies and calls for the weekly leaderboard, the ranked league and match results.
 * Every call here returns a promise for its own reply type. All but EmitGetLederboard send the
 * player's identity, which is how a call with a bare Request still tells the server whose
 * position, neighbours or matches are meant.
 */
#pragma once

#include "game/backend/requests/frame.h"

// The weekly leaderboard and the ranked league.
namespace Korvan {

struct LeaderBoardItemModel {
  // `puan` is text, so comparing it directly goes by character and puts "90" after "100".
  std::string userid, puan, username, icon;
  bool issub = false;
  KORVAN_FIELDS(userid, puan, username, icon, issub)
};

// Has no ranking, unlike Gift, because LastWeekWinnerModel holds it beside the prize.
struct WeeklyGift {
  std::string type, value;
  KORVAN_FIELDS(type, value)
};

struct LastWeekWinnerModel {
  std::string username, icon;
  int ranking = 0;
  WeeklyGift prize;
  KORVAN_FIELDS(username, icon, ranking, prize)
};

struct GetLeaderboardResponse : Response {
  std::vector<LeaderBoardItemModel> leaderboard;
  std::vector<LastWeekWinnerModel> last_week;
  KORVAN_FIELDS_AFTER(Response, leaderboard, last_week)
};

struct GetMyPositionResponse : Response {
  int pos = 0, points = 0;
  KORVAN_FIELDS_AFTER(Response, pos, points)
};

// The defaults describe a player without a clan: the name "NO CLAN", icon 0 and white.
struct RankLeaugeOtherPlayer {
  std::string idnumber, username, icon, clan_name = "NO CLAN";
  int clan_icon = 0;
  // Red, green and blue from 0 to 255.
  std::vector<float> clan_color = {255, 255, 255};
  int ranked_points = 0, win_count = 0, lose_count = 0;
  KORVAN_FIELDS(idnumber, username, icon, clan_name, clan_icon, clan_color, ranked_points, win_count,
                lose_count)
};

struct GetLeaugePlayersResponse : Response {
  std::vector<RankLeaugeOtherPlayer> players_close_to_me;
  KORVAN_FIELDS_AFTER(Response, players_close_to_me)
};

struct InMatchPlayerData {
  std::string username, icon;
  KORVAN_FIELDS(username, icon)
};

struct LastMatches {
  std::string game_id, winner_id;
  OrderedMap<std::string, InMatchPlayerData> players;
  KORVAN_FIELDS(game_id, winner_id, players)
};

struct GetLastMatchesResponse : Response {
  std::vector<LastMatches> last_10_matches;
  KORVAN_FIELDS_AFTER(Response, last_10_matches)
};

// `opp_idnumber` has a key of its own, so the player's `idnumber` still goes out with the result.
struct MatchResultRequest : Request {
  std::string game_id, opp_idnumber, winner_id;
  KORVAN_FIELDS_AFTER(Request, game_id, opp_idnumber, winner_id)
};

struct MatchResultResponse : Response {
  int ranked_points = 0;
  KORVAN_FIELDS_AFTER(Response, ranked_points)
};

namespace API {

// Nothing is written as null and gets no identity keys.
inline constexpr Call<Nothing, GetLeaderboardResponse> EmitGetLederboard{"LEADERBOARD"};
inline constexpr Call<Request, GetMyPositionResponse> EmitGetMyPosition{"GET_MY_POS"};
inline constexpr Call<Request, GetLeaugePlayersResponse> EmitGetLeaugePlayer{"GET_CLOSE_PLAYERS"};
inline constexpr Call<Request, GetLastMatchesResponse> EmitGetLastMatches{"GET_MY_LAST_10_MATCHES"};
inline constexpr Call<MatchResultRequest, MatchResultResponse> EmitMatchResult{"MATCH_RESULT"};

}  // namespace API
}  // namespace Korvan
