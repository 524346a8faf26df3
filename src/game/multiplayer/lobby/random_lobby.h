#pragma once

#include "engine/core/event.h"
#include "game/multiplayer/session/lobby.h"

namespace Korvan {

class Image;
class Text;

// Puts the player into any free-roam room that is being played and has no password, or says that there is
// none.
class RealtimeRandomLobby : public Lobby {
 public:
  static void Describe(Type<RealtimeRandomLobby>& type);

  // Never: this lobby only joins.
  void CreateRoom() override;
  void SetPlayerProperties() override;
  void JoinRandomRoom() override;
  void OnJoinedRoom() override;
  void OnPhotonCreateRoomFailed() override;
  void OnPhotonRandomJoinFailed() override;
  // A developer switch.
  void OpenDebugOnInit(const Ref<Image>& img);

  void Wake() override;

  int maxPlayerCount = 6;
  Event<bool> OnRoomCreatable;

 private:
  Ref<Object> waitingPanel, loadingPanel, noRoomNotice, debugg;
  int ticketSubstCreator = 2, ticketSubst = 1;
};

}  // namespace Korvan
