/*
 * Runs the game server and the room relay in one process and one loop. Options from the command
 * line go before the settings; with both read, the store, the relay and the sockets are set up in
 * turn. Each round of the loop serves the sockets, moves the server's clock, and looks at the
 * console and at idleness if asked to. A signal, the console's end or idleness ends the loop, and
 * an exception out of Run makes the exit code 1.
 */
#include <fmt/core.h>
#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "engine/core/log.h"
#include "server/console.h"
#include "server/idle_watch.h"
#include "server/relay/relay_service.h"
#include "services/settings/files.h"
#include "services/settings/secrets.h"
#include "services/settings/settings.h"
#include "services/socketio/websockets.h"

namespace Korvan::Server {
namespace {

constexpr double kTickSeconds = 0.05;

// Of the type that a signal handler may write; the loop in Run reads it once a round.
volatile std::sig_atomic_t stopRequested = 0;

// An empty text or an absent port leaves the choice to the settings. The ports are optional
// because 0 is a choice of its own.
struct Options {
  std::string host;
  std::optional<std::uint16_t> port, relayPort;
  std::string infos = KORVAN_INFOS_FILE;
  std::string tlsCertificate, tlsKey;
  double speed = 1;
  std::size_t seats = SocketIo::kDefaultSeats;
  bool exitWhenIdle = false;
  bool console = false;
  bool verbose = false;
};

void Declare(CLI::App& app, Options& options) {
  app.add_option("--host", options.host, "Listen on this address and not on that of the settings");
  app.add_option("--port", options.port,
                 "Listen on this port and not on that of the settings; 0 takes a free one");
  app.add_option("--relay-port", options.relayPort, "The same for the room relay, which speaks UDP");
  app.add_option("--infos", options.infos, "The file of rewards and switches that every player is sent");
  app.add_option("--tls-cert", options.tlsCertificate,
                 "Speak TLS with this PEM certificate, and not with that of the settings");
  app.add_option("--tls-key", options.tlsKey, "The PEM key of that certificate");
  app.add_option("--speed", options.speed, "How much faster than real time it runs")
      ->check(CLI::Range(0.01, 1e6));
  app.add_option("--seats", options.seats, "How many connections it holds at once")
      ->check(CLI::Range(1, 16'000));
  app.add_flag("--exit-when-idle", options.exitWhenIdle, "End once the players have left, or if none comes");
  app.add_flag("--console", options.console, "Take orders from standard input, and end when that ends");
  app.add_flag("--verbose", options.verbose, "Show the whole log here too, not only in its file");
}

Json ReadInfos(const std::string& path) {
  const std::optional<std::string> text = Files::Read(path);
  try {
    // Thrown inside the try, so that a missing file is reported with its path just as unreadable
    // JSON is.
    if (!text) throw DataError("there is no such file");
    return Json::Parse(*text).AsMap();
  } catch (const DataError& error) {
    throw DataError(fmt::format("{}: {}", path, error.what()));
  }
}

// The game pins the certificate's digest, which it finds beside the other secrets.
SocketIo::Tls ShareTls(Settings& settings, const Options& options) {
  // Each falls back by itself: a certificate from the command line goes with the settings' key if
  // no key is given.
  const SocketIo::Tls tls{options.tlsCertificate.empty() ? settings.tlsCertificate : options.tlsCertificate,
                          options.tlsKey.empty() ? settings.tlsKey : options.tlsKey};
  if (tls.certificateFile.empty() != tls.keyFile.empty())
    throw DataError("TLS needs both a certificate and its key");
  settings.ShareCertificatePin(tls.certificateFile.empty() ? "" : CertificateDigest(tls.certificateFile));
  if (!tls.certificateFile.empty())
    Log::Info("Speaking TLS with {}, whose digest is {}", tls.certificateFile, settings.tlsPin);
  return tls;
}

// Says how to choose another address, should another program hold this one.
template <class Listen>
auto ListenOr(std::string_view ways, const Listen& listen) {
  try {
    return listen();
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}. To listen elsewhere, set {}", error.what(), ways));
  }
}

void Run(const Options& options) {
  Settings settings = Settings::Load();
  const SocketIo::Tls tls = ShareTls(settings, options);
  // The store lies in this folder, so it must exist before the server is made.
  Files::MakeFolder(settings.ServerFolder());
  Log::OpenFile(settings.ServerLog(), Settings::kLogsKept);
  GameServer server({
      .storePath = settings.ServerFolder() + "/korvan.sqlite",
      .handshakeKey = settings.handshakeKey,
      .answerName = settings.answerName,
      .answerValue = settings.answerValue,
      .infos = ReadInfos(options.infos),
      .speed = options.speed,
  });
  const std::string& host = options.host.empty() ? settings.server.host : options.host;
  Rooms::RelayService relay = ListenOr("--relay-port, KORVAN_RELAY or \"relay\" in settings.json", [&] {
    return Rooms::RelayService({options.host.empty() ? settings.relay.host : options.host,
                                options.relayPort.value_or(settings.relay.port)},
                               settings.handshakeKey, options.speed);
  });
  SocketIo::WebSockets sockets(server, tls, options.seats);
  const Address address = ListenOr("--port, KORVAN_SERVER or \"server\" in settings.json", [&] {
    return sockets.Listen({host, options.port.value_or(settings.server.port)});
  });

  Log::Info("The room relay listens on UDP port {}", relay.Port());
  // Printed and flushed once both listen, so a program that waits for this line can connect at
  // once.
  fmt::print("korvan-server ready on {}\n", address.Text());
  std::fflush(stdout);

  Console console;
  IdleWatch idle;
  const Clock& clock = server.realm.clock;
  const double start = SocketIo::SteadySeconds();
  while (!stopRequested) {
    sockets.RunFor(kTickSeconds);
    // Passes on what the clock lacks against the steady time since the start, so rounds of uneven
    // length add up to no drift: at 10.07 seconds with 10 counted, it advances by 0.07.
    server.Advance(SocketIo::SteadySeconds() - start - clock.RealSeconds());
    if (options.console && !console.Poll(server, relay)) break;
    // Asked each round, since IsOver notes there when the server was last occupied. Real seconds
    // keep --speed from shortening the wait.
    if (options.exitWhenIdle && idle.IsOver(clock.RealSeconds(), server.WasVisited() || relay.WasVisited(),
                                            server.ConnectionCount() > 0 || relay.IsOccupied()))
      break;
  }
}

}  // namespace
}  // namespace Korvan::Server

int main(int argc, char** argv) {
  using namespace Korvan::Server;
  Options options;
  CLI::App app("The game server and room relay of Korvan", "korvan-server");
  Declare(app, options);
  // Returns from main with CLI11's exit code after --help or a wrong option.
  CLI11_PARSE(app, argc, argv);
  Korvan::Log::HoldForFile("korvan-server", options.verbose);

  // The store holds the ids that players sign in with.
  umask(077);
  // Writing to a peer that has gone then fails with an error rather than killing the process.
  std::signal(SIGPIPE, SIG_IGN);
  // The handler just sets the flag, so the round in progress finishes and Run's objects are
  // destroyed in order.
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { stopRequested = 1; });
  try {
    Run(options);
  } catch (const std::exception& error) {
    Korvan::Log::Alert(Korvan::Log::Level::Error, "{}", error.what());
    return 1;
  }
}
