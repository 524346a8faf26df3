#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <thread>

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

}  // namespace
}  // namespace Korvan::Bench
