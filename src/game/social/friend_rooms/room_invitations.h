#pragma once

#include <deque>
#include <string>

#include "engine/core/routine.h"
#include "game/backend/requests/people.h"
#include "game/shell/singleton.h"

namespace Korvan {

class Image;
class Text;

// Shows the invitations into friends' rooms one at a time, and takes the player into the room accepted.
class RJoinRequestManager : public SingletonBehaviour<RJoinRequestManager> {
 public:
  static void Describe(Type<RJoinRequestManager>& type);

  // Drops it while the player is in a room, and keeps one a sender.
  void PopUpRequest(const GameRequestInfo& inf);
  // About the invitation shown.
  void OnClick_Reply(bool accept);
  void Parse(const GameRequestInfo& fr);
  void AcceptDuel(bool accept, const std::string& roomName, const std::string& username,
                  const std::string& idnumber);

  void OnDisable() override;

  // Outlives the scene: the next scene's manager shows what is left on the next push.
  static inline std::deque<GameRequestInfo> frQue;

 private:
  Routine JoinInvitedRoom(GameRequestInfo invitation, bool leaving);

  Ref<Text> lvlTxt, nameTxt;
  Ref<Image> playerIcon;
  Ref<Object> panel, waiting;
  // Raised as the join is asked for, so that the room's page can open.
  Event<> onJoining;
  Running joining;
};

}  // namespace Korvan
