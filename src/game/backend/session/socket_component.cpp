/*
 * Owns the socket client and a list of handlers that outlives it. On stores a handler in the list,
 * and each new client receives the whole list, so listeners need not register again after a
 * reconnect by button. Incoming traffic is handled when Dispatch runs in the network phase. The
 * API functions at the end find the component in the scene and remember which one requests go
 * through.
 */
#include "game/backend/session/socket_component.h"

#include "engine/core/world.h"
#include "game/backend/requests/frame.h"
#include "services/settings/settings.h"
#include "services/socketio/client.h"

namespace Korvan {
namespace {

constexpr std::string_view logAttribute = "[Socket] ";

Ref<SocketComponent> found;
// No value means that no socket was ever found; a value with an empty Ref means that the one found
// is gone.
std::optional<Ref<SocketComponent>> root;

}  // namespace

void SocketComponent::Describe(Type<SocketComponent>& type) {
  type.Field("address", &SocketComponent::address);
  type.Operation("OnConnectButton", &SocketComponent::OnConnectButton)
      .Operation("OnCloseButton", &SocketComponent::OnCloseButton)
      .Operation("EmitTest", &SocketComponent::EmitTest)
      .Operation("OnTest", &SocketComponent::OnTest);
}

void SocketComponent::Wake() {
  On(SocketIo::kConnect, [this](const Json::List&) {
    strangerAnswers = false;
    Log::Info("{}Connected!", logAttribute);
  });
  On(SocketIo::kDisconnect, [](const Json::List&) { Log::Info("{}Disconnected!", logAttribute); });
  On(SocketIo::kError, [this](const Json::List& arguments) {
    Log::Error("Error: {0}", arguments.empty() ? "" : arguments.front().AsString());
    // An error without a second argument counts as no stranger, which also rearms the alert.
    NoteStranger(arguments.size() > 1 && arguments[1].AsBool());
  });
  World::At(World::Phase::Network).Add(this, [this] {
    if (Manager) Manager->Dispatch();
  });
}

void SocketComponent::OnConnectButton() {
  OnCloseButton();
  const Settings& settings = Settings::Current();
  if (address.empty())
    address = (settings.tlsPin.empty() ? "ws://" : "wss://") + settings.server.Text() + "/socket.io/";
  Log::Info("{}Connecting...", logAttribute);
  Log::Info("Connecting to: {}", address);
  Manager =
      std::make_shared<SocketIo::Client>(address, SocketIo::ClientOptions{.certificatePin = settings.tlsPin});
  for (const auto& [event, handler] : handlers) Manager->On(event, handler);
}

// A closed client runs no handler, yet the session must hear that it is over.
void SocketComponent::OnCloseButton() {
  // Manager is emptied first, so handlers run by Deliver already see a closed socket, and a nested
  // call returns at once.
  const auto closing = std::exchange(Manager, nullptr);
  if (!closing) return;
  // Must be read before Close. A client that never opened reports no disconnect.
  const bool wasOpen = closing->IsOpen();
  closing->Close();
  if (wasOpen) Deliver(SocketIo::kDisconnect, {});
}

std::string SocketComponent::ServerAddress() const {
  if (address.empty()) return Settings::Current().server.Text();
  const std::string_view withoutScheme = std::string_view(address).substr(address.find("//") + 2);
  return std::string(withoutScheme.substr(0, withoutScheme.find('/')));
}

// Retrying will not help here, so the player hears of it once, and where to change the address.
void SocketComponent::NoteStranger(bool stranger) {
  if (stranger && !strangerAnswers) {
    Log::Alert(
        Log::Level::Error,
        "{} takes connections but does not answer as the game server: another program most likely holds "
        "that port. Close it, or set \"server\" in settings.json, KORVAN_SERVER or --server to where the "
        "game server listens.",
        ServerAddress());
  }
  strangerAnswers = stranger;
}

void SocketComponent::EmitTest() {
  Emit("TEST");
  Log::Info("{}emitTest", logAttribute);
}

void SocketComponent::OnTest() { Log::Info("work OnTest "); }

bool SocketComponent::IsOpen() const { return Manager && Manager->IsOpen(); }

void SocketComponent::Emit(std::string_view event, Json::List arguments, Handler acknowledged) {
  // Without a client the event is dropped and the acknowledgement never runs.
  if (Manager) Manager->Emit(event, std::move(arguments), std::move(acknowledged));
}

void SocketComponent::On(std::string_view event, Handler handler) {
  // The client gets a copy, because the next line moves the handler away.
  if (Manager) Manager->On(event, handler);
  handlers.emplace_back(event, std::move(handler));
}

void SocketComponent::Deliver(std::string_view event, const Json::List& arguments) const {
  // Handlers run in the order of registration. They must not call On from here, as a growing
  // vector would invalidate this loop.
  for (const auto& [name, handler] : handlers) {
    if (name == event) handler(arguments);
  }
}

Ref<SocketComponent> API::Socket() {
  if (!found) {
    Log::Info("[API] Finding Socket Object");
    found = Find<SocketComponent>();
  }
  return found;
}

void API::GetManager() {
  // When the scene has no socket, the earlier root stays.
  if (Socket()) root = found;
}

Ref<SocketComponent> API::RootSocket() {
  if (!root) throw SocketNotObtained();
  return *root;
}

}  // namespace Korvan
