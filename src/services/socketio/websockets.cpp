/*
 * Runs WebSocket links for both ends on one Asio context that moves only inside RunFor, so their
 * shared state needs no lock. An accepted socket goes through AcceptAll and Admit, gets a seat
 * from the Hub and lives in Host; an outgoing one goes straight to Live and has no seat. Live
 * opens the link, then reads a message, queues the channel in the Hub and waits for ServeNext to
 * deliver it before it reads again. A link ends through Abort, which closes the socket and so lets
 * Live report Closed.
 */
#include "services/socketio/websockets.h"

#include <fmt/core.h>
#include <openssl/x509.h>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/connect.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/field.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <deque>
#include <map>
#include <optional>

#include "engine/core/log.h"
#include "services/settings/secrets.h"
#include "services/socketio/fair_share.h"
#include "services/socketio/packet.h"

namespace Korvan::SocketIo {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::use_awaitable;
using asio::ip::tcp;
using ErrorCode = boost::system::error_code;
using Work = asio::awaitable<void>;

// Each waiting message is charged for its string object too, so a fourth one of the greatest size
// already goes over.
constexpr std::size_t kMaxUnsentBytes = 4 * kMaxMessageBytes;
constexpr std::size_t kMaxLinksOfAnAddress = 64;
constexpr int kMaxControlFramesInARow = 100;
// A game upgrades at once, and a seat held by one that doesn't may be what a player needs.
constexpr double kSecondsToUpgrade = 5;
// For the close handshake of a link that is told why it ends.
constexpr double kSecondsToSayWhy = 2;
// Newcomers that are being turned away with a close; others beyond them are closed without a word.
constexpr int kMaxBeingTurnedAway = 64;
constexpr double kSecondsBetweenFullWarnings = 60;

std::chrono::nanoseconds Duration(double seconds) {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds));
}

using PlainStream = beast::websocket::stream<tcp::socket, false>;
using SecureStream = beast::websocket::stream<asio::ssl::stream<tcp::socket>, false>;

// The ordinary ways for a peer to go. Fail turns them into an empty fault, unless the peer gave a
// reason.
bool MeansPeerLeft(ErrorCode error) {
  return error == beast::websocket::error::closed || error == asio::error::eof ||
         error == asio::error::connection_reset || error == asio::error::broken_pipe;
}

// What the hub asks of a channel, whatever its stream.
class Seated : public Link {
 public:
  // Its turn: the handler is given the message that was read, and the next is read afterwards.
  virtual void Deliver() = 0;
  virtual bool HasEnded() const = 0;
};

// What the links of one loop share: the handler's time, shared fairly between those with a message waiting,
// and a listener's seats.
class Hub {
 public:
  Hub(LinkHandler& handler, asio::io_context& context, std::size_t maxLinks)
      : handler(handler), context(context), maxLinks(maxLinks) {}

  // The channel's message goes to the handler when its turn comes.
  void Queue(std::shared_ptr<Seated> channel);

  // Seats a newcomer, making room if the oldest link that has yet to prove itself can give way. Returns why
  // there is no room otherwise.
  std::optional<std::string_view> Seat(Seated& newcomer, const asio::ip::address& from);
  void Prove(Seated& channel);
  void Unseat(Seated& channel);
  // A newcomer without a seat may be told why, while few are.
  bool MayTurnAway() const { return beingTurnedAway < kMaxBeingTurnedAway; }

  LinkHandler& handler;
  int beingTurnedAway = 0;

 private:
  struct Place {
    asio::ip::address address;
    std::uint64_t arrival;
    // Set by Trust. A proven link keeps its seat however many newcomers come.
    bool proven = false;
  };

  void ServeNext();
  Seated* OldestUnproven(const asio::ip::address* of) const;

  asio::io_context& context;
  std::vector<std::shared_ptr<Seated>> waiting;
  // True while a ServeNext is posted or running, so that there is one chain of turns and not one
  // for each queued channel.
  bool serving = false;
  // Keyed by address, as connections come and go; with a half-life of some rounds of a flood.
  FairShare share{10};
  const std::size_t maxLinks;
  // The keys don't own their channels: Host holds the channel and unseats it once Live is over.
  std::map<Seated*, Place> seats;
  std::map<asio::ip::address, std::size_t> seatsOf;
  std::uint64_t arrivals = 0;
  // One interval back, so that the first warning isn't held up.
  double warnedAt = -kSecondsBetweenFullWarnings;
};

// Over TLS or not, as the stream is.
template <class Stream>
class Channel final : public Seated, public std::enable_shared_from_this<Channel<Stream>> {
 public:
  template <class... Tls>
  explicit Channel(Hub& hub, tcp::socket socket, Tls&... tls)
      : stream(std::move(socket), tls...),
        hub(hub),
        deadline(stream.get_executor()),
        rest(stream.get_executor()),
        turn(stream.get_executor()) {
    stream.read_message_max(kMaxMessageBytes);
    stream.auto_fragment(false);
    // Counts pings, pongs and closes since the last whole message, which sets the count back in
    // ReadNext. The 101st in a row ends the link.
    stream.control_callback([this](auto, auto) {
      if (++controlFrames > kMaxControlFramesInARow) Abort("a flood of control frames");
    });
    ErrorCode unknown;
    // An outgoing channel's socket isn't open yet, so its address stays empty and the Hub charges
    // all such links to one account.
    if (Socket().is_open()) peerAddress = Socket().remote_endpoint(unknown).address().to_string();
  }

  // An awaitable does nothing until it is awaited, so Live can start the deadline before any of
  // the handshake runs.
  Work Accept() {
    if constexpr (kSecure)
      co_await stream.next_layer().async_handshake(asio::ssl::stream_base::server, use_awaitable);
    stream.set_option(beast::websocket::stream_base::decorator([](beast::websocket::response_type& answer) {
      answer.set(beast::http::field::server, kServerName);
    }));
    co_await stream.async_accept(use_awaitable);
  }

  // The arguments are taken by value, as the coroutine runs after its caller has returned.
  Work Connect(Address address, std::string path, std::string from) {
    tcp::resolver resolver(stream.get_executor());
    const auto endpoints =
        co_await resolver.async_resolve(address.host, std::to_string(address.port), use_awaitable);
    // The deadline may have passed during the lookup, when there was no open socket for Abort to
    // close. Going on would open one for a link that has ended.
    if (ended) co_return;
    if (from.empty()) {
      co_await asio::async_connect(Socket(), endpoints, use_awaitable);
    } else {
      // Trying each endpoint would open the socket afresh, unbound.
      const tcp::endpoint server = endpoints.begin()->endpoint();
      Socket().open(server.protocol());
      // Port 0 lets the system choose the local port.
      Socket().bind({asio::ip::make_address(from), 0});
      co_await Socket().async_connect(server, use_awaitable);
    }
    // Until the answer names the server, whatever took the connection is a stranger: one that never
    // answers, hangs up or speaks another protocol.
    stranger = true;
    if constexpr (kSecure)
      co_await stream.next_layer().async_handshake(asio::ssl::stream_base::client, use_awaitable);
    beast::websocket::response_type answer;
    ErrorCode error;
    // The error is held back until the answer's server field has been looked at: a refusal by the
    // game server is then told from an answer by another program.
    co_await stream.async_handshake(answer, address.Text(), path, asio::redirect_error(use_awaitable, error));
    stranger = answer[beast::http::field::server] != kServerName;
    if (error) throw boost::system::system_error(error);
  }

  // The whole life of a link, from `opening` on.
  static Work Live(std::shared_ptr<Channel> self, Work opening, double timeoutSeconds) {
    // Closed is reported however the link ends, also when it never opened and the handler has had
    // no Opened for it.
    LinkHandler& handler = self->hub.handler;
    try {
      self->AbortAfter(timeoutSeconds, "the connection took too long to open");
      co_await std::move(opening);
      self->deadline.cancel();
      self->opened = true;
      self->Socket().set_option(tcp::no_delay(true));
      handler.Opened(*self);
      // One message at a time is read and handled. While a channel waits for its turn it reads
      // nothing more, so a busy peer fills its own connection and not this process's memory.
      while (!self->ended) {
        co_await self->ReadNext();
        if (!self->ended) co_await self->AwaitTurn();
      }
    } catch (const boost::system::system_error& error) {
      // If Abort closed the socket, the pending operation fails and leads here; the second Abort
      // then changes nothing and the first fault stands.
      self->Fail(error.code());
    } catch (const std::exception& error) {
      self->Abort(error.what());
    }
    handler.Closed(*self, self->fault);
  }

  // Upgrades a newcomer only to tell it why it can't stay.
  static Work TurnAway(std::shared_ptr<Channel> self, std::string why) {
    ++self->hub.beingTurnedAway;
    try {
      // One limit for all that follows: the TLS handshake, the upgrade and the close.
      self->AbortAfter(kSecondsToSayWhy, why);
      co_await self->Accept();
      co_await self->stream.async_close(CloseReason(why), use_awaitable);
    } catch (const std::exception&) {
      // It was told, or it didn't listen.
    }
    // Also cancels the timer, whose callback would otherwise hold the channel until the time is
    // up.
    self->Abort(why);
    --self->hub.beingTurnedAway;
  }

  void Deliver() override {
    // The link may have ended since ServeNext chose it, and the handler gets no message from one
    // that has.
    if (!ended) {
      try {
        hub.handler.Received(*this, {static_cast<const char*>(inbox.data().data()), inbox.size()});
      } catch (const std::exception& error) {
        // An exception must stop here: past ServeNext it would leave `serving` set with no further
        // turn posted, and no link would be served again.
        Abort(error.what());
      }
    }
    // Wakes AwaitTurn, also after a failure, so that Live can go on or finish.
    turn.cancel();
  }

  bool HasEnded() const override { return ended; }

  void Send(std::string message) override {
    if (ended || closing) return;
    // The size of the string object is added so that a great many empty or tiny messages reach the
    // limit as well.
    unsentBytes += message.size() + sizeof message;
    if (unsentBytes > kMaxUnsentBytes) return Abort("the peer doesn't read what it is sent");
    unsent.push_back(std::move(message));
    // The stream allows one write at a time. The front of the queue is the message being written,
    // so a longer queue means that Written will go on with this one.
    if (unsent.size() == 1) WriteNext();
  }

  void Close() override {
    // With messages still waiting, the close is left to WriteNext, which starts it when the queue
    // is empty. A second call does nothing.
    if (!std::exchange(closing, true) && unsent.empty()) WriteNext();
  }

  void Dismiss(std::string_view why) override {
    if (ended || closing) return;
    // Before the upgrade there is no way to say it.
    if (!opened) return Abort(why);
    // Set ahead of the close, as Abort keeps a fault that is already there: the handler hears this
    // reason and not how the close went.
    fault = why;
    closeReason = CloseReason(why);
    // A peer that doesn't answer the close, or doesn't read what is still queued before it, is cut
    // off then.
    AbortAfter(kSecondsToSayWhy, why);
    Close();
  }

  void Abort(std::string_view why) override {
    // The first call decides the fault, and later ones return here. That makes it harmless for a
    // timer, a failed write and a failed read to report the same end.
    if (std::exchange(ended, true)) return;
    if (fault.empty()) fault = why;
    // Ends whichever wait Live is in, a pause or a turn. Closing the socket does the same for
    // reads and writes, whose callbacks then let go of the channel.
    for (asio::steady_timer* timer : {&deadline, &rest, &turn}) timer->cancel();
    ErrorCode ignored;
    Socket().close(ignored);
  }

  // Holds for one wait: ReadNext takes the value and sets it back to 0 before its next read.
  void Pause(double seconds) override { pause = seconds; }
  bool ReachedAStranger() const override { return stranger; }
  // Does nothing for an outgoing link or one that has given way, as neither has a seat.
  void Trust() override { hub.Prove(*this); }
  const std::string& PeerAddress() const override { return peerAddress; }

 private:
  static constexpr bool kSecure = std::is_same_v<Stream, SecureStream>;

  static beast::websocket::close_reason CloseReason(std::string_view why) {
    // The most that a close frame holds.
    constexpr std::size_t kMaxReasonBytes = 123;
    // A longer reason is cut, as a control frame carries at most 125 bytes and the close code
    // takes two.
    return {beast::websocket::close_code::try_again_later, why.substr(0, kMaxReasonBytes)};
  }

  tcp::socket& Socket() { return beast::get_lowest_layer(stream); }

  void Fail(ErrorCode error) {
    const auto& reason = stream.reason().reason;
    // A reason that the peer gave with its close becomes the fault as it stands. Without one, a
    // close counts as leaving.
    if (error == beast::websocket::error::closed && !reason.empty())
      return Abort(std::string_view(reason.data(), reason.size()));
    // A peer that drops the connection without TLS's own farewell has left too.
    const bool left = MeansPeerLeft(error) || (kSecure && error == asio::ssl::error::stream_truncated);
    Abort(left ? "" : error.message());
  }

  void AbortAfter(double seconds, std::string_view why) {
    // A new expiry cancels the wait before it, so a channel has one deadline at a time: first for
    // opening, later for a dismissal.
    deadline.expires_after(Duration(seconds));
    // The reason is copied, as the caller's text may be gone by the time the timer fires.
    deadline.async_wait([self = this->shared_from_this(), why = std::string(why)](ErrorCode cancelled) {
      if (!cancelled) self->Abort(why);
    });
  }

  Work ReadNext() {
    if (pause > 0) {
      rest.expires_after(Duration(std::exchange(pause, 0)));
      co_await rest.async_wait(use_awaitable);
    }
    // Cleared only now because Deliver gives the handler a view into this buffer, not a copy.
    inbox.clear();
    co_await stream.async_read(inbox, use_awaitable);
    // Reached after a whole message, so control frames between the fragments of one keep adding
    // up.
    controlFrames = 0;
    if (!stream.got_text()) throw DataError("a binary message");
  }

  Work AwaitTurn() {
    // Queue only posts the turn and never delivers at once. Otherwise Deliver's cancel would come
    // before the wait below and be lost, and the link would hang.
    hub.Queue(this->shared_from_this());
    // The timer serves as a signal: it never runs out, and cancelling it is what ends the wait.
    // The resulting error is expected and dropped.
    turn.expires_at(asio::steady_timer::time_point::max());
    ErrorCode served;
    co_await turn.async_wait(asio::redirect_error(use_awaitable, served));
  }

  void WriteNext() {
    if (ended) return;
    if (!unsent.empty()) {
      // The buffer points into the queue's front, which stays in place until Written removes it;
      // adding to the back of a deque doesn't move it.
      stream.async_write(
          asio::buffer(unsent.front()),
          [self = this->shared_from_this()](ErrorCode error, std::size_t) { self->Written(error); });
    } else if (closing) {
      // The callback has nothing to do but keep the channel alive until the close is over.
      stream.async_close(closeReason, [self = this->shared_from_this()](ErrorCode) {});
    }
  }

  void Written(ErrorCode error) {
    if (error) return Fail(error);
    // Takes off exactly what Send added for this message.
    unsentBytes -= unsent.front().size() + sizeof(std::string);
    unsent.pop_front();
    WriteNext();
  }

  // Declared ahead of the timers, which are built with its executor.
  Stream stream;
  Hub& hub;
  asio::steady_timer deadline, rest, turn;
  beast::flat_buffer inbox;
  std::deque<std::string> unsent;
  std::size_t unsentBytes = 0;
  int controlFrames = 0;
  double pause = 0;
  bool opened = false;
  bool closing = false;
  bool ended = false;
  bool stranger = false;
  beast::websocket::close_reason closeReason;
  // The first reason given for the end; empty if the peer simply left.
  std::string fault;
  std::string peerAddress;
};

void Hub::Queue(std::shared_ptr<Seated> channel) {
  waiting.push_back(std::move(channel));
  if (!std::exchange(serving, true)) asio::post(context, [this] { ServeNext(); });
}

// One turn, then the loop takes in what has arrived meanwhile before the next.
void Hub::ServeNext() {
  // Links that ended while waiting are dropped first, so they take no turn.
  std::erase_if(waiting, [](const auto& channel) { return channel->HasEnded(); });
  if (waiting.empty()) {
    // The chain of turns stops here, and the next Queue starts it again.
    serving = false;
    return;
  }
  const double before = SteadySeconds();
  // The local pointer keeps the channel alive through Deliver, as its address is still needed for
  // the charge.
  const std::shared_ptr<Seated> channel = share.TakeNext(
      waiting, [](const auto& each) -> const std::string& { return each->PeerAddress(); }, before);
  channel->Deliver();
  const double after = SteadySeconds();
  // What is charged is the time the handler took, so an address with costly messages pays more
  // than one with as many cheap ones.
  share.Charge(channel->PeerAddress(), after - before, after);
  asio::post(context, [this] { ServeNext(); });
}

std::optional<std::string_view> Hub::Seat(Seated& newcomer, const asio::ip::address& from) {
  const auto held = seatsOf.find(from);
  const bool addressIsFull = held != seatsOf.end() && held->second >= kMaxLinksOfAnAddress;
  if (addressIsFull || seats.size() >= maxLinks) {
    // An address at its own limit makes room from its own links and costs the others nothing. With
    // 64 held, its 65th replaces its oldest unproven one, even if the server has free seats.
    Seated* oldest = OldestUnproven(addressIsFull ? &from : nullptr);
    if (!oldest) return addressIsFull ? "too many connections from one address" : "the server is full";
    // Frees the seat at once, though the dismissed link may take a while to close. Host's own
    // Unseat then finds nothing.
    Unseat(*oldest);
    oldest->Dismiss("it gave way to a newer connection");
  }
  seats[&newcomer] = {.address = from, .arrival = ++arrivals};
  ++seatsOf[from];
  if (seats.size() == maxLinks && SteadySeconds() > warnedAt + kSecondsBetweenFullWarnings) {
    warnedAt = SteadySeconds();
    Log::Warning("All {} seats are taken: the unproven connections give way to newcomers", maxLinks);
  }
  return std::nullopt;
}

void Hub::Prove(Seated& channel) {
  if (const auto found = seats.find(&channel); found != seats.end()) found->second.proven = true;
}

void Hub::Unseat(Seated& channel) {
  const auto found = seats.find(&channel);
  if (found == seats.end()) return;
  // An address with no seats left is forgotten, or the map would grow with every address ever
  // seen.
  if (--seatsOf[found->second.address] == 0) seatsOf.erase(found->second.address);
  seats.erase(found);
}

Seated* Hub::OldestUnproven(const asio::ip::address* of) const {
  Seated* oldest = nullptr;
  std::uint64_t arrival = UINT64_MAX;
  for (const auto& [channel, place] : seats) {
    // Of unproven arrivals 5 and 9 and a proven 3, this picks 5. The result is null if no seat may
    // be taken.
    if (place.proven || place.arrival > arrival || (of && place.address != *of)) continue;
    oldest = channel;
    arrival = place.arrival;
  }
  return oldest;
}

}  // namespace

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct WebSockets::Loop {
  Loop(LinkHandler& handler, std::size_t seats) : hub(handler, context, seats) {}

  Work AcceptAll(tcp::acceptor acceptor) {
    for (;;) {
      tcp::endpoint peer;
      ErrorCode error;
      tcp::socket socket = co_await acceptor.async_accept(peer, asio::redirect_error(use_awaitable, error));
      if (error) {
        // Out of file descriptors, most likely: trying again at once would spin.
        Log::Warning("Can't accept a connection: {}", error.message());
        asio::steady_timer pause(context, Duration(0.5));
        co_await pause.async_wait(use_awaitable);
      } else if (serverTls) {
        Admit(std::make_shared<Channel<SecureStream>>(hub, std::move(socket), *serverTls), peer.address());
      } else {
        Admit(std::make_shared<Channel<PlainStream>>(hub, std::move(socket)), peer.address());
      }
    }
  }

  template <class Stream>
  void Admit(std::shared_ptr<Channel<Stream>> channel, const asio::ip::address& from) {
    // The seat is taken before the coroutine starts, so connections accepted one after another are
    // counted at once.
    if (const auto refusal = hub.Seat(*channel, from)) {
      Log::Warning("Turned {} away: too many connections", from.to_string());
      if (hub.MayTurnAway())
        asio::co_spawn(context, Channel<Stream>::TurnAway(channel, std::string(*refusal)), asio::detached);
    } else {
      asio::co_spawn(context, Host(channel), asio::detached);
    }
  }

  template <class Stream>
  Work Host(std::shared_ptr<Channel<Stream>> channel) {
    Work opening = channel->Accept();
    co_await Channel<Stream>::Live(channel, std::move(opening), kSecondsToUpgrade);
    hub.Unseat(*channel);
  }

  std::optional<asio::ssl::context> serverTls;
  // By the pin that the server's certificate must have.
  std::map<std::string, asio::ssl::context> clientTls;
  // The hint of 1 tells Asio that a single thread runs the context.
  asio::io_context context{1};
  // Without this, RunFor would return at once whenever no link or listener had anything pending.
  asio::executor_work_guard<asio::io_context::executor_type> keepRunning{context.get_executor()};
  // Destroyed before the context, as the channels that it holds use it.
  Hub hub;
};

namespace {

std::runtime_error TlsError(std::string_view what, const std::string& file,
                            const boost::system::system_error& error) {
  return std::runtime_error(fmt::format("can't use {} {} for TLS: {}", what, file, error.code().message()));
}

asio::ssl::context ServerTls(const Tls& files) {
  asio::ssl::context tls(asio::ssl::context::tls_server);
  // Leaves TLS 1.2 and later.
  tls.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_tlsv1 |
                  asio::ssl::context::no_tlsv1_1);
  try {
    tls.use_certificate_chain_file(files.certificateFile);
  } catch (const boost::system::system_error& error) {
    throw TlsError("the certificate", files.certificateFile, error);
  }
  try {
    // Loaded after the certificate, so that OpenSSL also refuses a key that doesn't belong to it.
    tls.use_private_key_file(files.keyFile, asio::ssl::context::pem);
  } catch (const boost::system::system_error& error) {
    throw TlsError("the key", files.keyFile, error);
  }
  return tls;
}

// Trusts no authority: the server is the one whose own certificate has the pinned digest.
asio::ssl::context ClientTls(const std::string& pin) {
  asio::ssl::context tls(asio::ssl::context::tls_client);
  tls.set_options(asio::ssl::context::no_tlsv1 | asio::ssl::context::no_tlsv1_1);
  tls.set_verify_mode(asio::ssl::verify_peer);
  tls.set_verify_callback([pin](bool, asio::ssl::verify_context& context) {
    X509_STORE_CTX* store = context.native_handle();
    // The certificates above the server's own are passed over, so that the check goes on to depth
    // 0, where the digest decides.
    if (X509_STORE_CTX_get_error_depth(store) > 0) return true;
    const bool pinned = CertificateDigest(X509_STORE_CTX_get_current_cert(store)) == pin;
    if (!pinned) Log::Warning("The server's certificate is not the one whose digest the settings pin");
    return pinned;
  });
  return tls;
}

}  // namespace

WebSockets::WebSockets(LinkHandler& handler, const Tls& tls, std::size_t seats)
    : loop(std::make_unique<Loop>(handler, seats)) {
  if (!tls.certificateFile.empty()) loop->serverTls.emplace(ServerTls(tls));
}
WebSockets::~WebSockets() = default;

Address WebSockets::Listen(const Address& address) {
  try {
    const auto endpoints = tcp::resolver(loop->context).resolve(address.host, std::to_string(address.port));
    // Opens, binds and listens in one step, on the first endpoint found. Connections are accepted
    // once RunFor runs.
    tcp::acceptor acceptor(loop->context, endpoints.begin()->endpoint());
    // The port is read before the acceptor is moved into its coroutine.
    Address bound{address.host, acceptor.local_endpoint().port()};
    asio::co_spawn(loop->context, loop->AcceptAll(std::move(acceptor)), asio::detached);
    return bound;
  } catch (const boost::system::system_error& error) {
    throw std::runtime_error(fmt::format("can't listen on {}: {}", address.Text(), error.code().message()));
  }
}

void WebSockets::Connect(Address address, std::string path, double timeoutSeconds, const std::string& pin,
                         const std::string& from) {
  const auto open = [&]<class Stream>(std::shared_ptr<Channel<Stream>> channel) {
    // The opening holds a bare pointer to the channel; the shared pointer given to Live keeps it
    // valid.
    Work opening = channel->Connect(std::move(address), std::move(path), from);
    asio::co_spawn(loop->context, Channel<Stream>::Live(channel, std::move(opening), timeoutSeconds),
                   asio::detached);
  };
  if (pin.empty()) return open(std::make_shared<Channel<PlainStream>>(loop->hub, tcp::socket(loop->context)));
  auto tls = loop->clientTls.find(pin);
  // One context is made for each pin and used again by later connections.
  if (tls == loop->clientTls.end()) tls = loop->clientTls.emplace(pin, ClientTls(pin)).first;
  open(std::make_shared<Channel<SecureStream>>(loop->hub, tcp::socket(loop->context), tls->second));
}

void WebSockets::RunFor(double seconds) {
  // A context that was stopped returns from run_for at once until it is restarted.
  loop->context.restart();
  loop->context.run_for(Duration(seconds));
}

void WebSockets::Interrupt() {
  // Posted, not called directly: a stop made between two runs would be undone by the restart in
  // RunFor, while a posted one waits for the next run.
  asio::post(loop->context, [&context = loop->context] { context.stop(); });
}

}  // namespace Korvan::SocketIo
