/*
 * Brings the client to the room relay and turns the ways of being out of reach into panels. The
 * menu's check opens the online menu when the game server and the relay both answer, and otherwise
 * shows a notice or starts a loop that keeps connecting. Relay events drive the rest: reaching the
 * master sets the player's name and properties and checks the player count, and a disconnect
 * decides which panel to show. Apart from that, a watcher that outlives scene loads shows a popup
 * while the device has no network.
 */
#include "game/multiplayer/session/connection.h"

#include <algorithm>
#include <utility>

#include "engine/core/number_format.h"
#include "engine/ui/text.h"
#include "game/backend/data/external_database.h"
#include "game/backend/data/saved/identity.h"
#include "game/backend/data/saved/progress.h"
#include "game/backend/session/socket_component.h"
#include "game/backend/session/socket_manager.h"
#include "game/backend/sign_in/network_connection_status.h"
#include "game/character/saved/saved_characters.h"
#include "game/shell/language/translate.h"
#include "services/device/reachability.h"

namespace Korvan {
namespace {

constexpr double kReconnectSeconds = 3;
// A shorter drop is not worth a popup.
constexpr int kQuietFramesOffline = 11;

}  // namespace

// The version and the user id are set first, so that the attempt is made with them.
bool ConnectToRooms() {
  Rooms::SetVersion(AuthenticationPhoton::VERSION);
  Rooms::SetUserId(Database::UserId.Get());
  return Rooms::Connect();
}

void PhotonConnector::Describe(Type<PhotonConnector>& type) {
  using Self = PhotonConnector;
  type.Field("_notConnectedToServer", &Self::notConnectedToServer)
      .Field("_notConnectedToPhotonWaitingPanel", &Self::waitingPanel)
      .Field("_lobbyGameObject", &Self::lobbyGameObject)
      .Field("serverTaken", &Self::serverTaken)
      .Field("serverTakenText", &Self::serverTakenText);
  type.Operation("ConnectToPhoton", &Self::ConnectToPhoton)
      .Operation("SetPlayerCustomProperties", &Self::SetPlayerCustomProperties)
      .Operation("CheckConnections", &Self::CheckConnections)
      .Operation("OpenOnlineMenuElements", &Self::OpenOnlineMenuElements)
      .Operation("StopReconnecting", &Self::StopReconnecting);
}

void PhotonConnector::Wake() { Rooms::On::ConnectedToMaster.Add(this, &PhotonConnector::Introduce); }

void PhotonConnector::ConnectToPhoton() {
  Log::Info("Connecting to the room relay");
  Log::Info("{}", ToText(ConnectToRooms()));
}

// Runs when the relay is reached and again when the online menu opens. It only sets values, so
// repeating it replaces old ones with current ones.
void PhotonConnector::Introduce() {
  Rooms::SetNickName(Database::Username.Get());
  SetPlayerCustomProperties();
  // Also for a player who has never been through the character screens.
  Rooms::SetLocalProperties(
      {{"CharacterName", CharacterRuntimeItemInfoManager::Instance()->CurrentKey() + "Pun"}});
}

void PhotonConnector::SetPlayerCustomProperties() {
  Rooms::SetLocalProperties({{"username", Database::Username.Get()},
                             {"idnumber", Database::IdNumber.Get()},
                             {"xp", ToText(Database::Xp.Get())},
                             {"clan_name", ExternalDatabase::clanName.Get()}});
}

// The game server comes first: until it is verified the relay is not even looked at. A stranger on
// the server's address gets its own notice, any other failure the general one.
void PhotonConnector::CheckConnections() {
  if (!KVSocketManager::Verified) {
    const Ref<SocketComponent> socket = API::Socket();
    if (socket && socket->StrangerAnswers()) return ShowServerTaken(socket->ServerAddress());
    return notConnectedToServer->SetActive(true);
  }
  if (Rooms::IsReady()) return OpenOnlineMenuElements();
  // While the loop runs, a second check starts no other, so there is one series of attempts and
  // one owner of the waiting panel.
  if (!reconnecting) reconnecting = Run(ReconnectToPhoton());
}

void PhotonConnector::ShowServerTaken(const std::string& address) {
  serverTakenText->SetText(
      Tr("Another program holds {0}, where the game server should be. Close it, or set "
         "\"server\" in settings.json, KORVAN_SERVER or --server to the game server's address.",
         address));
  serverTaken->SetActive(true);
}

void PhotonConnector::OpenOnlineMenuElements() {
  // The relay may have answered before the player's data came, or before a change of name.
  Introduce();
  lobbyGameObject->SetActive(true);
}

// Has no limit on attempts: it ends when the relay is ready or when StopReconnecting stops it. On
// success it opens the online menu by itself, without another check.
Routine PhotonConnector::ReconnectToPhoton() {
  waitingPanel->SetActive(true);
  while (!Rooms::IsReady()) {
    ConnectToRooms();
    // The wait ends early once the relay is ready. If that takes one second, the loop is left
    // after one second; if it has not happened after three, the next attempt begins.
    const double retry = Time::Now() + kReconnectSeconds;
    co_await Until([retry] { return Rooms::IsReady() || Time::Now() >= retry; });
  }
  waitingPanel->SetActive(false);
  OpenOnlineMenuElements();
}

// A stopped routine does not reach its own last lines, so the waiting panel has to be closed here.
void PhotonConnector::StopReconnecting() {
  reconnecting.Stop();
  waitingPanel->SetActive(false);
}

void AuthenticationPhoton::Describe(Type<AuthenticationPhoton>& type) {
  using Self = AuthenticationPhoton;
  KORVAN_FIELD_LIST(type, waitingPanel, reconnectPanel, loginPanel, serverFullPanel, limitCCU, multiObjects)
  type.Operation("LoginToPhotonIfNetworkAvailable", &Self::LoginToPhotonIfNetworkAvailable)
      .Operation("Authenticate", &Self::Authenticate)
      .Operation("DisconnectFromPhoton", &Self::DisconnectFromPhoton)
      .Operation("UpdatePhotonName", &Self::UpdatePhotonName)
      .Operation("LogCountOfPlayers", &Self::LogCountOfPlayers);
}

bool AuthenticationPhoton::networkOn() { return Device::IsNetworkReachable(); }

// The listeners are added before the disconnect at the end, so OnDisconnected is in place for it.
// That disconnect counts as requested and brings up no panel.
void AuthenticationPhoton::Wake() {
  tryToConnectPhoton.Add(this, &AuthenticationPhoton::LoginToPhotonIfNetworkAvailable);
  Rooms::On::ConnectedToMaster.Add(this, &AuthenticationPhoton::CheckPlayerLimit);
  Rooms::On::Disconnected.Add(this, &AuthenticationPhoton::OnDisconnected);
  if (Rooms::InRoom()) Rooms::Disconnect();
}

// Has three outcomes: with network and sign-in it waits for the relay, with network alone it asks
// for the login, and without network it opens the connection status screen.
void AuthenticationPhoton::LoginToPhotonIfNetworkAvailable() {
  const bool signedIn = NetworkConnectionStatus::IsAuthencticated;
  Log::Info("{}__{}", ToText(networkOn()), ToText(signedIn));
  if (networkOn() && signedIn) return Authenticate();

  waitingPanel->SetActive(false);
  if (networkOn()) return loginPanel->SetActive(true);
  Log::Info("Network is not on");
  NetworkConnectionStatus::Instance()->OpenClose(true);
}

// Makes no attempt to connect, and only watches one that is under way. If there is no connection
// at all, the wait is over at once and the reconnect panel appears.
Routine AuthenticationPhoton::TryToConnectPhoton() {
  waitingPanel->SetActive(true);
  if (Rooms::IsConnected()) Log::Info("Waiting for the room relay");
  co_await Until([] { return Rooms::IsReady() || !Rooms::IsConnected(); });
  waitingPanel->SetActive(false);
  reconnectPanel->SetActive(!Rooms::IsReady());
}

// The flag is set before the disconnect because OnDisconnected would otherwise take it for an
// ordinary requested one and say nothing. With a limit of 100, a count of 99 stays and a count of
// 100 is turned away.
void AuthenticationPhoton::CheckPlayerLimit() {
  isServerFull = Rooms::PlayersOnline() >= limitCCU;
  if (isServerFull) Rooms::Disconnect();
}

void AuthenticationPhoton::OnDisconnected(Rooms::DisconnectCause cause) {
  Log::Info("Disconnected from the room relay");
  waitingPanel->SetActive(false);
  // The exchange stands on the left so that it runs whatever the cause is. It clears the flag, and
  // a later disconnect is not mistaken for a full server.
  const bool full = std::exchange(isServerFull, false) || cause == Rooms::DisconnectCause::ServerFull;
  // The region picker disconnects, and its screen must stay.
  if (!full && cause == Rooms::DisconnectCause::Requested) return;

  // Has to be read before the loop below hides these screens. The reconnect panel is only for a
  // player who was on one of them.
  const bool interrupted = std::ranges::any_of(multiObjects, [](const auto& it) { return it->IsActive(); });
  for (const Ref<Object>& object : multiObjects) object->SetActive(false);
  if (full) {
    // Its next attempt would only be turned away again, over the notice.
    if (const auto connector = Get<PhotonConnector>()) connector->StopReconnecting();
    serverFullPanel->SetActive(true);
  } else if (interrupted) {
    reconnectPanel->SetActive(true);
  }
}

// The waiting panel opened here is closed by OnDisconnected.
void AuthenticationPhoton::DisconnectFromPhoton() {
  if (!Rooms::IsConnected()) return Log::Info("Can't disconnect because already disconencted");
  Log::Info("Disconnecting from the room relay");
  waitingPanel->SetActive(true);
  Rooms::Disconnect();
}

void AuthenticationPhoton::UpdatePhotonName() { KVSocketManager::Instance()->SetEnabled(true); }

void AuthenticationPhoton::LogCountOfPlayers() { Log::Info("{}", Rooms::PlayersOnline()); }

void NetworkManager::Describe(Type<NetworkManager>& type) {
  type.Field("noConnectionPopup", &NetworkManager::noConnectionPopup)
      .Operation("PrintState", &NetworkManager::PrintState);
}

// A later copy removes itself and leaves the first one, with its popup and its count, in place.
void NetworkManager::Wake() {
  if (instance) return Destroy(Self());
  instance = this;
  Self().KeepAcrossLoads();
}

void NetworkManager::Update() {
  const bool online = internetConnection();
  // Online, the popup is touched only if it is showing. Offline, the test comes before the count
  // goes up, so from a count of 0 eleven frames pass and the twelfth shows the popup.
  if (online ? noConnectionPopup->ActiveSelf() : counter >= kQuietFramesOffline) {
    noConnectionPopup->SetActive(!online);
    counter = 0;
  }
  if (!online) ++counter;
}

void NetworkManager::PrintState() { Log::Error("Internet connection : {0}", ToText(internetConnection())); }

}  // namespace Korvan
