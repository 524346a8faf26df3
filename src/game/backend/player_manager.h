#pragma once

#include <optional>
#include <string>

#include "game/shell/events/game_event.h"

namespace Korvan::Managers {

// Keeps the player's data on this device and on the server in step. A load decides by save number which copy
// wins, and nothing is uploaded before one has, so that a fresh device never overwrites the server's copy.
// The component lives in the menu; a load or upload that is under way finishes without it.
class PlayerManager : public Component {
 public:
  static constexpr int LocalSaveSecondsEarly = 1800;

  static void Describe(Type<PlayerManager>& type);

  // A load, or the upload that made a new player, has been handled.
  static inline Event<> UserDataReceived;
  static inline Event<> UserDataReceiveFailed;
  // The server's copy has replaced the local one: read everything again.
  static inline Event<> ServerDataReceived;
  // The colours of players' names.
  static inline OrderedMap<std::string, Color> PColors;

  void LoadUserData();
  static void SaveUserData();
  // Refreshes the cache of the player's clan; an empty id is no clan.
  static void GetClan(const std::string& clanId);

  void ReLoginIfAlreadyConnected();
  void ResetDatabase();
  void FakeLogin();

  void Wake() override;
  void OnPause(bool paused) override;
  void OnQuit() override;

 private:
  Shared<GameEvent> onConnectedToWeb, reLoginIfAlready;
  OrderedMap<std::string, Color> PlayerColors;
};

}  // namespace Korvan::Managers
