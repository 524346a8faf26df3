/*
 * Runs the client's session against the fixture's `server`: the tests push events such as TEST,
 * answer the client's requests with Reply and count what the client sent. Play and SkipClock move
 * the time, so heartbeats and uploads can be counted over a chosen number of seconds. The session
 * flags and the InRoom hook are static, so the test that sets the hook clears it before it ends.
 * NTP bypasses the scripted server and goes over a real loopback socket that a thread answers.
 */
#include <netinet/in.h>
#include <unistd.h>

#include <array>
#include <thread>

#include "engine/content/index.h"
#include "engine/content/resources.h"
#include "engine/content/scenes.h"
#include "game/backend/data/saved/currencies.h"
#include "game/backend/hooks.h"
#include "game/backend/session/jwt_encoder.h"
#include "game/backend/session/safe_date_time.h"
#include "game/backend/session/socket_manager.h"
#include "services/settings/settings.h"
#include "services/socketio/token.h"
#include "support/backend/backend_test.h"

namespace Korvan {
namespace {

// Answers one query on loopback with this transmit time.
class NtpServer {
 public:
  // Binds before the thread starts, so a query sent after construction waits in the socket even if
  // the thread has not reached recvfrom yet. The address names no port, so bind picks a free one
  // and getsockname reads it back.
  NtpServer(std::uint32_t seconds, std::uint32_t fraction) {
    EXPECT_EQ(bind(udp, Address(), size), 0);
    getsockname(udp, Address(), &size);
    port = ntohs(address.sin_port);
    answering = std::jthread([this, seconds, fraction] {
      std::array<std::uint32_t, 12> packet{};
      // The sender's address overwrites the loopback one, which is how the sendto below reaches
      // the client.
      recvfrom(udp, packet.data(), sizeof packet, 0, Address(), &size);
      EXPECT_EQ(ntohl(packet[0]), 0x1B00'0000);
      // Words 10 and 11 of the 48-byte NTP packet are the transmit timestamp: whole seconds, then
      // a fraction in units of 2^-32 s, both in network order.
      packet[10] = htonl(seconds);
      packet[11] = htonl(fraction);
      sendto(udp, packet.data(), sizeof packet, 0, Address(), size);
      close(udp);
    });
  }

  std::uint16_t port = 0;

 private:
  sockaddr* Address() { return reinterpret_cast<sockaddr*>(&address); }

  int udp = socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_addr{htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  // Declared last, so it is destroyed first and joins while the socket's fields still exist. The
  // join waits until one query has come, so a test must send one before the server leaves scope.
  std::jthread answering;
};

class SessionTest : public BackendTest {
 protected:
  void Greet(std::string_view event, const std::string& token) {
    server->Push(event, Json(Json::Map{{"jwt", token}}).Dump());
  }

  const std::string token = JWTEncoder::Encode(Json::Map{{"nonce", "n"}});
};

TEST_F(SessionTest, AnswersTheGreetingWithOneMoreEntry) {
  Greet("TEST", token);
  EXPECT_EQ(JWTEncoder::Decode(server->Last("VERIFICATION")["encrypted"].AsString()),
            R"({"nonce":"n","answer":42})");
  server->Reply("VERIFICATION", R"({"status": 0})");
  EXPECT_FALSE(KVSocketManager::Verified);

  Greet("TEST", token);
  server->Reply("VERIFICATION", R"({"status": 1})");
  EXPECT_TRUE(KVSocketManager::Verified);
}

TEST_F(SessionTest, LeavesABadTokenUnanswered) {
  for (const std::string& bad :
       {std::string(), Token::Sign(Json::Map{}, "another key"), JWTEncoder::Encode(Json::List{}),
        JWTEncoder::Encode(Json::Map{{"answer", 1}})}) {
    const int before = Logged("[JWT] ");
    Greet("TEST", bad);
    EXPECT_GT(Logged("[JWT] "), before);
  }
  EXPECT_EQ(server->Count("VERIFICATION"), 0);
}

TEST_F(SessionTest, InSessionOnlyARenewalIsAnsweredUntilTheConnectionDrops) {
  BeginSession();
  Greet("TEST", token);
  EXPECT_EQ(server->Count("VERIFICATION"), 0);
  // During a session TEST is ignored, while this event still gets a VERIFICATION. After the drop
  // both flags are down, and TEST works again.
  Greet("VERIFYNEWTOKEN", token);
  EXPECT_EQ(server->Count("VERIFICATION"), 1);

  server->Drop();
  EXPECT_FALSE(KVSocketManager::Verified || KVSocketManager::AlreadyConnected);
  server->OnConnectButton();
  Greet("TEST", token);
  EXPECT_EQ(server->Count("VERIFICATION"), 2);
}

TEST_F(SessionTest, OutsideTheMenuBeatsEveryTenSecondsAndUploadsEveryFiveMinutes) {
  BeginSession();
  // Beats at 10, 20 and so on to 290 s make 29. Stopping at 299 stays short of the 30th beat and
  // of the upload at 300, which the next two seconds reach.
  Play(299);
  EXPECT_EQ(server->Count("REDIS_EXPIRE"), 29);
  EXPECT_EQ(server->Last("REDIS_EXPIRE")["time"], Json(30));
  EXPECT_EQ(server->Count("SET_USER"), 0);
  Play(2);
  EXPECT_EQ(server->Count("SET_USER"), 1);
}

TEST_F(SessionTest, InTheMenuBeatsEveryFiveSecondsAndTakesTheServersTime) {
  const TemporaryFolder content;
  content.Write("scenes/MENU.yaml", "[{name: Empty}]");
  // The real menu needs every module.
  Index::All().erase("scenes/MENU");
  Resources::Mount(content.Path());
  Scenes::LoadNow("MENU");
  BeginSession();
  // Beats at 5, 10, 15 and 20 s make 4.
  Play(21);
  EXPECT_EQ(server->Count("REDIS_EXPIRE"), 4);
  EXPECT_EQ(server->Last("REDIS_EXPIRE")["time"], Json(10));

  server->Reply("REDIS_EXPIRE", R"({"status": 1, "time": "2040-01-01T00:00:00Z"})");
  EXPECT_EQ(SafeDateTime::UtcNow(), DateTime::From({2040}));
  EXPECT_EQ(server->Count("SET_USER"), 0);
  // Just 21 s have been played, so this upload comes from the reply's code 1, not from the
  // five-minute timer.
  server->Reply("REDIS_EXPIRE", R"({"status": 1, "code": 1})");
  EXPECT_EQ(server->Count("SET_USER"), 1);
}

TEST_F(SessionTest, WithoutASessionOnlyAPlayerInARoomAsksForOne) {
  // Verified without AlreadyConnected is the state between the handshake and a session. Outside a
  // room it is logged, and neither a save nor a heartbeat is requested.
  KVSocketManager::Verified = true;
  Play(9);
  EXPECT_EQ(Logged("alreadyConnected: Falseverified: True"), 2);
  EXPECT_EQ(server->Count("GET_USER") + server->Count("REDIS_EXPIRE"), 0);

  BackendHooks::InRoom.Connect([] { return true; });
  Play(4);
  server->Reply("GET_USER", R"({"status": 1, "save_number": 9, "game_data": "{\"Gold\": 1}"})");
  EXPECT_TRUE(KVSocketManager::AlreadyConnected);
  // The reply's game_data says 1, so it opens the session without its gold being taken over.
  EXPECT_EQ(Database::Gold, 25);
  BackendHooks::InRoom.Connect({});
}

TEST_F(SessionTest, TheServersTimeIsRefreshedWhenTheDevicesClockMovesEitherWay) {
  SafeDateTime::UtcNow();
  server->Reply("GET_SERVER_TIME", R"({"status": 1, "time": "2040-01-01T00:00:00Z"})");
  // At 2 s ahead there has been one request in total. The loop then moves the device to 4 s ahead
  // and back to 0, which adds two requests. Neither is answered, and the time still reads 2040.
  SkipClock(2);
  EXPECT_EQ(SafeDateTime::UtcNow(), DateTime::From({2040}));
  EXPECT_EQ(server->Count("GET_SERVER_TIME"), 1);

  for (const double jump : {2, -4}) {
    SkipClock(jump);
    EXPECT_EQ(SafeDateTime::UtcNow(), DateTime::From({2040}));
  }
  EXPECT_EQ(server->Count("GET_SERVER_TIME"), 3);
}

TEST_F(SessionTest, NtpStandsInForAServerThatHasNoTime) {
  // NTP counts seconds from 1900, and the fraction 0x8000'0000 is half of 2^32, so the packet
  // below means 2.5 s.
  const DateTime fromNtp = DateTime::From({1900}) + TimeSpan::FromSeconds(2.5);
  {
    const NtpServer ntp(2, 0x8000'0000);
    Settings::Current().ntp = {"127.0.0.1", ntp.port};
    SafeDateTime::UpdateTime();
    server->Reply("GET_SERVER_TIME", R"({"status": 0})");
  }
  EXPECT_TRUE(SafeDateTime::Success);
  EXPECT_EQ(SafeDateTime::UtcNow(), fromNtp);

  // Nothing is expected to answer on port 1. The failed update clears Success but keeps the last
  // time obtained.
  Settings::Current().ntp.port = 1;
  SafeDateTime::UpdateTime();
  server->Reply("GET_SERVER_TIME", R"({"status": 0})");
  EXPECT_EQ(Logged("Could not get NTP time"), 1);
  EXPECT_FALSE(SafeDateTime::Success);
  EXPECT_EQ(SafeDateTime::UtcNow(), fromNtp);
}

}  // namespace
}  // namespace Korvan
