/*
 * Runs the client's connection to the relay, from dialling and the handshake to its end. Receive
 * polls the link, queues what arrived in the session's inbox and dispatches it in order, unless a
 * pause or an awaited scene holds it back; Flush sends samples and pings. What belongs to one
 * connection lives in session, which End replaces as a whole, while client carries over to the
 * next one. End only records that a connection is over, and Receive raises the callbacks for it.
 */
#include "services/device/device.h"
#include "services/device/preferences.h"
#include "services/room_protocol/udp.h"
#include "services/rooms/session.h"
#include "services/rooms/uplink.h"

namespace Korvan::Rooms {

Session session;
Player localPlayer;
// Keeps the actor of the latest stay after localPlayer.actor has gone back to -1, so that views
// can still tell their owner outside a room.
int lastActor = -1;

namespace {

constexpr double kPingSeconds = 1;
// Reaching this makes Sort throw, and Pump then ends the connection, so a pause can't let the
// inbox grow without bound.
constexpr std::size_t kMostHeldMessages = 100'000;
// The loading screen, and the scene that it leads to.
constexpr int kMostLoadsWhileHeld = 2;

// Outlasts connections.
struct Client {
  struct Ending {
    DisconnectCause cause;
    bool wasInRoom;
  };

  std::function<std::unique_ptr<Uplink>()> dial;
  std::optional<std::string> version;
  std::string userId;
  bool paused = false;
  std::vector<Ending> unannounced;
  // Links that are still saying goodbye.
  std::vector<std::unique_ptr<Uplink>> closing;
  std::vector<std::string> arrived;
  Down::Streamed streamed;
} client;

// A link that ended by itself is simply dropped; one that is ended from here moves to closing,
// where Receive polls it until it is done.
void End(DisconnectCause cause) {
  if (cause != DisconnectCause::Requested) Log::Warning("Rooms: disconnected ({})", EnumName(cause));
  if (!session.end) {
    session.link->Close(cause);
    client.closing.push_back(std::move(session.link));
  }
  // The session is replaced before the stay ends, so whatever runs as the pending writes resolve
  // already finds a fresh one.
  Stay stay = std::exchange(session, {}).stay;
  client.unannounced.push_back({cause, stay.End()});
}

void AnnounceEndings() {
  // Taking the list out first lets a handler end another connection: that ending goes into the new
  // list and waits for the next call.
  for (const auto& [cause, wasInRoom] : std::exchange(client.unannounced, {})) {
    if (wasInRoom) On::LeftRoom.event();
    On::Disconnected.event(cause);
  }
}

void Answer(const Down::Challenge& challenge) {
  if (session.state != State::Connecting) return;
  Send(Up::Hello{.proof = Proof(Settings::Current().handshakeKey, challenge.text),
                 .version = Version(),
                 .region = session.region,
                 .userId = client.userId},
       "Connect");
}

void Synchronise(const Down::Pong& pong) {
  session.playersOnline = pong.playersOnline;
  if (InRoom()) session.stay.clock.Correct(pong.sentAt, Time::RealNow(), pong.roomClock);
}

// The overload is chosen at compile time. Messages for HandleInRoom are dropped outside a room,
// such as those still queued when LeaveRoom was called, and a type with neither overload is
// ignored.
void Dispatch(const Notice& notice) {
  const auto handle = [](const auto& message) {
    if constexpr (requires { HandleInRoom(message); }) {
      if (InRoom()) HandleInRoom(message);
    } else if constexpr (requires { Handle(message); }) {
      Handle(message);
    }
  };
  std::visit(handle, notice);
}

// A pause holds neither the handshake nor the clock, and there is no use in keeping stale samples.
void Sort(Notice notice) {
  if (const auto* pong = std::get_if<Down::Pong>(&notice)) return Synchronise(*pong);
  if (const auto* challenge = std::get_if<Down::Challenge>(&notice)) return Answer(*challenge);
  if (IsDispatchPaused() && std::holds_alternative<Down::Streamed>(notice)) return;
  if (session.inbox.size() == kMostHeldMessages) throw DataError("too many messages are waiting");
  session.inbox.push_back(std::move(notice));
}

// Samples with nothing waiting ahead of them skip the inbox, and so allocate nothing.
void Take(const std::string& message) {
  const bool direct = InRoom() && !IsDispatchPaused() && session.inbox.empty();
  if (direct && DecodeIfStreamed(message, client.streamed)) return HandleInRoom(client.streamed);
  Sort(DecodeNotice(message));
}

void Ping() {
  // Joining a room sets nextPing to 0, so the first ping there goes out with the next Flush.
  if (!IsReady() || Time::RealNow() < session.nextPing) return;
  session.nextPing = Time::RealNow() + kPingSeconds;
  session.link->Send(EncodeRequest(Up::Ping{Time::RealNow()}), Delivery::Unreliable);
}

void Pump() try {
  session.link->Recycle(client.arrived);
  // The end is remembered, not acted on, so that messages which came before it are still
  // delivered, if need be after a pause. The link isn't polled again meanwhile.
  if (!session.end) session.end = session.link->Poll(client.arrived);
  for (const std::string& message : client.arrived) Take(message);

  // Parked calls were taken from the inbox earlier, so they go ahead of what is in it now.
  if (!IsDispatchPaused()) DeliverParkedCalls();
  // The pause is tested before each message because a handler may begin one: if the second of five
  // calls HoldUntilScene, three stay queued.
  while (!IsDispatchPaused() && !session.inbox.empty()) {
    // The notice is moved out before its dispatch, since a handler may disconnect and so destroy
    // the inbox.
    const Notice notice = std::move(session.inbox.front());
    session.inbox.pop_front();
    Dispatch(notice);
  }
  if (session.end && !IsDispatchPaused()) End(*session.end);
} catch (const DataError& error) {
  Log::Error("Rooms: the relay sent {}", error.what());
  // A handler may have disconnected before the error was thrown, and then nothing is left to end.
  if (IsConnected()) End(DisconnectCause::BrokeProtocol);
}

}  // namespace

void Handle(const Down::Welcome& welcome) {
  if (session.state != State::Connecting) return;
  session.state = State::OnMaster;
  session.region = welcome.region;
  session.playersOnline = welcome.playersOnline;
  localPlayer.userId = welcome.userId;
  On::ConnectedToMaster.event();
}

// Hands the condition back, so callers can chain the request behind it with &&.
bool Expect(bool rightState, std::string_view call) {
  if (!rightState) Log::Warning("Rooms: {} is not possible now ({})", call, EnumName(session.state));
  return rightState;
}

// Needs a link, so callers check the state first. False means that nothing was sent.
bool Send(const Request& request, std::string_view call) try {
  const std::string message = EncodeRequest(request);
  // The relay would drop us for what it can't read.
  DecodeRequest(message);
  session.link->Send(message, Delivery::Reliable);
  return true;
} catch (const DataError& error) {
  Log::Error("Rooms: {} would send {}", call, error.what());
  return false;
}

void Receive() {
  std::erase_if(client.closing, [](const auto& link) { return link->Poll(client.arrived).has_value(); });
  // Endings since the last frame are told before a new connection's messages; the second call
  // tells those that Pump caused.
  AnnounceEndings();
  if (IsConnected()) Pump();
  AnnounceEndings();
}

void Flush() {
  if (!IsConnected()) return;
  SendSamples();
  Ping();
  session.link->Flush();
}

// With "Arena" awaited, loading "Loading" counts one and the hold stays; the next load ends it,
// whatever its name.
void NoteSceneLoaded(const std::string& scene) {
  // Components start ahead of the network phase, so the hold can end here.
  if (session.awaitedScene == scene || ++session.loadsWhileHeld >= kMostLoadsWhileHeld)
    session.awaitedScene.reset();
}

// Goes around End, so no ending is recorded for the callbacks.
void Shutdown() {
  session = {};
  client.closing.clear();
}

void Reset(std::function<std::unique_ptr<Uplink>()> dial) {
  Shutdown();
  client = {.dial = std::move(dial)};
  localPlayer = {};
  lastActor = -1;
}

// True means only that dialling has begun. The state stays Connecting until a Welcome arrives, and
// the stored region serves until that names one.
bool Connect() {
  if (!Expect(!IsConnected(), "Connect")) return false;
  session.link = client.dial ? client.dial() : DialRelay(Settings::Current().relay);
  session.region = Preferences::GetString(kRegionKey);
  session.state = State::Connecting;
  return true;
}

void Disconnect() {
  if (IsConnected()) End(DisconnectCause::Requested);
}

void SetVersion(std::string version) { client.version = std::move(version); }
void SetUserId(std::string userId) { client.userId = std::move(userId); }
std::string Version() { return client.version.value_or(std::string(Device::AppVersion())); }

bool IsConnected() { return session.state != State::Disconnected; }
bool IsReady() { return session.state == State::OnMaster || InRoom(); }
int PlayersOnline() { return session.playersOnline; }
const std::string& Region() { return session.region; }
double Clock() { return InRoom() ? session.stay.clock.Read(Time::RealNow()) : 0; }

void SetDispatchPaused(bool paused) { client.paused = paused; }
// The first pause outlasts a reconnect; the awaited scene belongs to the session and goes with it.
bool IsDispatchPaused() { return client.paused || session.awaitedScene; }

void HoldUntilScene(const std::string& scene) {
  if (!InRoom()) return;
  session.awaitedScene = scene;
  session.loadsWhileHeld = 0;
}

}  // namespace Korvan::Rooms
