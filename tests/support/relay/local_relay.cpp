/*
 * Joins the game's client and the peers played by hand to one relay by direct calls, without a
 * network. A Peer's request goes straight into the relay, whose notices come back through Send
 * into `heard`. The client holds a Wire: what it sends reaches the relay at once, but the answers
 * lie in `sent` until it polls. The relay's clock is set in the Load phase of the world, so the
 * client's progress depends on stepping frames.
 */
#include "support/relay/local_relay.h"

#include "engine/core/world.h"
#include "services/rooms/uplink.h"
#include "services/settings/settings.h"

namespace Korvan::Rooms {
namespace {

void StepUntil(bool (*holds)()) {
  // The check comes before the step, so a condition that already holds costs no frame. Ten frames
  // are the most it steps.
  for (int frames = 0; !holds(); ++frames) {
    if (frames == 10) throw std::runtime_error("the relay did not let the client in");
    World::Step(1 / 60.f);
  }
}

}  // namespace

Peer& Peer::Greet(Up::Hello hello) {
  // The challenge must be in `heard` by now, or at(0) throws.
  const std::string challenge = Take<Down::Challenge>().at(0).text;
  // Only empty fields are filled in, so a test can greet with a wrong proof or version of its own.
  if (hello.proof.empty()) hello.proof = Proof(Settings::Current().handshakeKey, challenge);
  if (hello.version.empty()) hello.version = Version();
  Ask(hello);
  return *this;
}

Peer& Peer::Enter(const std::string& room, const RoomOptions& options) {
  Ask(Up::Join{self, room});
  if (!Take<Down::Refused>().empty()) Ask(Up::Create{self, room, options, {}});
  return *this;
}

std::vector<Value> Peer::TakeEvents(int code) {
  std::vector<Value> payloads;
  std::erase_if(heard, [&](const Notice& notice) {
    const auto* event = std::get_if<Down::Raised>(&notice);
    // The comma expression copies the payload and then yields true, so a matching notice is handed
    // over and erased in one pass, in the order of arrival.
    return event && event->code == code && (payloads.push_back(event->payload), true);
  });
  return payloads;
}

std::vector<Value> Peer::TakeCalls(std::string_view operation) {
  std::vector<Value> arguments;
  std::erase_if(heard, [&](const Notice& notice) {
    const auto* call = std::get_if<Down::Called>(&notice);
    return call && call->operation == operation && (arguments.emplace_back(call->arguments), true);
  });
  return arguments;
}

void Peer::Send(std::string_view message, Delivery) {
  const Notice& notice = heard.emplace_back(DecodeNotice(message));
  // Takes the last player in the room's list to be this peer.
  if (const auto* joined = std::get_if<Down::Joined>(&notice)) self.actor = joined->room.players.back().actor;
}

// The client's end, which holds the relay's.
class LocalRelay::Wire final : public Uplink {
 public:
  explicit Wire(LocalRelay& owner) : owner(owner) {
    owner.wire = this;
    owner.relay.Opened(far);
  }
  ~Wire() override {
    Close(DisconnectCause::Lost);
    // A newer Wire may have taken the place already, and must stay there.
    if (owner.wire == this) owner.wire = nullptr;
  }

  void Send(std::string_view message, Delivery) override { owner.relay.Received(far, message); }
  void Close(DisconnectCause cause) override {
    owner.relay.Closed(far, cause);
    far.Close(cause);
  }
  std::optional<DisconnectCause> Poll(std::vector<std::string>& messages) override {
    // Messages that came before the end are still handed over along with its cause.
    messages.insert(messages.end(), far.sent.begin(), far.sent.end());
    far.sent.clear();
    return far.end;
  }

 private:
  struct FarEnd final : Link {
    void Send(std::string_view message, Delivery) override { sent.emplace_back(message); }
    void Close(DisconnectCause cause) override { end = cause; }

    std::vector<std::string> sent;
    std::optional<DisconnectCause> end;
  };

  LocalRelay& owner;
  FarEnd far;
};

LocalRelay::LocalRelay() : relay(Settings::Current().handshakeKey) {
  // The factory holds `this`, so it must not be used once this object is gone.
  Reset([this] { return std::make_unique<Wire>(*this); });
  World::At(World::Phase::Load).Add(Owner(this), [this] {
    // After Skip(30) the relay's time runs 30 seconds ahead of the real one.
    relay.SetTime(Time::RealNow() + skipped);
    relay.Tidy();
  });
}

LocalRelay::~LocalRelay() { Reset(); }

Peer& LocalRelay::AddPeer(const std::string& nickName, const Properties& properties) {
  Peer& peer = peers.emplace_back(relay);
  peer.self = {.nickName = nickName, .properties = properties};
  return peer.Greet();
}

void LocalRelay::Connect() {
  if (!IsConnected()) Rooms::Connect();
  StepUntil(IsReady);
}

void LocalRelay::Enter(const std::string& room, const RoomOptions& options) {
  Connect();
  JoinRoom(room);
  // InRoom is asked only after this wait, when the attempt to join is over; creating the room is
  // the fallback.
  StepUntil(IsReady);
  if (!InRoom()) CreateRoom(room, options);
  StepUntil(InRoom);
}

void LocalRelay::Cut() {
  if (wire) wire->Close(DisconnectCause::Lost);
}

}  // namespace Korvan::Rooms
