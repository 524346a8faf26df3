#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"

namespace Korvan {

class Text;
struct Response;

// Fires each game-server request by hand, with fixed test data or the given. Every reply is logged as
// "<EVENT> answered: status <n>" and shown, so that a developer sees that it came; the replies are
// otherwise ignored but where noted.
class Socket_API_TESTER : public Component {
 public:
  static void Describe(Type<Socket_API_TESTER>& type);

  // The room name of the last "FIND_ROOM" reply.
  static inline int roomName = -1;

  void REDISEXPIRE();
  void DeleteSession();
  void TestEmitGetUserData();
  void TestEmitSetUserData();
  void TestEmitGetLederboard();
  void TestEmitGetMyPosition();
  void TestEmitQuizResult(int xp, int pearl);
  void TestEmitGetInfos();
  void TestEmitClaimReward();
  void TestEmitSearchPlayer(const std::string& name);
  void TestEmitFindRoom();
  void TestEmitHeartBeat();
  void TestEmitGetFriends(const std::string& idnumber);
  void TestEmitGetFriendRequests(const std::string& idnumber);
  void TestEmitOnlineFriends();
  void TestEmitGetInviteStats();
  void TestEmitGetServerTime();
  void TestEmitWhoIsThisPerson(const std::string& idnumber);
  void TestEmitCheckConnectivity();
  void TestEmitDatabaseReset();
  void TestEmitHealthPong();
  void TestEmitCreateClan(const std::string& clanName);
  void TestEmitRandomClans();
  void MyClanInvites();
  void ClansLeaderboard();
  // Without a match id, a fresh GUID stands for it.
  void MatchResult(const std::string& oppID, bool iWon, const std::optional<std::string>& matchID);
  void GetLeaugePlayers();
  void GetLastMatches();
  void WinLevelExp(int xp);

  // The forms that a button calls, with the test data of the fields below.
  void QuizResultWithTestData() { TestEmitQuizResult(quizXp, quizPearl); }
  void MatchResultWithTestData();
  void WinLevelExpWithTestData() { WinLevelExp(winXp); }

  // "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx" in lower-case hexadecimal digits, from the game's random source.
  static std::string NewGuid();

 private:
  void Answered(std::string_view event, const Response& reply);
  // Fires an acknowledged request; `then` sees the reply after it is logged.
  template <class Call, class Payload, class Then>
  void Fire(const Call& call, const Payload& payload, Then then);
  template <class Call, class Payload>
  void Fire(const Call& call, const Payload& payload);

  // The creator's name, which "RESET_DATABASE" reports as the one that asked.
  std::string stackTrace = "Socket_API_TESTER";
  Ref<Text> lastReply;
  int quizXp = 10, quizPearl = 5, winXp = 25;
  std::string opponentId = "0";
  bool iWon = true;
  // Empty stands for none.
  std::string matchId;
};

}  // namespace Korvan
