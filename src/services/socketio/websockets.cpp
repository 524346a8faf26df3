#include "services/socketio/websockets.h"

#include <fmt/core.h>
#include <openssl/x509.h>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/connect.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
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
#include <set>

#include "engine/core/log.h"
#include "services/settings/secrets.h"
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

using PlainStream = beast::websocket::stream<tcp::socket, false>;
using SecureStream = beast::websocket::stream<asio::ssl::stream<tcp::socket>, false>;

bool MeansPeerLeft(ErrorCode error) {
  return error == beast::websocket::error::closed || error == asio::error::eof ||
         error == asio::error::connection_reset || error == asio::error::broken_pipe;
}

// Over TLS or not, as the stream is.
template <class Stream>
class Channel final : public Link, public std::enable_shared_from_this<Channel<Stream>> {
 public:
  template <class... Tls>
  explicit Channel(tcp::socket socket, Tls&... tls)
      : stream(std::move(socket), tls...), timer(stream.get_executor()) {
    stream.read_message_max(kMaxMessageBytes);
    stream.auto_fragment(false);
    stream.control_callback([this](auto, auto) {
      if (++controlFrames > kMaxControlFramesInARow) Abort("a flood of control frames");
    });
  }

  Work Accept() {
    if constexpr (kSecure)
      co_await stream.next_layer().async_handshake(asio::ssl::stream_base::server, use_awaitable);
    stream.set_option(beast::websocket::stream_base::decorator([](beast::websocket::response_type& answer) {
      answer.set(beast::http::field::server, kServerName);
    }));
    co_await stream.async_accept(use_awaitable);
  }

  Work Connect(Address address, std::string path) {
    tcp::resolver resolver(stream.get_executor());
    const auto endpoints =
        co_await resolver.async_resolve(address.host, std::to_string(address.port), use_awaitable);
    if (ended) co_return;
    co_await asio::async_connect(Socket(), endpoints, use_awaitable);
    // Until the answer names the server, whatever took the connection is a stranger: one that never
    // answers, hangs up or speaks another protocol.
    stranger = true;
    if constexpr (kSecure)
      co_await stream.next_layer().async_handshake(asio::ssl::stream_base::client, use_awaitable);
    beast::websocket::response_type answer;
    ErrorCode error;
    co_await stream.async_handshake(answer, address.Text(), path, asio::redirect_error(use_awaitable, error));
    stranger = answer[beast::http::field::server] != kServerName;
    if (error) throw boost::system::system_error(error);
  }

  // The whole life of a link, from `opening` on.
  static Work Live(std::shared_ptr<Channel> self, Work opening, double timeoutSeconds, LinkHandler& handler) {
    try {
      self->AbortAfter(timeoutSeconds);
      co_await std::move(opening);
      self->timer.cancel();
      self->Socket().set_option(tcp::no_delay(true));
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
    Socket().close(ignored);
  }

  void Pause(double seconds) override { pause = seconds; }
  bool ReachedAStranger() const override { return stranger; }

 private:
  static constexpr bool kSecure = std::is_same_v<Stream, SecureStream>;

  tcp::socket& Socket() { return beast::get_lowest_layer(stream); }

  void Fail(ErrorCode error) {
    const bool left = MeansPeerLeft(error) || (kSecure && error == asio::ssl::error::stream_truncated);
    Abort(left ? "" : error.message());
  }

  void AbortAfter(double seconds) {
    timer.expires_after(Duration(seconds));
    timer.async_wait([self = this->shared_from_this()](ErrorCode cancelled) {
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
      stream.async_write(
          asio::buffer(unsent.front()),
          [self = this->shared_from_this()](ErrorCode error, std::size_t) { self->Written(error); });
    } else if (closing) {
      stream.async_close({}, [self = this->shared_from_this()](ErrorCode) {});
    }
  }

  void Written(ErrorCode error) {
    if (error) return Fail(error);
    unsentBytes -= unsent.front().size() + sizeof(std::string);
    unsent.pop_front();
    WriteNext();
  }

  Stream stream;
  asio::steady_timer timer;
  std::deque<std::string> unsent;
  std::size_t unsentBytes = 0;
  int controlFrames = 0;
  double pause = 0;
  bool closing = false;
  bool ended = false;
  bool stranger = false;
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
    if (serverTls) {
      co_await Live(std::make_shared<Channel<SecureStream>>(std::move(socket), *serverTls),
                    kSecondsToUpgrade);
    } else {
      co_await Live(std::make_shared<Channel<PlainStream>>(std::move(socket)), kSecondsToUpgrade);
    }
    guests.erase(guest);
  }

  template <class Stream>
  Work Live(std::shared_ptr<Channel<Stream>> channel, double timeoutSeconds) {
    Work opening = channel->Accept();
    co_await Channel<Stream>::Live(channel, std::move(opening), timeoutSeconds, handler);
  }

  LinkHandler& handler;
  std::optional<asio::ssl::context> serverTls;
  // By the pin that the server's certificate must have.
  std::map<std::string, asio::ssl::context> clientTls;
  std::multiset<asio::ip::address> guests;
  asio::io_context context{1};
  asio::executor_work_guard<asio::io_context::executor_type> keepRunning{context.get_executor()};
};

namespace {

std::runtime_error TlsError(std::string_view what, const std::string& file,
                            const boost::system::system_error& error) {
  return std::runtime_error(fmt::format("can't use {} {} for TLS: {}", what, file, error.code().message()));
}

asio::ssl::context ServerTls(const Tls& files) {
  asio::ssl::context tls(asio::ssl::context::tls_server);
  tls.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_tlsv1 |
                  asio::ssl::context::no_tlsv1_1);
  try {
    tls.use_certificate_chain_file(files.certificateFile);
  } catch (const boost::system::system_error& error) {
    throw TlsError("the certificate", files.certificateFile, error);
  }
  try {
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
    if (X509_STORE_CTX_get_error_depth(store) > 0) return true;
    const bool pinned = CertificateDigest(X509_STORE_CTX_get_current_cert(store)) == pin;
    if (!pinned) Log::Warning("The server's certificate is not the one whose digest the settings pin");
    return pinned;
  });
  return tls;
}

}  // namespace

WebSockets::WebSockets(LinkHandler& handler, const Tls& tls) : loop(std::make_unique<Loop>(handler)) {
  if (!tls.certificateFile.empty()) loop->serverTls.emplace(ServerTls(tls));
}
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

void WebSockets::Connect(Address address, std::string path, double timeoutSeconds, const std::string& pin) {
  const auto open = [&]<class Stream>(std::shared_ptr<Channel<Stream>> channel) {
    Work opening = channel->Connect(std::move(address), std::move(path));
    asio::co_spawn(loop->context,
                   Channel<Stream>::Live(channel, std::move(opening), timeoutSeconds, loop->handler),
                   asio::detached);
  };
  if (pin.empty()) return open(std::make_shared<Channel<PlainStream>>(tcp::socket(loop->context)));
  auto tls = loop->clientTls.find(pin);
  if (tls == loop->clientTls.end()) tls = loop->clientTls.emplace(pin, ClientTls(pin)).first;
  open(std::make_shared<Channel<SecureStream>>(tcp::socket(loop->context), tls->second));
}

void WebSockets::RunFor(double seconds) {
  loop->context.restart();
  loop->context.run_for(Duration(seconds));
}

void WebSockets::Interrupt() {
  asio::post(loop->context, [&context = loop->context] { context.stop(); });
}

}  // namespace Korvan::SocketIo
