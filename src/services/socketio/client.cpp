/*
 * Runs a socket.io client on two threads. Wire's thread drives the conversation and its sockets,
 * while the client's thread emits and dispatches; two queues under one mutex join them. A packet
 * goes from Keep to `arrived`, is moved to `due` by Dispatch, and reaches the handlers through
 * Deliver. Messages go the other way through `outgoing`, each marked with the session it was meant
 * for.
 */
#include "services/socketio/client.h"

#include <fmt/core.h>

#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "services/socketio/conversation.h"
#include "services/socketio/websockets.h"

namespace Korvan::SocketIo {
namespace {

constexpr double kTickSeconds = 0.1;
constexpr double kSecondsToDrain = 2;
constexpr std::size_t kMaxUndispatchedBytes = 4 * kMaxMessageBytes;

struct Url {
  Address address;
  std::string path;
  std::string pin;  // over TLS if not empty
};

Url ParseUrl(std::string_view text, const ClientOptions& options) {
  constexpr std::string_view kPlain = "ws://", kSecure = "wss://";
  const bool secure = text.starts_with(kSecure);
  if (!secure && !text.starts_with(kPlain))
    throw DataError(fmt::format("\"{}\" starts with neither {} nor {}", text, kPlain, kSecure));
  if (secure && options.certificatePin.empty())
    throw DataError(fmt::format("\"{}\" needs the digest of the server's certificate", text));
  text.remove_prefix(secure ? kSecure.size() : kPlain.size());
  const std::string_view address = text.substr(0, text.find('/'));
  const std::string_view path = text.substr(address.size());
  return {Address::Parse(address),
          fmt::format("{}?EIO=4&transport=websocket", path.size() > 1 ? path : "/socket.io/"),
          secure ? options.certificatePin : ""};
}

// Holds the conversation on a thread of its own, so that pings are answered during a long frame.
class Wire {
 public:
  Wire(Url url, ClientOptions options)
      : url(std::move(url)),
        timeoutSeconds(options.connectTimeout),
        conversation(options, std::bind_front(&Wire::Keep, this)) {}

  ~Wire() {
    // Set before the interrupt, so that the woken loop sees it. The join keeps the members alive
    // until the thread has finished with them, which can take the whole of kSecondsToDrain.
    leaving = true;
    sockets.Interrupt();
    thread.join();
  }

  void Send(int session, std::string message) {
    const std::scoped_lock lock(mutex);
    outgoing.emplace_back(session, std::move(message));
    // Wakes RunFor, so that the message needn't wait for the next tick.
    sockets.Interrupt();
  }

  void TakeArrivals(std::deque<Packet>& into) {
    const std::scoped_lock lock(mutex);
    for (Packet& packet : arrived) into.push_back(std::move(packet));
    arrived.clear();
    arrivedBytes = 0;
  }

 private:
  void Run() {
    while (!leaving) {
      if (conversation.Tick(SteadySeconds())) sockets.Connect(url.address, url.path, timeoutSeconds, url.pin);
      Flush();
      sockets.RunFor(kTickSeconds);
    }
    // Takes what was emitted just before the end. The link is closed only after that, and the loop
    // below runs until Closed has been heard or time is up.
    Flush();
    conversation.Leave();
    const double deadline = SteadySeconds() + kSecondsToDrain;
    while (conversation.HasLink() && SteadySeconds() < deadline) sockets.RunFor(0.002);
  }

  void Flush() {
    // Held while sending: a link doesn't call its handler back at once, so Keep can't ask for the
    // same mutex from in here.
    const std::scoped_lock lock(mutex);
    for (auto& [session, message] : outgoing) conversation.Send(session, std::move(message));
    outgoing.clear();
  }

  void Keep(Packet packet, std::size_t bytes) {
    const std::scoped_lock lock(mutex);
    // The client's own events come with 0 bytes and are exempt from the limit, so news of a lost
    // connection still gets through. The packet's own size is added so that many tiny messages
    // count as well. The throw passes through Received and so aborts the link.
    if (bytes > 0) {
      arrivedBytes += bytes + sizeof packet;
      if (arrivedBytes > kMaxUndispatchedBytes) throw DataError("the server sends more than the game takes");
    }
    arrived.push_back(std::move(packet));
  }

  const Url url;
  const double timeoutSeconds;
  Conversation conversation;
  WebSockets sockets{conversation};
  std::atomic<bool> leaving = false;

  std::mutex mutex;
  std::vector<std::pair<int, std::string>> outgoing;
  std::vector<Packet> arrived;
  std::size_t arrivedBytes = 0;

  // Must stay the last member: the thread starts here and uses the ones above at once.
  std::thread thread{&Wire::Run, this};
};

}  // namespace

struct Client::State {
  void Deliver(const Packet& packet) {
    if (packet.type == Packet::Type::Ack) {
      // Extracting makes an acknowledgement run once at most; an id that nobody waits for is
      // ignored.
      if (const auto waiting = acknowledgements.extract(*packet.id)) Call(waiting.mapped(), packet);
      return;
    }
    if (packet.name == kConnect) {
      open = true;
      // Keeps step with the count in Conversation, as both go up once for each kConnect. If the
      // link drops and returns before this thread dispatches that, an Emit still carries the old
      // number and is dropped instead of reaching the new session.
      ++session;
    } else if (packet.name == kDisconnect) {
      open = false;
      acknowledgements.clear();
    }
    // A copy, as a handler may add another.
    for (const Handler& handler : std::vector(HandlersOf(packet.name))) Call(handler, packet);
  }

  const std::vector<Handler>& HandlersOf(const std::string& event) const {
    static const std::vector<Handler> kNone;
    const auto found = handlers.find(event);
    return found == handlers.end() ? kNone : found->second;
  }

  void Call(const Handler& handler, const Packet& packet) const {
    try {
      // Asked before each handler, so that once one has closed the client the rest don't run.
      if (wire) handler(packet.arguments);
    } catch (...) {
      Faults::Report(packet.name.empty() ? "a socket acknowledgement" : packet.name,
                     std::current_exception());
    }
  }

  std::unique_ptr<Wire> wire;
  std::deque<Packet> due;
  std::map<std::string, std::vector<Handler>> handlers;
  std::map<std::int64_t, Handler> acknowledgements;
  // Goes on across sessions, so an id isn't used twice.
  std::int64_t nextId = 0;
  int session = 0;
  bool open = false;
};

Client::Client(std::string_view address, ClientOptions options) : state(std::make_shared<State>()) {
  state->wire = std::make_unique<Wire>(ParseUrl(address, options), options);
}

// Needed though the state is shared: during a Dispatch the state outlives the client, and the open
// wire would let handlers run on.
Client::~Client() { Close(); }

void Client::On(std::string_view event, Handler handler) {
  state->handlers[std::string(event)].push_back(std::move(handler));
}

void Client::Emit(std::string_view event, Json::List arguments, Handler acknowledged) {
  if (!state->open) return;
  const auto id = acknowledged ? std::optional(state->nextId++) : std::nullopt;
  std::string message = Packet::Event(event, std::move(arguments), id).Encode();
  if (message.size() > kMaxMessageBytes)
    return Log::Error("{} is too long to send: {} bytes", event, message.size());
  // Only after the check of the length, so that a refused message leaves no handler waiting.
  if (id) state->acknowledgements[*id] = std::move(acknowledged);
  state->wire->Send(state->session, std::move(message));
}

void Client::Dispatch() {
  // Keeps the state alive if a handler destroys the client. The loop asks for the wire each time
  // round, as a handler may close it.
  const std::shared_ptr<State> kept = state;
  if (kept->wire) kept->wire->TakeArrivals(kept->due);
  while (kept->wire && !kept->due.empty()) {
    const Packet packet = std::move(kept->due.front());
    kept->due.pop_front();
    kept->Deliver(packet);
  }
}

bool Client::IsOpen() const { return state->open; }

void Client::Close() {
  state->open = false;
  // Waits for the wire's thread to end. No kDisconnect is raised for this.
  state->wire.reset();
  state->acknowledgements.clear();
}

}  // namespace Korvan::SocketIo
