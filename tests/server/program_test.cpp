#include <fmt/core.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <csignal>
#include <random>

#include "services/settings/files.h"
#include "support/client_wait.h"
#include "support/free_port.h"
#include "support/server_process.h"
#include "support/world_test.h"

namespace Korvan::Server {
namespace {

using testing::HasSubstr;

// Returns once it is verified.
struct Guest : SocketIo::Client {
  explicit Guest(const std::string& address) : Client("ws://" + address + "/socket.io/") {
    On("TEST", [this](const Json::List& got) { greeting = got.at(0); });
    DispatchUntil(*this, [&] { return !greeting.IsNull(); });
    Ask(*this, "VERIFICATION", AnswerTo(greeting));
  }

  Json greeting;
};

struct ProgramTest : testing::Test {
  std::string ServerLog() const {
    return Files::Read(home.Path() + "/server/korvan-server.log").value_or("");
  }
  // What it says on standard error.
  std::string Terminal() const { return Files::Read(home.Path() + "/log").value_or(""); }
  std::string StorePath() const { return home.Path() + "/server/korvan.sqlite"; }

  TemporaryFolder home;
};

// Of several pages, and different all over from the one before.
std::string SaveData(std::int64_t number) {
  return Json(
             Json::Map{{"Xp", number}, {"filler", std::string(20'000, static_cast<char>('a' + number % 26))}})
      .Dump();
}

TEST_F(ProgramTest, KillsLoseNoAcknowledgedWrite) {
  // A sanitized server is slow to start, and more rounds reach no more of its code.
  constexpr int kKills = __has_feature(address_sanitizer) ? 20 : 200;
  std::mt19937 random(1);
  const auto sleepUpTo = [&](int microseconds) { usleep(random() % microseconds); };
  std::int64_t sent = 0, acknowledged = 0;
  int killsAmidWrites = 0;

  for (int kills = 0;; ++kills) {
    Process server(ServerSetup(home.Path(), {"--speed", "1000"}));
    // Some don't live to listen: they die while making or recovering their files.
    if (kills < 5 || kills % 10 == 9) {
      sleepUpTo(20'000);
      continue;
    }

    Guest guest(ReadyAddress(server));
    const Json stored = Ask(guest, "GET_USER", {{"google_play_id", "p"}});
    if (acknowledged > 0) {
      const std::int64_t number = stored["save_number"].AsInt();
      ASSERT_GE(number, acknowledged) << "after kill " << kills;
      ASSERT_TRUE(stored["game_data"] == SaveData(number)) << "after kill " << kills;
      ASSERT_EQ(Ask(guest, "WIN_LEVEL_EXP", {{"xp", 0}})["xp"].AsInt(), number) << "half a write was kept";
    }
    if (kills == kKills) break;

    const std::int64_t first = sent + 1;
    for (int i = 0; i < 30; ++i) {
      const Json::Map upload = {
          {"google_play_id", "p"}, {"save_number", ++sent}, {"game_data", SaveData(sent)}};
      guest.Emit("SET_USER", {upload},
                 [&](const Json::List& got) { acknowledged = got.at(0)["save_number"].AsInt(); });
    }
    DispatchUntil(guest, [&] { return acknowledged >= first; });
    sleepUpTo(3000);
    server.Kill();
    DispatchUntil(guest, [&] { return !guest.IsOpen(); });
    killsAmidWrites += acknowledged < sent;
  }
  std::cout << killsAmidWrites << " kills came amid writes; " << sent << " were sent\n";
  EXPECT_EQ(Store(StorePath()).Column("PRAGMA integrity_check").at(0).AsString(), "ok");
}

// Opens links that each send the same messages.
struct Vandal : SocketIo::LinkHandler {
  void Opened(SocketIo::Link& link) override {
    ++opened;
    for (const std::string& message : messages) link.Send(message);
  }
  void Received(SocketIo::Link&, std::string_view) override {}
  void Closed(SocketIo::Link&, std::string_view) override { ++closed; }

  void Attack(const std::string& address, int links, int untilClosed) {
    for (int i = 0; i < links; ++i)
      sockets.Connect(Address::Parse(address), "/socket.io/", Process::kPatienceSeconds);
    while (closed < untilClosed) sockets.RunFor(0.005);
  }

  std::vector<std::string> messages;
  int opened = 0, closed = 0;
  SocketIo::WebSockets sockets{*this};
};

TEST_F(ProgramTest, HostileConnectionsAreDroppedWithALogLineAndPlayersAreServedOn) {
  Process server(ServerSetup(home.Path()));
  const std::string address = ReadyAddress(server);
  Guest guest(address);

  const std::pair<std::string, const char*> cases[] = {
      {"hello", "unknown type"},
      {"40", "out of place"},
      {"42[\"A\"," + std::string(10'000, '['), "too deep"},
      {"42[\"A\"," + std::string(500'000, '['), "too many values"},
      {std::string(2 * SocketIo::kMaxMessageBytes, '4'), "limit"},
      {"42[\"\xff\"]", "not valid utf8"},
  };
  for (const auto& [message, complaint] : cases) {
    Vandal vandal;
    vandal.messages = {"40", message};
    vandal.Attack(address, 1, 1);
    DispatchUntil(guest, [&] { return ServerLog().find(complaint) != std::string::npos; });
  }

  Vandal crowd;
  crowd.Attack(address, 80, 17);
  EXPECT_LE(crowd.opened, 63);
  EXPECT_THAT(ServerLog(), HasSubstr("too many connections"));
  EXPECT_EQ(Ask(guest, "CHECK_CONNECTION")["status"].AsInt(), 1);

  server.Signal(SIGTERM);
  EXPECT_EQ(server.Wait(), 0);
  EXPECT_EQ(Terminal(), "") << "a hostile client must not fill the terminal";
}

TEST_F(ProgramTest, TakesOrdersSendsItsInfosAndEndsWhenThePlayersHaveLeft) {
  Process server(ServerSetup(home.Path(), {"--console", "--exit-when-idle"}));
  Guest guest(ReadyAddress(server));
  server.WriteLine("date 2031-05-05");
  EXPECT_THAT(server.ReadLine().value(), HasSubstr(R"("ok":true)"));
  EXPECT_THAT(Ask(guest, "GET_SERVER_TIME")["time"].AsString(), HasSubstr("2031-05-05"));
  EXPECT_EQ(Json::Parse(Ask(guest, "GET_INFOS")["infos"]["daily_rewards"].AsString()).AsList().size(), 30U);
  guest.Close();
  EXPECT_EQ(server.Wait(), 0);
}

TEST_F(ProgramTest, SaysWhyItCannotStartAndLeavesADamagedStoreAlone) {
  EXPECT_EQ(Process(ServerSetup(home.Path(), {"--infos", home.Write("infos.json", "[]")})).Wait(), 1);
  EXPECT_THAT(ServerLog(), HasSubstr("infos.json: "));

  EXPECT_EQ(Process(ServerSetup(home.Path(), {"--host", "192.0.2.1"})).Wait(), 1);
  EXPECT_THAT(ServerLog(), HasSubstr("can't listen on 192.0.2.1"));
  EXPECT_THAT(Terminal(), HasSubstr("korvan-server: can't listen on 192.0.2.1"));

  const std::string damaged(5000, 'x');
  Files::Replace(StorePath(), damaged);
  EXPECT_EQ(Process(ServerSetup(home.Path())).Wait(), 1);
  EXPECT_THAT(ServerLog(), HasSubstr("korvan.sqlite: file is not a database"));
  EXPECT_EQ(Files::Read(StorePath()), damaged);
}

// Where another program holds a port, each way to choose another is named.
TEST_F(ProgramTest, NamesAPortThatAnotherProgramHolds) {
  const FreePort port;
  const struct {
    const char* option;
    int socketType;
    const char* says;
  } cases[] = {
      {"--port", SOCK_STREAM,
       "can't listen on 127.0.0.1:{}: Address already in use. To listen elsewhere, set "
       "--port, KORVAN_SERVER or \"server\" in settings.json"},
      {"--relay-port", SOCK_DGRAM,
       "can't listen on 127.0.0.1:{} for UDP: Address already in use. To listen "
       "elsewhere, set --relay-port, KORVAN_RELAY or \"relay\" in settings.json"},
  };
  for (const auto& [option, socketType, says] : cases) {
    const int holder = socket(AF_INET, socketType | SOCK_CLOEXEC, 0);
    const sockaddr_in address{AF_INET, htons(port.Number()), {htonl(INADDR_LOOPBACK)}};
    ASSERT_EQ(bind(holder, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    Process::Setup setup = ServerSetup(home.Path());
    const auto given = std::ranges::find(setup.arguments, option);
    *std::next(given) = std::to_string(port.Number());

    EXPECT_EQ(Process(setup).Wait(), 1) << option;
    EXPECT_THAT(Terminal(), HasSubstr(fmt::format(fmt::runtime(says), port.Number())));
    close(holder);
  }
}

TEST_F(ProgramTest, ShowsItsWholeLogOnlyWhenVerbose) {
  for (const bool verbose : {false, true}) {
    Process server(ServerSetup(home.Path(),
                               verbose ? std::vector<std::string>{"--verbose"} : std::vector<std::string>{}));
    ReadyAddress(server);
    server.Signal(SIGTERM);
    EXPECT_EQ(server.Wait(), 0);
    EXPECT_EQ(Terminal().find("The room relay listens") != std::string::npos, verbose);
  }
  EXPECT_THAT(ServerLog(), HasSubstr("The room relay listens"));
}

}  // namespace
}  // namespace Korvan::Server
