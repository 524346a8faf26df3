#include <arpa/inet.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <random>
#include <thread>

#include "services/settings/files.h"
#include "support/client_wait.h"
#include "support/free_port.h"
#include "support/server_process.h"
#include "support/world_test.h"

namespace Korvan::Server {
namespace {

using testing::Each;
using testing::ElementsAre;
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

// Opens links that each send the same messages, and proves the key on them if it is told to.
struct Vandal : SocketIo::LinkHandler {
  void Opened(SocketIo::Link& link) override {
    ++opened;
    for (const std::string& message : messages) link.Send(message);
  }
  void Received(SocketIo::Link& link, std::string_view message) override {
    const SocketIo::Packet packet = SocketIo::Packet::Decode(message);
    if (packet.name == "TEST" && verifies)
      link.Send(SocketIo::Packet::Event("VERIFICATION", {AnswerTo(packet.arguments.at(0))}, 1).Encode());
    if (packet.type == SocketIo::Packet::Type::Ack) ++verified;
  }
  void Closed(SocketIo::Link&, std::string_view fault) override { faults.emplace_back(fault); }

  void Attack(const std::string& address, int links, const std::function<bool()>& until) {
    for (int i = 0; i < links; ++i)
      sockets.Connect(Address::Parse(address), "/socket.io/", Process::kPatienceSeconds);
    while (!until()) sockets.RunFor(0.005);
  }
  void Attack(const std::string& address, int links, std::size_t untilClosed) {
    Attack(address, links, [&] { return faults.size() >= untilClosed; });
  }

  std::vector<std::string> messages;
  bool verifies = false;
  int opened = 0, verified = 0;
  std::vector<std::string> faults;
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

  // Beside the guest, one address has 63 seats: newcomers take those of the oldest that never proved the key.
  Vandal crowd;
  crowd.Attack(address, 63, [&] { return crowd.opened == 63; });
  crowd.Attack(address, 17, 17);
  EXPECT_THAT(crowd.faults, Each(HasSubstr("gave way to a newer connection")));
  crowd.Attack(address, 0, [&] { return crowd.opened == 80; });
  EXPECT_EQ(Ask(guest, "CHECK_CONNECTION")["status"].AsInt(), 1);

  server.Signal(SIGTERM);
  EXPECT_EQ(server.Wait(), 0);
  EXPECT_EQ(Terminal(), "") << "a hostile client must not fill the terminal";
}

TEST_F(ProgramTest, AConnectionThatFindsEverySeatProvenIsToldWhyItIsTurnedAway) {
  Process server(ServerSetup(home.Path()));
  const std::string address = ReadyAddress(server);
  Guest guest(address);

  Vandal players;
  players.messages = {"40"};
  players.verifies = true;
  players.Attack(address, 63, [&] { return players.verified == 63; });
  Vandal latecomer;
  latecomer.Attack(address, 1, 1);
  EXPECT_THAT(latecomer.faults, ElementsAre(HasSubstr("too many connections from one address")));
  EXPECT_THAT(ServerLog(), HasSubstr("too many connections"));
  EXPECT_TRUE(players.faults.empty());
  EXPECT_EQ(Ask(guest, "CHECK_CONNECTION")["status"].AsInt(), 1);

  server.Signal(SIGTERM);
  EXPECT_EQ(server.Wait(), 0);
}

// Connections from one address that begin an upgrade and never finish it, or finish it and never prove the
// key. Each that the server closes is begun again.
class HalfOpen {
 public:
  HalfOpen(Address server, std::string from, int count) : server(std::move(server)), from(std::move(from)) {
    for (int i = 0; i < count; ++i) sockets.push_back({.fd = Open(i % 2 == 0), .events = POLLIN});
  }
  HalfOpen(const HalfOpen&) = delete;
  ~HalfOpen() {
    for (const pollfd& socket : sockets) close(socket.fd);
  }

  // Reads what came, and opens again those that were closed. Returns how many.
  int Renew() {
    int renewed = 0;
    poll(sockets.data(), sockets.size(), 0);
    char ignored[4096];
    for (std::size_t i = 0; i < sockets.size(); ++i) {
      if (sockets[i].revents == 0 || read(sockets[i].fd, ignored, sizeof ignored) > 0) continue;
      close(sockets[i].fd);
      sockets[i].fd = Open(i % 2 == 0);
      ++renewed;
    }
    return renewed;
  }

 private:
  int Open(bool upgrades) const {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET};
    inet_pton(AF_INET, from.c_str(), &address.sin_addr);
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
      throw std::runtime_error("bind");
    address.sin_port = htons(server.port);
    inet_pton(AF_INET, server.host.c_str(), &address.sin_addr);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
      throw std::runtime_error("connect");
    const std::string begun = "GET /socket.io/?EIO=4&transport=websocket HTTP/1.1\r\nHost: korvan\r\n";
    const std::string whole = begun +
                              "Upgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Version: 13\r\n"
                              "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n\r\n";
    const std::string& request = upgrades ? whole : begun;
    if (write(fd, request.data(), request.size()) != static_cast<ssize_t>(request.size()))
      throw std::runtime_error("write");
    return fd;
  }

  Address server;
  std::string from;
  std::vector<pollfd> sockets;
};

TEST_F(ProgramTest, HalfOpenConnectionsFromEightAddressesGiveWayToAPlayerFromANinth) {
  Process server(ServerSetup(home.Path()));
  const std::string address = ReadyAddress(server);
  std::atomic<int> renewed = 0;
  std::jthread attack([&](const std::stop_token& stop) {
    // Loopback takes all of 127/8.
    std::vector<std::unique_ptr<HalfOpen>> crowds;
    for (int host = 2; host <= 9; ++host)
      crowds.push_back(
          std::make_unique<HalfOpen>(Address::Parse(address), fmt::format("127.0.0.{}", host), 64));
    while (!stop.stop_requested()) {
      for (const auto& crowd : crowds) renewed += crowd->Renew();
      usleep(1000);
    }
  });
  const double deadline = SocketIo::SteadySeconds() + Process::kPatienceSeconds;
  while (ServerLog().find("All 512 seats are taken") == std::string::npos) {
    ASSERT_LT(SocketIo::SteadySeconds(), deadline);
    usleep(10'000);
  }

  const double start = SocketIo::SteadySeconds();
  Guest guest(address);
  const Json saved =
      Ask(guest, "SET_USER", {{"google_play_id", "p"}, {"save_number", 1}, {"game_data", "{}"}});
  const double seconds = SocketIo::SteadySeconds() - start;
  EXPECT_EQ(saved["status"].AsInt(), 1);
  EXPECT_LT(seconds, 2);
  std::cout << "The player was served in " << seconds << " s\n";

  // The crowd takes back the seat that it lost, and a proven player keeps his.
  DispatchUntil(guest, [&] { return renewed > 0; });
  EXPECT_EQ(Ask(guest, "CHECK_CONNECTION")["status"].AsInt(), 1);
  attack.request_stop();
}

TEST_F(ProgramTest, TakesOrdersSendsItsInfosAndEndsWhenThePlayersHaveLeft) {
  Process server(ServerSetup(home.Path(), {"--console", "--exit-when-idle"}));
  Guest guest(ReadyAddress(server));
  server.WriteLine("date 2031-05-05");
  EXPECT_THAT(server.ReadLine().value(), HasSubstr(R"("ok":true)"));
  EXPECT_THAT(Ask(guest, "GET_SERVER_TIME")["time"].AsString(), HasSubstr("2031-05-05"));
  EXPECT_EQ(Json::Parse(Ask(guest, "GET_INFOS")["infos"]["daily_rewards"].AsString()).AsList().size(), 30U);
  const Json infos = Ask(guest, "GET_INFOS")["infos"];
  EXPECT_EQ(infos["PopupOfferSystemIsOpen"].AsString(), "1");
  EXPECT_EQ(Json::Parse(infos["PopupOfferSystemPackets"].AsString()).AsList().size(), 4U);
  EXPECT_THAT(infos["CurrentEmail"].AsString(), HasSubstr("@"));
  EXPECT_EQ(infos["FreshDeskLink"].AsString(), "");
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
