#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace Korvan {

namespace SocketIo {
class Client;
}

// The one connection to the game server. It connects when it is enabled, reconnects by itself after a drop,
// and closes when it is destroyed. Tests put a server of their own behind the virtual calls.
class SocketComponent : public Component {
 public:
  using Handler = std::function<void(const Json::List& arguments)>;

  static void Describe(Type<SocketComponent>& type);

  virtual void OnConnectButton();
  void OnCloseButton();
  void EmitTest();
  void OnTest();

  virtual bool IsOpen() const;
  // Whether the last attempt found another program in the server's place.
  bool StrangerAnswers() const { return strangerAnswers; }
  // As "host:port".
  std::string ServerAddress() const;
  virtual void Emit(std::string_view event, Json::List arguments = {}, Handler acknowledged = {});
  // The handler also serves later connections.
  void On(std::string_view event, Handler handler);

  void Wake() override;
  void OnEnable() override { OnConnectButton(); }
  void OnDestroy() override { OnCloseButton(); }

 protected:
  // Runs the event's handlers as if it had arrived.
  void Deliver(std::string_view event, const Json::List& arguments) const;

 private:
  void NoteStranger(bool stranger);

  std::vector<std::pair<std::string, Handler>> handlers;
  // Empty for the server of the settings.
  std::string address;
  std::shared_ptr<SocketIo::Client> Manager;
  bool strangerAnswers = false;
};

namespace API {

// Empty when the scene has none.
Ref<SocketComponent> Socket();
// Makes that the socket which requests go through.
void GetManager();
// Throws SocketNotObtained before GetManager has found one; empty once that is destroyed.
Ref<SocketComponent> RootSocket();

}  // namespace API
}  // namespace Korvan
