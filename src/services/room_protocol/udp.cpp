/*
 * Carries the rooms' messages over UDP with ENet. Sockets owns an ENet host and pairs its peers
 * with Seats, the links that a handler sees; Service pumps events, reports them to the handler and
 * sends what it queued. UdpHost wraps this for a listening relay or for dialling out. UdpUplink
 * puts a dialling host behind a mutex, serviced both by the client's polls and by a thread of its
 * own.
 */
#include "services/room_protocol/udp.h"

#include <enet/enet.h>
#include <fcntl.h>
#include <fmt/core.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <span>
#include <system_error>
#include <thread>

#include "services/room_protocol/messages.h"

namespace Korvan::Rooms {
namespace {

// One for each Delivery, whose value Send uses as the channel number, so neither kind waits for
// the other's order.
constexpr int kChannels = 2;
constexpr int kSilenceMs = 5000;
// Seats for those who are only to be told that the relay is full.
constexpr std::size_t kSpareSeats = 16;
// What a peer may leave unacknowledged.
constexpr std::size_t kMaxBacklogBytes = 8 << 20;
// So that a flood leaves time for other work.
constexpr int kEventsAService = 1024;
constexpr std::size_t kSpareMessages = 32;

// One place in the host, used by one connection after another. Queued packets point back to it, so
// it must stay at its address and outlive them.
class Seat final : public Link {
 public:
  void Send(std::string_view message, Delivery delivery) override {
    // A Close takes the peer out of the connected state at once, so later messages are dropped
    // even though `open` lasts until the end is reported.
    if (!open || peer->state != ENET_PEER_STATE_CONNECTED) return;
    if (backlog > kMaxBacklogBytes) return Close(DisconnectCause::Lost);
    const bool reliable = delivery == Delivery::Reliable;
    ENetPacket* packet =
        enet_packet_create(message.data(), message.size(),
                           reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT);
    if (!packet) throw std::bad_alloc();
    backlog += message.size();
    packet->userData = this;
    // ENet calls this whenever it frees the packet, delivered or not, so `backlog` counts the
    // bytes it still holds.
    packet->freeCallback = [](ENetPacket* done) {
      static_cast<Seat*>(done->userData)->backlog -= done->dataLength;
    };
    // A refused packet is still ours. Destroying it runs the callback, which takes back what was
    // added to `backlog`.
    if (enet_peer_send(peer, static_cast<enet_uint8>(delivery), packet) < 0) enet_packet_destroy(packet);
  }

  void Close(DisconnectCause cause) override {
    // 0 is what a timeout reports.
    const auto data = static_cast<enet_uint32>(cause) + 1;
    (cause == DisconnectCause::Requested ? enet_peer_disconnect_later : enet_peer_disconnect)(peer, data);
  }

  ENetPeer* peer = nullptr;
  std::size_t backlog = 0;
  enet_uint32 heardAt = 0;
  bool open = false;
};

DisconnectCause CauseOf(enet_uint32 data, bool wasOpen) {
  // The number comes from the other end, so it is checked before the cast. 0 or anything above 6
  // is judged by whether the link had opened.
  if (data > 0 && data <= static_cast<enet_uint32>(DisconnectCause::BrokeProtocol) + 1)
    return static_cast<DisconnectCause>(data - 1);
  return wasOpen ? DisconnectCause::Lost : DisconnectCause::Unreachable;
}

std::optional<ENetAddress> Resolve(const Address& address) {
  ENetAddress resolved{.port = address.port};
  if (enet_address_set_host(&resolved, address.host.c_str()) < 0) return std::nullopt;
  return resolved;
}

}  // namespace

class UdpHost::Sockets {
 public:
  Sockets(LinkHandler& handler, const ENetAddress* address, std::size_t seatCount,
          std::size_t maxMessageBytes)
      : handler(handler), seats(seatCount), host(enet_host_create(address, seatCount, kChannels, 0, 0)) {
    if (!host) return;
    fcntl(host->socket, F_SETFD, FD_CLOEXEC);
    // The limit holds both ways, and the longest messages are the relay's.
    host->maximumPacketSize = kMaxNoticeBytes;
    // Sixteen of the longest messages may wait for a peer: 256 KiB at the relay, 16 MiB at a
    // client.
    host->maximumWaitingData = maxMessageBytes * 16;
    for (std::size_t i = 0; i < seatCount; ++i) seats[i].peer = &host->peers[i];
    FitSeats();
  }

  ~Sockets() {
    if (!host) return;
    enet_host_flush(host);
    for (const Seat& seat : seats) enet_peer_disconnect_now(seat.peer, 0);
    // This frees the remaining packets, whose callbacks write to the seats. The seats still exist,
    // since members are destroyed after this body. No Closed is reported from here.
    enet_host_destroy(host);
  }

  void Service(double seconds) {
    ENetEvent event;
    // What the events make the handler send leaves together, after the last of them.
    int found = enet_host_service(host, &event, static_cast<enet_uint32>(seconds * 1000));
    for (int count = 1; found > 0; ++count) {
      Handle(event);
      // Events beyond the limit stay queued in ENet for the next call.
      if (count == kEventsAService) break;
      found = enet_host_check_events(host, &event);
    }
    // Comes after the events, so that what has just been heard counts, and before the flush and
    // the fitting, which then cover what Closed led to.
    DropSilentPeers();
    enet_host_flush(host);
    FitSeats();
  }

  LinkHandler& handler;
  std::vector<Seat> seats;
  ENetHost* host;

 private:
  void Handle(const ENetEvent& event) {
    // A seat has the same index as its peer.
    Seat& seat = seats[event.peer - host->peers];
    seat.heardAt = host->serviceTime;
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
      // Otherwise a jittery round trip would thin out the poses.
      enet_peer_throttle_configure(seat.peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, 2, 0);
      seat.open = true;
      handler.Opened(seat);
    } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
      // Frees the packet even if the handler throws. The handler's view of the message ends with
      // the call.
      const std::unique_ptr<ENetPacket, void (*)(ENetPacket*)> packet(event.packet, enet_packet_destroy);
      handler.Received(seat, {reinterpret_cast<const char*>(packet->data), packet->dataLength});
    } else {
      // The seat is marked closed before the handler runs, so a Send from within Closed does
      // nothing.
      handler.Closed(seat, CauseOf(event.data, std::exchange(seat.open, false)));
    }
  }

  // ENet's own timeout is checked at doubling intervals, so a room might wait twice as long for a dead
  // master.
  void DropSilentPeers() {
    for (Seat& seat : std::span(seats).first(host->peerCount)) {
      const enet_uint32 now = host->serviceTime;
      // The more recent sign of life decides: last event 6000 ms ago but last receipt 1000 ms ago
      // keeps the peer. Unsigned subtraction stays right when the clock wraps.
      if (!seat.open || std::min(now - seat.heardAt, now - seat.peer->lastReceiveTime) < kSilenceMs) continue;
      // ENet raises no event for this call, hence the report by hand below.
      enet_peer_disconnect_now(seat.peer, 0);
      seat.open = false;
      handler.Closed(seat, DisconnectCause::Lost);
    }
  }

  // ENet visits every seat several times a call, so it is shown only those in use and a few more.
  void FitSeats() {
    std::size_t used = host->peerCount;
    while (used > 0 && host->peers[used - 1].state == ENET_PEER_STATE_DISCONNECTED) --used;
    // `used` ends one past the highest busy seat, so with seat 40 the last in use, 57 are shown.
    // Gaps below it stay visible and can be filled.
    host->peerCount = std::min(seats.size(), used + kSpareSeats);
  }
};

UdpHost::UdpHost(LinkHandler& handler, const Address& address) {
  const std::optional<ENetAddress> local = Resolve(address);
  if (local)
    sockets = std::make_unique<Sockets>(handler, &*local, kMaxPlayersOnline + kSpareSeats, kMaxRequestBytes);
  if (!sockets || !sockets->host) {
    // Saved first, because building the text could change errno.
    const int error = errno;
    throw std::runtime_error(fmt::format("can't listen on {} for UDP: {}", address.Text(),
                                         local ? std::generic_category().message(error) : "no such address"));
  }
}

UdpHost::UdpHost(LinkHandler& handler)
    : sockets(std::make_unique<Sockets>(handler, nullptr, 1, kMaxNoticeBytes)) {
  if (!sockets->host) throw std::runtime_error("cannot open a UDP socket");
}

UdpHost::~UdpHost() = default;

std::uint16_t UdpHost::Port() const { return sockets->host->address.port; }
void UdpHost::Service(double seconds) { sockets->Service(seconds); }
void UdpHost::Flush() { enet_host_flush(sockets->host); }

// Null if the name does not resolve or no seat is free. A link that is returned is not open yet:
// Opened or Closed follows from a later Service.
Link* UdpHost::Dial(const Address& address) {
  const std::optional<ENetAddress> remote = Resolve(address);
  ENetPeer* peer = remote ? enet_host_connect(sockets->host, &*remote, kChannels, 0) : nullptr;
  if (!peer) return nullptr;
  // DropSilentPeers skips seats that never opened, so an unanswered dial relies on this timeout.
  // The 0 keeps ENet's default for the remaining setting.
  enet_peer_timeout(peer, 0, kSilenceMs, kSilenceMs);
  return &sockets->seats[peer - sockets->host->peers];
}

namespace {

// The mutex guards what the two threads share. The handler's methods run inside host.Service with
// the lock already held, so they must not take it again.
class UdpUplink final : public Uplink, private LinkHandler {
 public:
  explicit UdpUplink(const Address& address)
      : keeper([this, address](const std::stop_token& stop) { KeepAlive(address, stop); }) {}

  void Send(std::string_view message, Delivery delivery) override {
    const std::scoped_lock lock(mutex);
    if (link) link->Send(message, delivery);
  }

  void Close(DisconnectCause cause) override {
    const std::scoped_lock lock(mutex);
    // Without an open link no Closed needs awaiting, so the cause goes straight to the next Poll.
    if (opened && link) return link->Close(cause);
    end = cause;
  }

  std::optional<DisconnectCause> Poll(std::vector<std::string>& messages) override {
    const std::scoped_lock lock(mutex);
    // Messages that arrived just before the end are handed over together with the cause.
    Collect();
    std::ranges::move(arrived, std::back_inserter(messages));
    arrived.clear();
    return end;
  }

  void Recycle(std::vector<std::string>& messages) override {
    const std::scoped_lock lock(mutex);
    for (std::string& message : messages) {
      if (spares.size() < kSpareMessages) spares.push_back(std::move(message));
    }
    messages.clear();
  }

  void Flush() override {
    const std::scoped_lock lock(mutex);
    // Without a link the keeper may still be dialling on the host without the lock, so the host
    // must be left alone.
    if (link) host.Flush();
  }

 private:
  void KeepAlive(const Address& address, const std::stop_token& stop) {
    // The host is this thread's alone until there is a link.
    Link* dialled = host.Dial(address);
    // Taken only after dialling, since a slow name lookup would otherwise block the client's
    // calls.
    std::unique_lock lock(mutex);
    link = dialled;
    if (!link) end = DisconnectCause::Unreachable;
    for (std::condition_variable_any rest; link && !stop.stop_requested();) {
      Collect();
      // Releases the lock while it waits, and a stop request wakes it early. The regular turns
      // keep the connection answered when the client does not poll.
      rest.wait_for(lock, stop, std::chrono::milliseconds(100), [] { return false; });
    }
  }

  // A service ends at the first datagrams that brought something.
  void Collect() {
    // The -1 becomes the largest size, so the first turn runs. If the list grows from 0 to 3 to 5
    // and then stays, the third turn is the last. Closed clears `link`, which ends the loop too.
    for (std::size_t before = -1, turns = 0; link && before != arrived.size() && turns < 16; ++turns) {
      before = arrived.size();
      host.Service(0);
    }
  }

  void Opened(Link&) override { opened = true; }
  void Received(Link&, std::string_view message) override {
    if (spares.empty()) spares.emplace_back();
    // Copies into a spare's memory and moves that string out; the emptied slot is then dropped.
    arrived.push_back(std::move(spares.back().assign(message)));
    spares.pop_back();
  }
  void Closed(Link&, DisconnectCause cause) override {
    link = nullptr;
    end = cause;
  }

  std::mutex mutex;
  UdpHost host{*this};
  Link* link = nullptr;
  bool opened = false;
  std::vector<std::string> arrived, spares;
  std::optional<DisconnectCause> end;
  // Declared last, so the thread starts when the other members are ready and is stopped and joined
  // before they are destroyed.
  std::jthread keeper;
};

}  // namespace

std::unique_ptr<Uplink> DialRelay(const Address& address) { return std::make_unique<UdpUplink>(address); }

}  // namespace Korvan::Rooms
