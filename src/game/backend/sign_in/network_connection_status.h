#pragma once

#include "engine/core/promise.h"
#include "game/shell/singleton.h"

namespace Korvan {

class Button;

struct NetworkStat {
  bool isLoginned = false;
  bool isNetworked = false;
};

// The gate in front of online play, with the panels that tell why it is shut.
class NetworkConnectionStatus : public SingletonBehaviour<NetworkConnectionStatus> {
 public:
  static void Describe(Type<NetworkConnectionStatus>& type);

  // The last probe of the game server succeeded.
  static inline bool wwwAvailable = false;
  // The player is signed in.
  static inline bool IsAuthencticated = false;

  // Asks the game server, behind the waiting panel. Stays pending when the socket is closed.
  static Promise<NetworkStat> CheckIsNetworkAvailable();
  // Clicks the button if this version may play online and there is a network.
  void CheckConnectionByButton(Ref<Button> button);
  // Shows or hides the no-internet panel.
  void OpenClose(bool open);

 private:
  static void ShowWaiting(bool waiting);

  Ref<Object> noInternetConPanel, waitingPanel, notUpToDatePanel, onlineRoomsPanel;
  // The lowest version allowed online, without its dots.
  int universalVersion = 0;
};

}  // namespace Korvan
