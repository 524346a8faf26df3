/*
 * Measures the relay by itself and whole six-player rooms. The round trip through the relay is set
 * against a bare ENet echo of the same bytes, which shows what the relay adds. For the rooms,
 * Party runs the relay and one player in this process and the other five as child processes, steps
 * its own game at the real frame rate, and counts the bytes of the one player who connects through
 * a proxy. The benchmarks differ in how they fill the room and whom the players aim at.
 */
#include <enet/enet.h>

#include <algorithm>
#include <functional>
#include <list>

#include "app/pacer.h"
#include "bench/harness.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "server/relay/relay_service.h"
#include "services/controller_network/figure_sync.h"
#include "services/zombie/zombie_detection.h"
#include "support/process.h"
#include "support/udp_proxy.h"

namespace Korvan::Bench {
namespace {

using namespace Rooms;

// Port 0 lets the system pick a free one, which is read back through Port().
const Address kAnyPort{"127.0.0.1", 0};

// Sends every packet back, with nothing of ours.
class BareEcho {
 public:
  // Assigning an empty jthread asks the old one to stop and joins it, so that the host isn't
  // destroyed while the thread is still servicing it.
  ~BareEcho() {
    thread = {};
    enet_host_destroy(host);
  }
  std::uint16_t Port() const { return host->address.port; }

 private:
  // The order of these three matters: the host is bound to `address`, and the thread uses the host
  // as soon as it is constructed.
  ENetAddress address{ENET_HOST_TO_NET_32(INADDR_LOOPBACK), 0};
  ENetHost* host = enet_host_create(&address, 8, 2, 0, 0);
  std::jthread thread{[this](const std::stop_token& stop) {
    for (ENetEvent event; !stop.stop_requested();) {
      // The wait ends after 5 ms at the latest, so that a request to stop is seen even when no
      // packets come.
      if (enet_host_service(host, &event, 5) > 0 && event.type == ENET_EVENT_TYPE_RECEIVE)
        enet_peer_send(event.peer, 0, event.packet);
    }
  }};
};

// A blocking client for one link. Its methods service the host until a callback has set what they
// wait for. There is room for a single answer, so each message must be awaited before the next is
// asked for. When the link closes, Closed throws instead of leaving a caller waiting forever.
class Caller final : private LinkHandler {
 public:
  explicit Caller(std::uint16_t port) : link(host.Dial({"127.0.0.1", port})) {
    while (!open) host.Service(0.01);
  }

  std::string Await() {
    while (answer.empty()) host.Service(0.01);
    // Leaves an empty string behind, which the next Await reads as no answer yet.
    return std::exchange(answer, {});
  }
  std::string Ask(const std::string& message) {
    link->Send(message, Delivery::Reliable);
    return Await();
  }
  double MicrosecondsFor(const std::string& message) {
    const double start = SteadySeconds();
    Ask(message);
    return (SteadySeconds() - start) * 1e6;
  }

 private:
  void Opened(Link&) override { open = true; }
  void Received(Link&, std::string_view message) override { answer = message; }
  void Closed(Link&, DisconnectCause) override { throw std::runtime_error("the other end has gone"); }

  // Comes before `link`, because members are initialised in this order and the link is dialled
  // through the host.
  UdpHost host{*this};
  Link* link;
  bool open = false;
  std::string answer;
};

// Of 5000 sorted values this returns the 2501st. It needs at least one.
double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

// An event to all comes back through the relay. The two take turns, so that load strikes both alike.
void RelayRoundTrip(benchmark::State& state) {
  const RelayService relay(kAnyPort, "key", 1000);
  const BareEcho echo;
  Caller player(relay.Port()), bare(echo.Port());
  // The relay speaks first: its challenge is awaited without a question, and the hello answers it
  // with a proof made from the same key the relay was given. The room comes after that.
  const auto challenge = std::get<Down::Challenge>(DecodeNotice(player.Await()));
  player.Ask(EncodeRequest(Up::Hello{.proof = Proof("key", challenge.text)}));
  player.Ask(EncodeRequest(Up::Create{}));

  // Encoded once, so that both ends get identical bytes and the encoding isn't timed.
  const std::string event =
      EncodeRequest(Up::Raise{183, Value::Array(2, 1, true, false, 5.5f, 185.5f), To::All()});
  std::vector<double> relayed, echoed;
  for ([[maybe_unused]] auto turn : state) {
    relayed.push_back(player.MicrosecondsFor(event));
    echoed.push_back(bare.MicrosecondsFor(event));
  }
  state.counters["relay_us"] = Median(relayed);
  state.counters["echo_us"] = Median(echoed);
  state.counters["ratio"] = Median(relayed) / Median(echoed);
}
BENCHMARK(RelayRoundTrip)->Iterations(5000);

// In rings, at a shamble.
void MillAbout(const std::vector<Ref<FigureSync>>& zombies) {
  for (float radius = 3; const Ref<FigureSync>& zombie : zombies) {
    const float speed = 1.5f + 0.2f * std::sin(static_cast<float>(Time::Now()) + radius);
    // Dividing by the radius keeps the pace near 1.5 units a second on every ring: at radius 3 the
    // angle grows by 0.5 radians a second. The added radius spreads the zombies around the centre.
    const Quat heading =
        Euler({0, glm::degrees(static_cast<float>(Time::Now()) * 1.5f / radius + radius), 0});
    zombie->Self().SetRotation(heading);
    // Standing to the left of the centre, as seen along the heading, makes each zombie face along
    // its ring.
    zombie->Self().SetLocalPosition(heading * -kRight * radius);
    zombie->Self().GetInChildren<Animator>()->SetFloat("speed", speed);
    radius += 0.3f;
  }
}

// Six players in a room, in real time. This process is the master, player 0, and the last of five
// korvan-drives is watched through a proxy.
class Party {
 public:
  static constexpr int kPlayers = 6;

  explicit Party(const std::string& scene) : game(scene, 960, 540) {
    Settings& settings = Settings::Current();
    // Set before Connect, so that the game dials this relay and not the port where FreshGame has
    // nobody answering.
    settings.relay.port = relay.Port();
    // Connecting takes frames, so the game is stepped until it is ready, and the others start only
    // then.
    for (Connect(); !IsReady();) Play(1);
    for (int number = 1; number < kPlayers; ++number) {
      others.emplace_back(
          Process::Setup{{ProgramPath("korvan-drive"), "--scene=" + scene, "--speed=1",
                          fmt::format("--profile=p{}", number)},
                         {{"KORVAN_HOME", home.Path()},
                          {"KORVAN_HANDSHAKE_KEY", settings.handshakeKey},
                          {"KORVAN_SERVER", settings.server.Text()},
                          {"KORVAN_NTP", settings.ntp.Text()},
                          {"KORVAN_RELAY", number == kPlayers - 1 ? proxy.Address() : settings.relay.Text()}},
                         home.Path() + "/log"});
    }
  }

  // Player 0 is this process, where the command runs at once and its result is dropped. The others
  // start at 1, so player 2 is the second in the list.
  void Tell(int number, const std::string& command) {
    if (number > 0) std::next(others.begin(), number - 1)->WriteLine(command);
    if (number == 0) game->Run(command);
  }
  void TellAll(const std::string& command) {
    for (int number = 0; number < kPlayers; ++number) Tell(number, command);
  }
  void Play(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      // The puppets move before the step, so that the frame works with their new places.
      MillAbout(puppets);
      pacer.Await(1.0 / Drive::Session::kFrameRate);
      game->Step();
    }
  }
  void AwaitCharacters() {
    for (int frame = 0; FindAllWithTag("Player").size() < kPlayers; ++frame) {
      // Gives up after sixty seconds' worth of frames, rather than hang when a child never
      // arrives.
      if (frame == 60 * Drive::Session::kFrameRate) throw std::runtime_error("the six never met");
      Play(1);
    }
  }

  // All strafe and fire without a pause. An iteration is a second, in which each aims anew.
  void Fight(benchmark::State& state, const std::function<std::string(int number)>& targetOf) {
    TellAll("key MouseLeft down");
    // The proxy counts from its start, so the traffic of joining is taken off by these readings.
    const auto down = proxy.BytesToClients(), up = proxy.BytesFromClients();
    const double start = SteadySeconds();
    game->ClearTimings();
    for (bool left = false; [[maybe_unused]] auto second : state) {
      left = !left;
      // The old direction is let go before the new one is pressed: D up and A down in the first
      // second, A up and D down in the next.
      TellAll(left ? "key D up" : "key A up");
      TellAll(left ? "key A down" : "key D down");
      // The master can't while it is dead or has a window open.
      for (int number = Input::CursorCaptured() ? 0 : 1; number < kPlayers; ++number) {
        Tell(number, "aim-at " + targetOf(number));
      }
      Play(Drive::Session::kFrameRate);
    }
    const double seconds = SteadySeconds() - start;
    state.counters["down_bytes_a_second"] = static_cast<double>(proxy.BytesToClients() - down) / seconds;
    state.counters["up_bytes_a_second"] = static_cast<double>(proxy.BytesFromClients() - up) / seconds;
    state.counters["p50_ms"] = game->LogicMilliseconds(0.5);
    state.counters["p99_ms"] = game->LogicMilliseconds(0.99);
  }

  // Comes first, since the relay below reads its key from the settings that the session has set
  // up.
  FreshGame game;
  // Zombies without brains, which the benchmark moves.
  std::vector<Ref<FigureSync>> puppets;

 private:
  // The order counts here too: the proxy needs the relay's port, and the child processes, declared
  // later, are destroyed before the relay, the proxy and the folder they log to.
  const RelayService relay{kAnyPort, Settings::Current().handshakeKey, 1};
  const UdpProxy proxy{relay.Port(), {}};
  const TemporaryFolder home;
  std::list<Process> others;
  Pacer pacer{0.1};
};

// In pairs, at each other.
void RoomTraffic(benchmark::State& state, bool withZombies) {
  Party party("Skirmish");
  for (int number = 0; number < Party::kPlayers; ++number) {
    // Even players enter at GiantPun 1 and odd ones at 2, so the two of each pair come from
    // different ones.
    party.Tell(number, fmt::format("enter-room yard Skirmish/GiantPun {}", number % 2 + 1));
  }
  party.AwaitCharacters();
  party.Play(120);
  // The lookup includes inactive figures, and switching the parent turns all the zombies under it
  // on or off together.
  Find<FigureSync>(Include::Inactive)->Self().Parent()->SetActive(withZombies);
  party.puppets = FindAll<FigureSync>();
  // number ^ 1 pairs 0 with 1, 2 with 3 and 4 with 5. Player 1 aims at the master, which has no
  // --profile and goes by /default.
  party.Fight(state, [](int number) { return number == 1 ? "/default" : fmt::format("/p{}", number ^ 1); });
  state.counters["health_lost"] = 100'000 - party.game->Run("health /p4").AsDouble();
}
BENCHMARK_CAPTURE(RoomTraffic, SixPlayers, false)->Iterations(10)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(RoomTraffic, WithFortyZombies, true)->Iterations(10)->Unit(benchmark::kSecond);

// Co-op on Vuzad as it is played, with the whole horde drawn to the square.
void CoopFrame(benchmark::State& state, bool drawn) {
  Party party("Empty");
  party.TellAll("enter-room town");
  party.TellAll("play-online Vuzad");
  party.AwaitCharacters();
  for (const auto& senses : FindAll<ZombieDetection>()) senses->Hunt("Player", 200);
  // Eight seconds for the horde to close in before anything is measured.
  party.Play(8 * Drive::Session::kFrameRate);
  if (drawn) {
    party.Tell(0, "visit -6 -26 0");
    party.Tell(0, "key D down");
    party.TellAll("key MouseLeft down");
    return party.game.MeasureDrawing(state);
  }
  // Each player gets a zombie of its own, from 530 for the master to 535.
  party.Fight(state, [](int number) { return fmt::format("Horde/Zombie {}", 530 + number); });
}
BENCHMARK_CAPTURE(CoopFrame, Fighting, false)->Iterations(30)->Unit(benchmark::kSecond);
// An iteration is a drawn frame here, not a second as in the line above.
BENCHMARK_CAPTURE(CoopFrame, Drawn, true)->Iterations(120)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Korvan::Bench
