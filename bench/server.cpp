#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "server/store.h"
#include "support/client_wait.h"
#include "support/server_process.h"
#include "support/world_test.h"

namespace Korvan::Bench {
namespace {

using SocketIo::Packet;

constexpr std::int64_t kVerification = 0, kSave = 1;

// A save of some 390 KB, as many small values.
std::string LargeSave() {
  Json::Map save;
  for (int i = 0; save.size() < 3000; ++i) save[fmt::format("Key{}", i)] = std::string(118, 'a' + i % 26);
  return Json(std::move(save)).Dump();
}

// A client that opens, answers pings and proves the key; what it does once verified, and with the replies to
// its own requests, is its subclass's.
class VerifyingClient : public SocketIo::LinkHandler {
 public:
  void Received(SocketIo::Link& link, std::string_view message) final {
    const Packet packet = Packet::Decode(message);
    if (packet.type == Packet::Type::Open) {
      link.Send("40");
    } else if (packet.type == Packet::Type::Ping) {
      link.Send(Packet{.type = Packet::Type::Pong}.Encode());
    } else if (packet.name == "TEST") {
      link.Send(Packet::Event("VERIFICATION", {AnswerTo(packet.arguments.at(0))}, kVerification).Encode());
    } else if (packet.type == Packet::Type::Ack && packet.id == kVerification) {
      Verified(link);
    } else if (packet.type == Packet::Type::Ack) {
      Acknowledged(link, packet);
    }
  }

 protected:
  virtual void Verified(SocketIo::Link& link) = 0;
  virtual void Acknowledged(SocketIo::Link& link, const Packet& packet) = 0;
};

// Connections from several addresses that prove the key, then save as fast as the server reads them, each
// with one save on the way. One that is dropped, as when its answer to a ping waits too long behind its own
// saves, comes back. They run on a thread of their own.
class SaveFlood final : public VerifyingClient {
 public:
  SaveFlood(std::string server, int connections, int addresses)
      : server(std::move(server)), addresses(addresses), save(LargeSave()) {
    for (int i = 0; i < connections; ++i) {
      idle.push_back(fmt::format("flood-{}", i));
      Dial();
    }
    thread = std::jthread([this](const std::stop_token& stop) {
      while (!stop.stop_requested()) sockets.RunFor(0.02);
    });
  }
  ~SaveFlood() override {
    thread.request_stop();
    thread.join();
  }

  std::size_t SaveBytes() const { return save.size(); }

  std::atomic<int> verified = 0, saved = 0, dropped = 0;

 private:
  void Dial() {
    sockets.Connect(Address::Parse(server), "/socket.io/", Process::kPatienceSeconds, "",
                    fmt::format("127.0.1.{}", 1 + dials++ % addresses));
  }

  void Opened(SocketIo::Link& link) override {
    names[&link] = idle.back();
    idle.pop_back();
  }

  void Verified(SocketIo::Link& link) override {
    ++verified;
    Save(link);
  }

  void Acknowledged(SocketIo::Link& link, const Packet& packet) override {
    if (packet.id != kSave) return;
    ++saved;
    Save(link);
  }

  void Closed(SocketIo::Link& link, std::string_view) override {
    if (const auto found = names.find(&link); found != names.end()) {
      idle.push_back(found->second);
      names.erase(found);
    }
    ++dropped;
    Dial();
  }

  void Save(SocketIo::Link& link) {
    const Json::Map upload = {{"google_play_id", names.at(&link)}, {"save_number", 1}, {"game_data", save}};
    link.Send(Packet::Event("SET_USER", {upload}, kSave).Encode());
  }

  const std::string server;
  const int addresses;
  const std::string save;
  int dials = 0;
  std::vector<std::string> idle;
  std::map<SocketIo::Link*, std::string> names;
  SocketIo::WebSockets sockets{*this};
  std::jthread thread;
};

// Players on addresses of their own who save now and then, and time each reply. They run on the caller's
// thread.
class QuietPlayers final : public VerifyingClient {
 public:
  QuietPlayers(const std::string& server, int count) {
    for (int i = 0; i < count; ++i)
      sockets.Connect(Address::Parse(server), "/socket.io/", Process::kPatienceSeconds, "",
                      fmt::format("127.0.2.{}", 1 + i));
  }

  void Run() { sockets.RunFor(0.0005); }
  bool AreReady(std::size_t count) const { return ready.size() == count; }
  // The next of them saves.
  void Save() {
    const std::size_t next = saves++ % ready.size();
    sentAt[ready[next]] = SocketIo::SteadySeconds();
    const Json::Map upload = {
        {"google_play_id", fmt::format("quiet-{}", next)}, {"save_number", saves}, {"game_data", kGameData}};
    ready[next]->Send(Packet::Event("SET_USER", {upload}, kSave).Encode());
  }

  std::vector<double> seconds;
  int dropped = 0;

 private:
  void Opened(SocketIo::Link&) override {}
  void Verified(SocketIo::Link& link) override { ready.push_back(&link); }
  void Acknowledged(SocketIo::Link& link, const Packet& packet) override {
    if (packet.id == kSave) seconds.push_back(SocketIo::SteadySeconds() - sentAt.at(&link));
  }
  void Closed(SocketIo::Link& link, std::string_view) override {
    std::erase(ready, &link);
    ++dropped;
  }

  // About the size of a fresh game's.
  inline static const std::string kGameData = Json(Json::Map{{"filler", std::string(10'000, 'q')}}).Dump();

  std::vector<SocketIo::Link*> ready;
  std::map<SocketIo::Link*, double> sentAt;
  int saves = 0;
  SocketIo::WebSockets sockets{*this};
};

double Percentile(std::vector<double> values, double fraction) {
  std::ranges::sort(values);
  return values[std::min(values.size() - 1,
                         static_cast<std::size_t>(fraction * static_cast<double>(values.size())))];
}

// 400 connections flood the server with saves of 390 KB; ten quiet players each save 10 KB every three
// seconds, one every 0.3 s in all, and the reply's time is measured. The flood is let reach its steady state
// first.
void QuietSaveAmidAFlood(benchmark::State& state) {
  constexpr int kFlooders = 400, kAddresses = 40, kQuietPlayers = 10;
  constexpr double kSecondsBetweenSaves = 0.3, kSecondsMeasured = 60;
  TemporaryFolder home;
  Process server(ServerSetup(home.Path()));
  const std::string address = ReadyAddress(server);

  for (auto _ : state) {
    SaveFlood flood(address, kFlooders, kAddresses);
    QuietPlayers quiet(address, kQuietPlayers);
    const auto dispatch = [&] { quiet.Run(); };
    const double patience = SocketIo::SteadySeconds() + Process::kPatienceSeconds;
    while (flood.verified < kFlooders || flood.saved < 2 * kFlooders || !quiet.AreReady(kQuietPlayers)) {
      if (SocketIo::SteadySeconds() > patience) return state.SkipWithError("the flood never got going");
      dispatch();
    }

    std::vector<double>& seconds = quiet.seconds;
    const int floodBefore = flood.saved, droppedBefore = flood.dropped;
    const double start = SocketIo::SteadySeconds();
    std::size_t sent = 0;
    for (; SocketIo::SteadySeconds() < start + kSecondsMeasured; ++sent) {
      while (SocketIo::SteadySeconds() < start + static_cast<double>(sent) * kSecondsBetweenSaves) dispatch();
      quiet.Save();
    }
    const double elapsed = SocketIo::SteadySeconds() - start;
    while (seconds.size() < sent && quiet.dropped == 0) dispatch();
    if (quiet.dropped > 0) return state.SkipWithError("the server dropped a quiet player");

    state.counters["quiet_p50_ms"] = Percentile(seconds, 0.5) * 1000;
    state.counters["quiet_p90_ms"] = Percentile(seconds, 0.9) * 1000;
    state.counters["quiet_p99_ms"] = Percentile(seconds, 0.99) * 1000;
    state.counters["quiet_max_ms"] = *std::ranges::max_element(seconds) * 1000;
    state.counters["quiet_saves"] = static_cast<double>(seconds.size());
    state.counters["flood_saves_a_second"] = (flood.saved - floodBefore) / elapsed;
    state.counters["flood_save_kb"] = static_cast<double>(flood.SaveBytes()) / 1000;
    state.counters["flood_dropped"] = flood.dropped - droppedBefore;
  }
}
BENCHMARK(QuietSaveAmidAFlood)->Iterations(1)->Unit(benchmark::kSecond);

// The players of a store made beforehand, each with friends on either side of it and some requests waiting.
std::string FriendlyStore(const std::string& home, int players, int friendsOnEachSide) {
  const std::string path = home + "/server/korvan.sqlite";
  std::filesystem::create_directories(home + "/server");
  Server::Store store(path);
  store.Atomically([&] {
    for (int i = 0; i < players; ++i) {
      store.Change(
          "INSERT INTO players (idnumber, user_id, platform_digest, username, name_key) "
          "VALUES (?1, ?1, sha256(?2), ?2, ?2)",
          {fmt::format("{}", 100'000 + i), fmt::format("friendly-{}", i)});
    }
    for (int i = 0; i < players; ++i) {
      const auto id = [&](int offset) {
        return fmt::format("{}", 100'000 + (i + offset + players) % players);
      };
      for (int k = 1; k <= friendsOnEachSide; ++k)
        store.Change("INSERT INTO friends VALUES (?1, ?2), (?2, ?1)", {id(0), id(k)});
      store.Change("INSERT INTO friend_requests (sender, receiver) VALUES (?, ?)",
                   {id(friendsOnEachSide + 1), id(0)});
    }
    return 0;
  });
  return path;
}

// Players who each beat presence and poll their friends every five seconds, spread evenly over those five,
// as the friends screen does: "ONLINE_FRIENDS" at every poll and "GET_FRIENDS" at every fourth. Each reply is
// timed. They run on the caller's thread.
class FriendlyPlayers final : public VerifyingClient {
 public:
  static constexpr double kBeatSeconds = 5;

  FriendlyPlayers(const std::string& server, int count) : count(count) {
    for (int i = 0; i < count; ++i) {
      sockets.Connect(Address::Parse(server), "/socket.io/", Process::kPatienceSeconds, "",
                      fmt::format("127.0.3.{}", 1 + i % 50));
    }
  }

  void Run() { sockets.RunFor(0.0005); }
  bool AreReady() const { return static_cast<int>(ready.size()) == count; }

  // Sends whatever is due by now, `since` the start of the measurement.
  void Beat(double since) {
    const auto dueAt = [&] {
      return static_cast<double>(next) * kBeatSeconds / static_cast<double>(ready.size());
    };
    for (; dueAt() <= since; ++next) {
      const std::size_t player = next % ready.size();
      const std::size_t round = next / ready.size();
      Send(player, "REDIS_EXPIRE",
           {{"time", 10}, {"player_status", Json::Map{{"state", 0}, {"username", "x"}}}});
      Send(player, "ONLINE_FRIENDS", {});
      if (round % 4 == 3) Send(player, "GET_FRIENDS", {{"idnumber", "0"}});
    }
  }
  bool AllAnswered() const { return sentAt.empty(); }

  std::map<std::string, std::vector<double>, std::less<>> seconds;
  int dropped = 0;

 private:
  void Send(std::size_t player, std::string_view event, Json::Map record) {
    record.Append("google_play_id", names.at(ready[player]));
    sentAt[++lastId] = {SocketIo::SteadySeconds(), std::string(event)};
    ready[player]->Send(Packet::Event(event, {std::move(record)}, lastId).Encode());
  }

  void Opened(SocketIo::Link& link) override { names[&link] = fmt::format("friendly-{}", opened++); }
  void Verified(SocketIo::Link& link) override { ready.push_back(&link); }
  void Acknowledged(SocketIo::Link&, const Packet& packet) override {
    const auto found = sentAt.find(*packet.id);
    if (found == sentAt.end()) return;
    seconds[found->second.second].push_back(SocketIo::SteadySeconds() - found->second.first);
    sentAt.erase(found);
  }
  void Closed(SocketIo::Link& link, std::string_view) override {
    std::erase(ready, &link);
    ++dropped;
  }

  const int count;
  int opened = 0;
  std::size_t next = 0;
  std::int64_t lastId = kVerification;
  std::vector<SocketIo::Link*> ready;
  std::map<SocketIo::Link*, std::string> names;
  std::map<std::int64_t, std::pair<double, std::string>> sentAt;
  SocketIo::WebSockets sockets{*this};
};

// The server's resident memory and its peak, in MB.
std::pair<double, double> MemoryOf(const Process& process) {
  std::ifstream status(fmt::format("/proc/{}/status", process.Id()));
  double resident = 0, peak = 0;
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) resident = std::stod(line.substr(6)) / 1024;
    if (line.starts_with("VmHWM:")) peak = std::stod(line.substr(6)) / 1024;
  }
  return {resident, peak};
}

// 1,000 players, each with twenty friends, beat presence and poll friends every 5 s for a minute, after a
// round to warm up. Every reply is timed.
void FriendsPresence(benchmark::State& state) {
  constexpr int kPlayers = 1000, kFriendsOnEachSide = 10;
  constexpr double kSecondsMeasured = 60;
  TemporaryFolder home;
  FriendlyStore(home.Path(), kPlayers, kFriendsOnEachSide);
  Process server(ServerSetup(home.Path(), {"--seats", "1100"}));
  const std::string address = ReadyAddress(server);

  for (auto _ : state) {
    FriendlyPlayers players(address, kPlayers);
    const double patience = SocketIo::SteadySeconds() + Process::kPatienceSeconds;
    while (!players.AreReady()) {
      if (SocketIo::SteadySeconds() > patience || players.dropped > 0)
        return state.SkipWithError("the players never all came in");
      players.Run();
    }
    const double start = SocketIo::SteadySeconds();
    bool warm = false;
    for (double now = 0; now < FriendlyPlayers::kBeatSeconds + kSecondsMeasured;
         now = SocketIo::SteadySeconds() - start) {
      if (!warm && now >= FriendlyPlayers::kBeatSeconds) {
        players.seconds.clear();
        warm = true;
      }
      players.Beat(now);
      players.Run();
    }
    while (!players.AllAnswered() && players.dropped == 0) players.Run();
    if (players.dropped > 0) return state.SkipWithError("the server dropped a player");

    std::vector<double> all;
    for (const auto& [event, times] : players.seconds) {
      all.insert(all.end(), times.begin(), times.end());
      state.counters[fmt::format("{}_p99_ms", event)] = Percentile(times, 0.99) * 1000;
    }
    state.counters["p50_ms"] = Percentile(all, 0.5) * 1000;
    state.counters["p99_ms"] = Percentile(all, 0.99) * 1000;
    state.counters["max_ms"] = *std::ranges::max_element(all) * 1000;
    state.counters["replies"] = static_cast<double>(all.size());
    const auto [resident, peak] = MemoryOf(server);
    state.counters["server_rss_mb"] = resident;
    state.counters["server_peak_rss_mb"] = peak;
  }
}
BENCHMARK(FriendsPresence)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Korvan::Bench
