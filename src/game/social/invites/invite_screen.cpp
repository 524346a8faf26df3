/*
 * Runs the invite screen: sharing the player's own code, entering a friend's code and listing the
 * milestones. SendInvite asks the server for the code and passes it to ShareCode, which shows it,
 * takes a picture and hands both to the share. SendClaimInviteFromFriend checks the typed code,
 * sends it and pays the gold if the server accepts. The milestones are kept in _gifts, read again
 * whenever user data arrives, and UpdateInviteGUI builds one row for each. The waiting object is
 * shown during both requests.
 */
#include "game/social/invites/invite_screen.h"

#include "engine/content/scenes.h"
#include "engine/content/template.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/ui/ui.h"
#include "game/backend/data/saved/currencies.h"
#include "game/backend/data/saved/standing.h"
#include "game/backend/player_manager.h"
#include "game/backend/requests/rewards.h"
#include "game/backend/sign_in/network_connection_status.h"
#include "game/shell/constants.h"
#include "game/shell/language/translate.h"
#include "game/shell/waits.h"
#include "game/shell/widgets/text_fade_anim.h"
#include "game/social/invites/invite_gift.h"
#include "services/device/share_sheet.h"
#include "services/rooms/rooms.h"

namespace Korvan {
namespace {

constexpr int kFramesBeforeGifts = 20;
constexpr double kWrongCodeSeconds = 2;
constexpr double kRoomsGraceSeconds = 3;

// No owner: once the server took the code, the gold is the player's whether or not the screen is still there.
void TakeInviteGold(int gold) {
  // Once set, this flag stops SendClaimInviteFromFriend from sending another code. It changes
  // together with the gold, ahead of the upload.
  Database::IsInvitedByFriend = true;
  Database::Gold += gold;
  Managers::PlayerManager::SaveUserData();
}

}  // namespace

void KVShare::Describe(Type<KVShare>& type) {
  using Self = KVShare;
  KORVAN_FIELD_LIST(type, inviteIdText, wrongIdText, shareNotice, waiting, idPanel, enterFriendsIDPanel,
                    topPanel, friendsPanel, loginPanel, giftGrid, giftsEmpty, input, giftTemplate, storeLink)
  type.Operation("OnPanelOpen", &Self::OnPanelOpen)
      .Operation("UpdateInviteGUI", &Self::UpdateInviteGUI)
      .Operation("SendInvite", &Self::SendInvite)
      .Operation("SendClaimInviteFromFriend", &Self::SendClaimInviteFromFriend)
      .Operation("OpenFriendsPanel", &Self::OpenFriendsPanel)
      .Operation("CloseFriendsPanel", &Self::CloseFriendsPanel);
}

std::string KVShare::TypedCode(std::string_view typed) {
  // Trimming comes before cutting, so blanks in front don't use up the limit: two blanks and 16
  // characters still give all 16.
  return std::string(FirstCharacters(Trim(typed), static_cast<int>(kMaxCodeCharacters)));
}

std::string KVShare::ShareMessage(std::string_view code, std::string_view storeLink) {
  return fmt::format(
      "Enter your friends code, join the game and enjoy the Quenmires experience with your friend!\n"
      "Referance ID: {}\nStore Link: {}",
      code, storeLink);
}

void KVShare::OnEnable() { Run(ReadGiftsSoon()); }

// Puts the reading off for 20 frames after the screen opens. UpdateInviteGUI needn't wait for it,
// as it reads the list itself when that hasn't happened yet.
Routine KVShare::ReadGiftsSoon() {
  co_await Frames(kFramesBeforeGifts);
  ReadGifts();
}

void KVShare::Wake() { Managers::PlayerManager::UserDataReceived.Add(this, &KVShare::TakeServerData); }

// A load can come in while the screen is open, as a new player's second one does within seconds.
void KVShare::TakeServerData() {
  // The list is renewed even while the screen is closed. Only the drawing below is skipped then,
  // so the next UpdateInviteGUI works from the new list.
  ReadGifts();
  if (!Self().IsActive()) return;
  OnPanelOpen();
  UpdateInviteGUI();
}

void KVShare::ReadGifts() {
  _gifts = InviteMilestones();
  // An empty list counts as read too, so UpdateInviteGUI doesn't parse it again at each call.
  giftsRead = true;
}

void KVShare::OnPanelOpen() { enterFriendsIDPanel->SetActive(!Database::IsInvitedByFriend); }

void KVShare::UpdateInviteGUI() {
  // The old rows go first, or each call would add a second set below them. The loop walks a copy,
  // because destroying a row can change the grid's own list.
  for (const Ref<Object>& child : std::vector(giftGrid->Children())) {
    child->SetActive(false);
    Destroy(child);
  }
  if (!giftsRead) ReadGifts();
  for (int index = 0; index < static_cast<int>(_gifts.size()); ++index) {
    const auto milestone = Instantiate(giftTemplate, giftGrid)->Get<InviteGiftObject>();
    milestone->index = index;
    milestone->gift = _gifts[index];
    milestone->Initialize();
  }
  giftsEmpty->SetActive(_gifts.empty());
}

void KVShare::SendInvite() {
  // Remembered for OnFocus, which takes the share notice away when the player comes back to the
  // game.
  m_IsClicked = true;
  waiting->SetActive(true);
  API::EmitCheckInvite({})
      .Then(this,
            [this](const CheckInvIdResponse& reply) {
              if (reply.Success()) {
                Log::Error("{} geldi.", reply.inviteCode);
                Run(ShareCode(reply.inviteCode));
              }
              // Reached for a refused reply as well, and the failure handler does the same, so
              // neither outcome leaves the wait on the screen.
              waiting->SetActive(false);
            })
      .Catch(this, [this](const std::exception& error) {
        Log::Warning("NEW_INVITE_CODE: {}", error.what());
        waiting->SetActive(false);
      });
}

Routine KVShare::ShareCode(std::string code) {
  // The code field shows no mark-up, so the code goes in as it came.
  inviteIdText->SetText(code);
  idPanel->SetActive(true);
  // The panel with the code has to be drawn before the screenshot is taken, or the picture would
  // lack it.
  co_await EndOfFrame();
  const std::string message = ShareMessage(code, storeLink);
  Log::Info("{}", message);
  try {
    const auto shared =
        Device::Share({.subject = "FRIEND INVITE", .text = message, .picture = Device::screenshot()});
    TellShared(shared.folder, shared.withPicture);
  } catch (const std::exception& error) {
    Log::Error("The share could not be written: {}", error.what());
    TellShared(Device::ShareFolder(), false);
  }
  co_await NextFrame();
}

void KVShare::TellShared(const std::string& folder, bool withPicture) {
  topPanel->SetActive(true);
  // The notice is a text that reads mark-up, so a character in the folder's path could otherwise
  // be taken for part of a tag.
  const std::string where = Text::Escape(folder);
  shareNotice->SetText(
      withPicture ? Tr("Stand-in for the phone's share sheet: the picture and the text are in {0}", where)
                  : Tr("Stand-in for the phone's share sheet: the text is in {0}", where));
}

void KVShare::OnFocus(bool focused) {
  // Losing the focus changes nothing, and neither does gaining it unless SendInvite ran since the
  // last time.
  if (!focused || !m_IsClicked) return;
  topPanel->SetActive(false);
  m_IsClicked = false;
}

void KVShare::SendClaimInviteFromFriend() {
  // The visible wait doubles as a lock: while a request of either kind is under way, a second
  // press sends nothing.
  if (Database::IsInvitedByFriend || waiting->ActiveSelf()) return;
  const std::string code = TypedCode(input->GetText());
  // Counted after trimming, so " abc " has 3 characters and is turned down without a request,
  // while "abcd" is sent.
  if (CharacterCount(code) < static_cast<int>(kMinCodeCharacters)) {
    Run(ShowWrongCode());
    return;
  }
  waiting->SetActive(true);
  // The reply handler has no owner and can outlive the screen, so it takes the gold amount along
  // by value and tests its reference to the screen before using it. The failure handler touches
  // nothing but the screen and is therefore tied to it.
  API::EmitSendInvite({.invite_code = code})
      .Then([screen = Ref(this), gold = rewardGold.Get()](const Response& reply) {
        if (reply.Success()) TakeInviteGold(gold);
        if (!screen) return;
        if (reply.Success()) {
          screen->enterFriendsIDPanel->SetActive(false);
        } else {
          screen->Run(screen->ShowWrongCode());
        }
        screen->waiting->SetActive(false);
      })
      .Catch(this, [this](const std::exception& error) {
        Log::Warning("CONFIRM_INVITE: {}", error.what());
        waiting->SetActive(false);
      });
}

Routine KVShare::ShowWrongCode() {
  wrongIdText->Self().SetActive(true);
  // The fade is optional; without it the message simply stands for 2 seconds.
  if (const auto fade = wrongIdText->Get<TextFadeAnim>()) fade->OnClick_Fade(false);
  co_await Seconds(kWrongCodeSeconds);
  wrongIdText->Self().SetActive(false);
}

void KVShare::OpenFriendsPanel() {
  const bool signedIn = NetworkConnectionStatus::IsAuthencticated;
  friendsPanel->SetActive(signedIn);
  loginPanel->SetActive(!signedIn);
}

void KVShare::CloseFriendsPanel() { RunTask(DisconnectIdleRooms()); }

Routine KVShare::DisconnectIdleRooms() {
  // The state is read only after the wait, so a player who enters a room or leaves the menu within
  // these 3 seconds keeps the connection.
  co_await Seconds(kRoomsGraceSeconds);
  const bool inRoom = Rooms::InRoom();
  Log::Error("{} {}", Scenes::Current(), inRoom);
  if (Scenes::Current() == Constants::Menu && !inRoom && Rooms::IsConnected()) Rooms::Disconnect();
}

}  // namespace Korvan
