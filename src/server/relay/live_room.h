#pragma once

#include "services/room_protocol/link.h"
#include "services/room_protocol/messages.h"

namespace Korvan::Rooms {

// A room on the relay. It takes one request at a time and tells the members at once, which gives all of them
// the same order.
class LiveRoom {
 public:
  LiveRoom(const RoomOptions& options, std::string name, std::string lobby, double createdAt);

  const std::string& Name() const { return state.name; }
  const std::string& Lobby() const { return lobby; }
  double Clock(double now) const { return now - createdAt; }
  bool IsEmpty() const { return links.empty(); }
  bool IsVisible() const { return state.visible; }
  RoomInfo Listing() const;
  // Why nobody can join now.
  std::optional<Failure> Obstacle() const;
  // Null for one who is not here.
  Link* LinkOf(int actor) const;
  bool IsMaster(int actor) const { return state.players.front().actor == actor; }

  // Gives the actor number.
  int Admit(Link& link, Player player, double now);
  void Remove(int actor);

  // From a member. These throw DataError when it has broken the protocol.
  void Handle(int actor, const Up::Change& change);
  void Handle(int actor, const Up::Rename& rename);
  void Handle(int actor, const Configure& configure);
  void Handle(int actor, Up::Raise raise);
  void Handle(int actor, Up::Call call);
  void Handle(int actor, Up::Stream stream);

 private:
  struct BufferedCall {
    int sender, view;
    std::string operation, message;
  };

  Player* Find(int actor);
  // Whether the game itself would write this: members are not trusted with each other's tables.
  bool Permits(int actor, const Up::Change& change, const Properties& table) const;
  void Send(int sender, const To& to, std::string_view message, Delivery delivery = Delivery::Reliable);
  void Buffer(BufferedCall call);
  std::size_t BufferedBytes(int sender) const;
  void DropRepeatedCalls(int sender);

  Room state;
  // In step with the players.
  std::vector<Link*> links;
  std::vector<BufferedCall> buffer;
  std::string lobby;
  double createdAt;
  int lastActor = 0;
};

}  // namespace Korvan::Rooms
