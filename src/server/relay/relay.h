#pragma once

#include <map>
#include <random>
#include <set>
#include <unordered_map>

#include "server/relay/live_room.h"

namespace Korvan::Rooms {

// Lobbies and rooms, over any links. It admits only clients that hold the key, and drops one that breaks the
// protocol or floods.
class Relay final : public LinkHandler {
 public:
  // What a client gets that asks for the best region.
  static constexpr std::string_view kHomeRegion = "eu";

  // The rooms' clocks run `speed` times as fast as real time.
  explicit Relay(std::string key, double speed = 1) : key(std::move(key)), speed(speed) {}

  void Opened(Link& link) override;
  void Received(Link& link, std::string_view message) override;
  void Closed(Link& link, DisconnectCause cause) override;

  // Sets the time, in real seconds from any start.
  void SetTime(double realSeconds) { real = realSeconds; }
  // Sends the room lists that have changed, and dismisses those who never said hello.
  void Tidy();
  int PlayersOnline() const { return playersOnline; }

 private:
  // Clients meet only within one region and version.
  using Partition = std::pair<std::string, std::string>;
  using RoomKey = std::pair<Partition, std::string>;
  using LobbyKey = std::pair<Partition, std::string>;

  struct Client {
    Link* link = nullptr;
    // Until it has answered.
    std::string challenge;
    double openedAt = 0;
    // When its messages so far are paid for, on the rooms' time.
    double paidUntil = 0;
    Partition partition;
    std::string userId;
    std::optional<std::string> lobby;
    LiveRoom* room = nullptr;
    int actor = 0;

    void Send(const Notice& notice) const { link->Send(EncodeNotice(notice), Delivery::Reliable); }
  };

  void Greet(Client& client, const Up::Hello& hello);
  void Handle(Client& client, const Up::Hello& hello);
  void Handle(Client& client, const Up::Ping& ping);
  void Handle(Client& client, const Up::EnterLobby& enter);
  void Handle(Client& client, const Up::FindFriends& find);
  void Handle(Client& client, const Up::Create& create);
  void Handle(Client& client, const Up::Join& join);
  void Handle(Client& client, const Up::JoinRandom& join);
  void Handle(Client& client, const Up::Leave& leave);
  void Handle(Client& client, const Up::Kick& kick);
  template <class RoomRequest>
  void Handle(Client& client, RoomRequest request);

  void Seat(Client& client, LiveRoom& room, const Player& self);
  void Unseat(Client& client);
  void Charge(Client& client, std::size_t bytes) const;
  void Drop(Link& link, DisconnectCause cause);
  std::vector<LiveRoom*> VisibleRooms(const LobbyKey& lobby);
  std::string RoomList(const LobbyKey& lobby);
  double Now() const { return real * speed; }

  std::string key;
  double speed;
  double real = 0, sweptAt = 0;
  int playersOnline = 0;
  std::unordered_map<Link*, Client> clients;
  std::map<RoomKey, LiveRoom> rooms;
  std::set<LobbyKey> changedLobbies;
  std::minstd_rand chance{std::random_device()()};
};

}  // namespace Korvan::Rooms
