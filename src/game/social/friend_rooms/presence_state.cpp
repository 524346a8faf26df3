/*
 * Reports what this player is doing and guards the way into a friend's room. The free functions
 * derive a PlayerStatus from the scene, room and game mode, while PlayerStateSystem keeps a copy
 * of the lobby's room list and answers the friend rows' events. A join runs from JoinAsked to
 * FriendRooms::JoinFriend, which comes back here for a refusal, the password popup or
 * JoinFriendsRoom. Wake has to run before any popup is shown, as it stores the authored texts that
 * they are filled from.
 */
#include "game/social/friend_rooms/presence_state.h"

#include <cctype>

#include "engine/content/scenes.h"
#include "engine/content/theme.h"
#include "engine/ui/ui.h"
#include "game/backend/data/saved/identity.h"
#include "game/character/match/game_mode.h"
#include "game/multiplayer/session/connection.h"
#include "game/shell/constants.h"
#include "game/shell/language/translate.h"
#include "game/social/friend_rooms/friend_rows.h"
#include "game/social/friend_rooms/join_friend.h"
#include "game/social/friends/friend_actions.h"
#include "game/social/friends/friends_list.h"
#include "services/settings/secrets.h"

namespace Korvan {
namespace {

constexpr char kPlayerName[] = "*PLAYERNAME*", kRegionName[] = "*BESTPHOTONREGION_1*";
// The room's properties that tell a co-op room's password.
constexpr char kPassword[] = "Password", kProtected[] = "IsPasswordProtected";

std::optional<RoomInfoForFriends> CurrentRoomInfo() {
  if (!Rooms::InRoom()) return std::nullopt;
  return RoomInfoForFriends{.roomName = Rooms::CurrentRoom().name,
                            .region = Rooms::Region(),
                            .numberOfPeople = Rooms::PlayerCount(),
                            .gameVersion = AuthenticationPhoton::VERSION};
}

// The text goes in unescaped, so it must not come from a player; the one caller passes a name from
// the region table.
std::string Emphasised(const std::string& text) {
  return fmt::format("<b><color={}>{}</color></b>", Theme::Value("color.action").AsString(), text);
}

}  // namespace

PlayerState CurrentPlayerState() {
  const bool inMenu = Scenes::Current() == Constants::Menu;
  // Being in a room outranks the game mode: Tutorial and CareerMode are reported only outside both
  // a room and the menu.
  if (Rooms::InRoom()) return inMenu ? PlayerState::OnlineGameplayLobby : PlayerState::OnlineGameplay;
  if (inMenu) return PlayerState::MainMenu;
  return CurrentGameMode() == GameMode::Tutorial ? PlayerState::Tutorial : PlayerState::CareerMode;
}

PlayerStatus CurrentPlayerStatus() {
  return {.playerState = CurrentPlayerState(), .roomInfo = CurrentRoomInfo(), .username = Database::Username};
}

std::string ProcessLevelTxt(std::string_view lvlName) {
  const auto digit = std::ranges::find_if(lvlName, [](unsigned char c) { return std::isdigit(c); });
  int number = 0;
  // Reads only the first run of digits: "ca12_3" gives 1, then 1 * 10 + 2 = 12, and stops at the
  // underscore, for "Attack 12". A name without digits gives 0. The cast matters because isdigit
  // is undefined for negative char values.
  for (auto at = digit; at != lvlName.end() && std::isdigit(static_cast<unsigned char>(*at)); ++at)
    number = number * 10 + (*at - '0');
  std::string_view word;
  if (lvlName.starts_with("tut")) {
    word = "Tutorial";
  } else if (lvlName.starts_with("sa")) {
    word = "Defence";
  } else if (lvlName.starts_with("ca")) {
    word = "Attack";
  }
  return fmt::format("{} {}", word, number);
}

std::string FillPlaceholders(std::string_view text,
                             std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
  std::string filled;
  while (!text.empty()) {
    // The first pair in the list that matches wins, so a placeholder that begins another one must
    // come after it. Placeholders must not be empty: an empty one matches everywhere and removes
    // nothing, and the loop would not end. For "Hi *PLAYERNAME*!" and "Ada", three characters are
    // copied, "Ada" is added, twelve characters are skipped and "!" is copied.
    const auto match =
        std::ranges::find_if(values, [&](const auto& pair) { return text.starts_with(pair.first); });
    if (match != values.end()) {
      filled += match->second;
      text.remove_prefix(match->first.size());
    } else {
      filled += text.front();
      text.remove_prefix(1);
    }
  }
  return filled;
}

void PlayerStateSystem::Describe(Type<PlayerStateSystem>& type) {
  using Self = PlayerStateSystem;
  KORVAN_FIELD_LIST(type, differentGameVersionPopup, differentRegionPopup, MaxPlayerLimitPopup,
                    RoomWithPasswordPopup, differentGameVersionText, differentRegionText, wrongPasswordText,
                    joinWithPassword, passwordInput, onJoining)
  type.Operation("MaxPlayerLimit", &Self::MaxPlayerLimit);
}

void PlayerStateSystem::Wake() {
  ClaimInstance();
  // Before anything has filled them in.
  versionAuthored = differentGameVersionText->GetText();
  regionAuthored = differentRegionText->GetText();
  // Each list replaces the copy as a whole, and leaving the lobby empties it, so FindRoom finds
  // nothing until the next list comes.
  Rooms::On::RoomList.event.Add(this,
                                [this](const std::vector<Rooms::RoomInfo>& rooms) { listedRooms = rooms; });
  Rooms::On::LeftLobby.event.Add(this, [this] { listedRooms.clear(); });
  AnswerFriendRows();
}

void PlayerStateSystem::AnswerFriendRows() {
  FriendActions::JoinAsked.Add(this, [](const PlayerStatus& status) { FriendRooms::JoinFriend(status); });
  // The invitation waits for a room only while the friends list is open.
  FriendActions::RoomInviteAsked.Add(this, [](const KVFriendPlayerData& friendData) {
    // With no live list the request is dropped and nothing is sent.
    if (const auto list = FriendsPanelGrid::Live())
      list->Run(FriendRooms::SendDuelByCheck(friendData.username, friendData.idnumber));
  });
  FriendActions::ViewProfileAsked.Add(
      this, [this](const std::string& idnumber) { FriendProfilePanel::ShowProfile(this, idnumber); });
}

void PlayerStateSystem::DifferentGameVersion(const std::string& playerName) {
  differentGameVersionPopup->SetActive(true);
  // Starts from the authored text each time, because the filled text no longer holds the
  // placeholder.
  differentGameVersionText->SetText(
      FillPlaceholders(Tr(versionAuthored), {{kPlayerName, Text::Escape(playerName)}}));
}

void PlayerStateSystem::DifferentRegion(const std::string& playerName, const std::string& region) {
  differentRegionPopup->SetActive(true);
  // A region that the table lacks gives null; its placeholder is then left out of the pairs and
  // stays in the text as written.
  const std::string* regionName = Constants::PhotonRegionNames().Find(region);
  const std::string translated = Tr(regionAuthored);
  // Escaped because this text carries mark-up, as the region's bold and colour show; a name with
  // tags in it must not change the popup's look.
  const std::string named = Text::Escape(playerName);
  differentRegionText->SetText(
      regionName
          ? FillPlaceholders(translated, {{kPlayerName, named}, {kRegionName, Emphasised(*regionName)}})
          : FillPlaceholders(translated, {{kPlayerName, named}}));
}

void PlayerStateSystem::MaxPlayerLimit() { MaxPlayerLimitPopup->SetActive(true); }

const Rooms::RoomInfo* PlayerStateSystem::FindRoom(const std::string& name) const {
  const auto room = std::ranges::find(listedRooms, name, &Rooms::RoomInfo::name);
  // Points into listedRooms, so it holds only until the next room list or the leaving of the
  // lobby. Look the room up again instead of storing the pointer.
  return room == listedRooms.end() ? nullptr : &*room;
}

int PlayerStateSystem::GetRoomMaxLimit(const std::string& roomname) const {
  const Rooms::RoomInfo* room = FindRoom(roomname);
  return room ? room->playerCount : -1;
}

bool PlayerStateSystem::CheckRoomPasssword(const std::string& roomname) const {
  const Rooms::RoomInfo* room = FindRoom(roomname);
  if (!room) {
    Log::Error("CheckRoomPasssword() -> Room is nulllll  !!!!!!!!!!!!!!");
    return false;
  }
  // A room without the property falls back to 0 and counts as open.
  return room->properties.Get(kProtected, 0) == 1;
}

void PlayerStateSystem::EnterRoomWithPassWord(const PlayerStatus& status) {
  Log::Error(" sifreli giris yapmalisin");
  passwordInput->SetText("");
  wrongPasswordText->Self().SetActive(false);
  // One listener, for the latest room asked about.
  joinWithPassword->onClick.Remove(this);
  // The status is captured by copy, because the click comes long after the caller's reference may
  // have ended.
  joinWithPassword->onClick.Add(this, [this, status] { JoinRoomWithPassword(status); });
  RoomWithPasswordPopup->SetActive(true);
}

void PlayerStateSystem::JoinRoomWithPassword(const PlayerStatus& status) {
  const RoomInfoForFriends room = status.roomInfo.value_or(RoomInfoForFriends{});
  // Looked up afresh at the click, since the list can change while the popup is open; a room that
  // has gone from it is not joined.
  const Rooms::RoomInfo* listed = FindRoom(room.roomName);
  if (!listed) return Log::Error("JoinRoomWithPassword()  ROOM IS NULLL AGA !!!!!!");
  if (!MatchesSaltedDigest(passwordInput->GetText(), listed->properties.Get<std::string>(kPassword))) {
    Log::Info("sifre yalnis odaya giremezsin");
    // The popup stays open for another try. EnterRoomWithPassWord hides this notice the next time
    // it opens the popup.
    wrongPasswordText->Self().SetActive(true);
    return;
  }
  Log::Info("Sifre dogru");
  RoomWithPasswordPopup->SetActive(false);
  JoinFriendsRoom(room);
}

void PlayerStateSystem::JoinFriendsRoom(const RoomInfoForFriends& room) {
  onJoining();
  Run(FriendRooms::JoinFriendsRoom(room));
}

}  // namespace Korvan
