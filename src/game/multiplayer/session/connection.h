#pragma once

#include <vector>

#include "services/rooms/rooms.h"

namespace Korvan {

class Text;

// Rooms::Connect, as this version and this account.
bool ConnectToRooms();

// The menu's way to the relay: it connects, says who the player is, and guards the online menu.
class PhotonConnector : public Component {
 public:
  static void Describe(Type<PhotonConnector>& type);

  void ConnectToPhoton();
  void SetPlayerCustomProperties();
  // Opens the online menu once the game server and the relay both answer.
  void CheckConnections();
  void OpenOnlineMenuElements();
  void StopReconnecting();

  void Wake() override;

 private:
  void Introduce();
  Routine ReconnectToPhoton();

  void ShowServerTaken(const std::string& address);

  Ref<Object> notConnectedToServer, waitingPanel, lobbyGameObject;
  // Where another program holds the server's port, the player is told so, and where to change it.
  Ref<Object> serverTaken;
  Ref<Text> serverTakenText;
  Running reconnecting;
};

// Tells the player why the relay is out of reach. Only the menu has one: it ends any membership of a room.
class AuthenticationPhoton : public Component {
 public:
  static constexpr char VERSION[] = "v0.3.8";
  // For a lobby that finds the client offline.
  static inline Event<> tryToConnectPhoton;

  static void Describe(Type<AuthenticationPhoton>& type);
  static bool networkOn();

  void LoginToPhotonIfNetworkAvailable();
  void Authenticate() { Run(TryToConnectPhoton()); }
  void DisconnectFromPhoton();
  void UpdatePhotonName();
  void LogCountOfPlayers();

  void Wake() override;

  // With this many players online, this one included, the relay counts as full.
  int limitCCU = Rooms::kMaxPlayersOnline;

 private:
  Routine TryToConnectPhoton();
  void CheckPlayerLimit();
  void OnDisconnected(Rooms::DisconnectCause cause);

  Ref<Object> waitingPanel, reconnectPanel, loginPanel, serverFullPanel;
  // Screens that make no sense without the relay.
  std::vector<Ref<Object>> multiObjects;
  bool isServerFull = false;
};

// Shows its popup while the device has no network. The first one lives for the whole run.
class NetworkManager : public Component {
 public:
  static void Describe(Type<NetworkManager>& type);
  static bool internetConnection() { return AuthenticationPhoton::networkOn(); }

  void PrintState();

  void Wake() override;
  void Update() override;

 private:
  static inline Ref<NetworkManager> instance;

  Ref<Object> noConnectionPopup;
  int counter = 0;
};

}  // namespace Korvan
