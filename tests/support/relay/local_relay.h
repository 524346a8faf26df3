#pragma once

#include <list>

#include "server/relay/relay.h"
#include "services/rooms/rooms.h"

namespace Korvan::Rooms {

// Another player, whom the test plays by hand. The relay has dealt with a call when it returns; the game
// hears of it in its next frame.
class Peer : private Link {
 public:
  explicit Peer(Relay& relay) : relay(relay) { relay.Opened(*this); }
  Peer(const Peer&) = delete;
  ~Peer() override { Disconnect(); }

  // Answers the challenge, by default as the game's own client would.
  Peer& Greet(Up::Hello hello = {});
  // Joins the room, or creates it if there is none.
  Peer& Enter(const std::string& room = "room", const RoomOptions& options = {});
  void Raise(int code, const Value& payload, const To& to = To::Others()) {
    Ask(Up::Raise{code, payload, to});
  }
  template <class... Args>
  void Call(int view, const std::string& operation, const To& to, const Args&... arguments) {
    Ask(Up::Call{view, operation, Value::Array(arguments...).template As<Value::List>(), to});
  }
  // `table` is an actor or kRoomTable.
  void Set(int table, const Properties& changes) { Ask(Up::Change{table, changes, {}}); }
  void Ask(const Request& request) { Say(EncodeRequest(request)); }
  void Say(std::string_view bytes) { relay.Received(*this, bytes); }
  void Disconnect() { relay.Closed(*this, DisconnectCause::Lost); }

  // Takes the notices of one kind out of `heard`.
  template <class Kind>
  std::vector<Kind> Take() {
    std::vector<Kind> taken;
    std::erase_if(heard, [&](const Notice& notice) {
      if (const Kind* wanted = std::get_if<Kind>(&notice)) taken.push_back(*wanted);
      return std::holds_alternative<Kind>(notice);
    });
    return taken;
  }
  // The same for the events of one code and the calls of one name, giving payloads and argument arrays.
  std::vector<Value> TakeEvents(int code);
  std::vector<Value> TakeCalls(std::string_view operation);

  // What it joins with. Its actor is set on joining.
  Player self;
  std::vector<Notice> heard;
  std::optional<DisconnectCause> dropped;

 private:
  void Send(std::string_view message, Delivery delivery) override;
  void Close(DisconnectCause cause) override { dropped = cause; }

  Relay& relay;
};

// The real relay inside the test's process, on the world's real-time clock. While it lives the game's client
// connects to it. Make it a member of a WorldTest that has installed the rooms, and link test_relay.
//
//   Peer& bob = relay.AddPeer("Bob").Enter();   // first, so he is master
//   relay.Enter();
//   bob.Raise(185, Value::Array(5.f, 185.f));
//   Step();
class LocalRelay : private Entity {
 public:
  LocalRelay();
  ~LocalRelay() override;

  // Connected and greeted.
  Peer& AddPeer(const std::string& nickName = "Peer", const Properties& properties = {});
  // These step frames until the game's client is that far. Enter joins the room, or creates it.
  void Connect();
  void Enter(const std::string& room = "room", const RoomOptions& options = {});
  // Moves the rooms' clocks on. The client follows at its next ping, within a second.
  void Skip(double seconds) { skipped += seconds; }
  // The game's client loses its link.
  void Cut();

  Relay relay;

 private:
  class Wire;

  std::list<Peer> peers;
  Wire* wire = nullptr;
  double skipped = 0;
};

}  // namespace Korvan::Rooms
