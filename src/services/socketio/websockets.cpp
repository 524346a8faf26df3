#include "services/socketio/websockets.h"

#include <fmt/core.h>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/connect.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <deque>
#include <set>

#include "engine/core/log.h"
#include "services/socketio/packet.h"

namespace Korvan::SocketIo {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::use_awaitable;
using asio::ip::tcp;
using ErrorCode = boost::system::error_code;
using Work = asio::awaitable<void>;

constexpr std::size_t kMaxUnsentBytes = 4 * kMaxMessageBytes;
constexpr std::size_t kMaxLinks = 512;
constexpr std::size_t kMaxLinksOfAnAddress = 64;
constexpr int kMaxControlFramesInARow = 100;
constexpr double kSecondsToUpgrade = 20;

std::chrono::nanoseconds Duration(double seconds) {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds));
}

bool MeansPeerLeft(ErrorCode error) {
  return error == beast::websocket::error::closed || error == asio::error::eof ||
         error == asio::error::connection_reset || error == asio::error::broken_pipe;
}

class Channel final : public Link, public std::enable_shared_from_this<Channel> {
 public:
  explicit Channel(tcp::socket socket) : stream(std::move(socket)), timer(stream.get_executor()) {
    stream.read_message_max(kMaxMessageBytes);
    stream.auto_fragment(false);
    stream.control_callback([this](auto, auto) {
      if (++controlFrames > kMaxControlFramesInARow) Abort("a flood of control frames");
    });
  }

  Work Accept() { co_await stream.async_accept(use_awaitable); }

  Work Connect(Address address, std::string path) {
    tcp::resolver resolver(stream.get_executor());
    const auto endpoints =
        co_await resolver.async_resolve(address.host, std::to_string(address.port), use_awaitable);
    if (ended) co_return;
    co_await asio::async_connect(stream.next_layer(), endpoints, use_awaitable);
    co_await stream.async_handshake(address.Text(), path, use_awaitable);
  }

  // The whole life of a link, from `opening` on.
  static Work Live(std::shared_ptr<Channel> self, Work opening, double timeoutSeconds, LinkHandler& handler) {
    try {
      self->AbortAfter(timeoutSeconds);
      co_await std::move(opening);
      self->timer.cancel();
      self->stream.next_layer().set_option(tcp::no_delay(true));
      handler.Opened(*self);
      while (!self->ended) co_await self->ReadNext(handler);
    } catch (const boost::system::system_error& error) {
      self->Fail(error.code());
    } catch (const std::exception& error) {
      self->Abort(error.what());
    }
    handler.Closed(*self, self->fault);
  }

  void Send(std::string message) override {
    if (ended || closing) return;
    unsentBytes += message.size() + sizeof message;
    if (unsentBytes > kMaxUnsentBytes) return Abort("the peer doesn't read what it is sent");
    unsent.push_back(std::move(message));
    if (unsent.size() == 1) WriteNext();
  }

  void Close() override {
    if (!std::exchange(closing, true) && unsent.empty()) WriteNext();
  }

  void Abort(std::string_view why) override {
    if (std::exchange(ended, true)) return;
    fault = why;
    timer.cancel();
    ErrorCode ignored;
    stream.next_layer().close(ignored);
  }

  void Pause(double seconds) override { pause = seconds; }

 private:
  void Fail(ErrorCode error) { Abort(MeansPeerLeft(error) ? "" : error.message()); }

  void AbortAfter(double seconds) {
    timer.expires_after(Duration(seconds));
    timer.async_wait([self = shared_from_this()](ErrorCode cancelled) {
      if (!cancelled) self->Abort("the connection took too long to open");
    });
  }

  Work ReadNext(LinkHandler& handler) {
    if (pause > 0) {
      timer.expires_after(Duration(std::exchange(pause, 0)));
      co_await timer.async_wait(use_awaitable);
    }
    beast::flat_buffer buffer;
    co_await stream.async_read(buffer, use_awaitable);
    controlFrames = 0;
    if (!stream.got_text()) throw DataError("a binary message");
    if (!ended) handler.Received(*this, {static_cast<const char*>(buffer.data().data()), buffer.size()});
  }

  void WriteNext() {
    if (ended) return;
    if (!unsent.empty()) {
      stream.async_write(asio::buffer(unsent.front()),
                         [self = shared_from_this()](ErrorCode error, std::size_t) { self->Written(error); });
    } else if (closing) {
      stream.async_close({}, [self = shared_from_this()](ErrorCode) {});
    }
  }

  void Written(ErrorCode error) {
    if (error) return Fail(error);
    unsentBytes -= unsent.front().size() + sizeof(std::string);
    unsent.pop_front();
    WriteNext();
  }

  beast::websocket::stream<tcp::socket, false> stream;
  asio::steady_timer timer;
  std::deque<std::string> unsent;
  std::size_t unsentBytes = 0;
  int controlFrames = 0;
  double pause = 0;
  bool closing = false;
  bool ended = false;
  std::string fault;
};

}  // namespace

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct WebSockets::Loop {
  explicit Loop(LinkHandler& handler) : handler(handler) {}

  Work AcceptAll(tcp::acceptor acceptor) {
    for (;;) {
      tcp::endpoint peer;
      ErrorCode error;
      tcp::socket socket = co_await acceptor.async_accept(peer, asio::redirect_error(use_awaitable, error));
      if (error) {
        // Out of file descriptors, most likely: trying again at once would spin.
        Log::Warning("Can't accept a connection: {}", error.message());
        asio::steady_timer rest(context, Duration(0.5));
        co_await rest.async_wait(use_awaitable);
      } else if (guests.size() < kMaxLinks && guests.count(peer.address()) < kMaxLinksOfAnAddress) {
        asio::co_spawn(context, Host(std::move(socket), guests.insert(peer.address())), asio::detached);
      } else {
        Log::Warning("Turned {} away: too many connections", peer.address().to_string());
      }
    }
  }

  Work Host(tcp::socket socket, std::multiset<asio::ip::address>::iterator guest) {
    const auto channel = std::make_shared<Channel>(std::move(socket));
    co_await Channel::Live(channel, channel->Accept(), kSecondsToUpgrade, handler);
    guests.erase(guest);
  }

  LinkHandler& handler;
  std::multiset<asio::ip::address> guests;
  asio::io_context context{1};
  asio::executor_work_guard<asio::io_context::executor_type> keepRunning{context.get_executor()};
};

WebSockets::WebSockets(LinkHandler& handler) : loop(std::make_unique<Loop>(handler)) {}
WebSockets::~WebSockets() = default;

Address WebSockets::Listen(const Address& address) {
  try {
    const auto endpoints = tcp::resolver(loop->context).resolve(address.host, std::to_string(address.port));
    tcp::acceptor acceptor(loop->context, endpoints.begin()->endpoint());
    Address bound{address.host, acceptor.local_endpoint().port()};
    asio::co_spawn(loop->context, loop->AcceptAll(std::move(acceptor)), asio::detached);
    return bound;
  } catch (const boost::system::system_error& error) {
    throw std::runtime_error(fmt::format("can't listen on {}: {}", address.Text(), error.code().message()));
  }
}

void WebSockets::Connect(Address address, std::string path, double timeoutSeconds) {
  const auto channel = std::make_shared<Channel>(tcp::socket(loop->context));
  Work opening = channel->Connect(std::move(address), std::move(path));
  asio::co_spawn(loop->context, Channel::Live(channel, std::move(opening), timeoutSeconds, loop->handler),
                 asio::detached);
}

void WebSockets::RunFor(double seconds) {
  loop->context.restart();
  loop->context.run_for(Duration(seconds));
}

void WebSockets::Interrupt() {
  asio::post(loop->context, [&context = loop->context] { context.stop(); });
}

}  // namespace Korvan::SocketIo
