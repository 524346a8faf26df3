#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/backend/requests/people.h"
#include "game/shell/singleton.h"
#include "services/rooms/rooms.h"

namespace Korvan {

class Button;
class InputField;
class Text;

// What this player is doing, as friends are told with every beat of the presence.
PlayerState CurrentPlayerState();
PlayerStatus CurrentPlayerStatus();

// "Tutorial 3", "Defence 2" or "Attack 5" for a level's scene data name.
std::string ProcessLevelTxt(std::string_view lvlName);

// Replaces each placeholder by its value in a single scan, so that a value that holds a placeholder, such as
// a player named "*PLAYERNAME*", stays as it is.
std::string FillPlaceholders(std::string_view text,
                             std::initializer_list<std::pair<std::string_view, std::string_view>> values);

// The popups that refuse a join into a friend's room, and the one that asks for the room's password. Each
// fills its text afresh from what was authored, so that a second popup never shows the first name.
class PlayerStateSystem : public SingletonBehaviour<PlayerStateSystem> {
 public:
  static void Describe(Type<PlayerStateSystem>& type);

  void DifferentGameVersion(const std::string& playerName);
  void DifferentRegion(const std::string& playerName, const std::string& region);
  void MaxPlayerLimit();
  // The players in the room of that name that the lobby lists; -1 for one it has not listed.
  int GetRoomMaxLimit(const std::string& roomname) const;
  bool CheckRoomPasssword(const std::string& roomname) const;
  void EnterRoomWithPassWord(const PlayerStatus& status);
  // The password popup's join: the room's digest must match what was typed.
  void JoinRoomWithPassword(const PlayerStatus& status);
  // Joins the friend's room, and shows the page where the room is seen.
  void JoinFriendsRoom(const RoomInfoForFriends& room);

  void Wake() override;

 private:
  // The friends list's rows ask for joins, invitations and profiles.
  void AnswerFriendRows();
  const Rooms::RoomInfo* FindRoom(const std::string& name) const;

  Ref<Object> differentGameVersionPopup, differentRegionPopup, MaxPlayerLimitPopup, RoomWithPasswordPopup;
  Ref<Text> differentGameVersionText, differentRegionText, wrongPasswordText;
  Ref<Button> joinWithPassword;
  Ref<InputField> passwordInput;
  // Raised as a join is asked for, so that the room's page can open.
  Event<> onJoining;
  std::string versionAuthored, regionAuthored;
  std::vector<Rooms::RoomInfo> listedRooms;
};

}  // namespace Korvan
