#include "game/social/module.h"

#include "game/backend/hooks.h"
#include "game/menus/hooks.h"
#include "game/shell/hooks.h"
#include "game/social/icons/profile_icon_manager.h"
#include "game/social/invites/invite_gift.h"
#include "game/social/invites/invite_screen.h"
#include "game/social/leagues.h"
#include "game/social/profile/ban_notice.h"
#include "game/social/profile/player_level.h"
#include "game/social/profile/profile_view.h"
#include "game/social/profile/top_bar.h"
#include "game/social/profile/username.h"

namespace Korvan {

void InstallSocial() {
  using Menu::Profile::ProfileView;

  Register<RankLeaugeInfos>();
  // profile/
  Register<LevelTable, PlayerLevel, ProfileView, ProfileHandler, MyProfileHandler, UsernameChanger,
           NicknameChanger, ProfileManager, UIInfoHandler, BanNotice>();
  // invites/, icons/
  Register<KVShare, InviteGiftObject, ProfileIconManager, ProfilleDialogBox>();

  ShellHooks::IsProfileView.Connect([](Ref<Object> panel) { return bool(panel->Get<ProfileView>()); });
  MenusHooks::ChangeProfilePicture.Connect([] {
    if (const auto picture = Find<ProfileManager>()) picture->Change();
  });
  BackendHooks::ShowBannedPanel.Connect(BanNotice::ShowBan);
  BackendHooks::SetBanEndDate.Connect(BanNotice::ShowSuspension);
  BackendHooks::ShowCouldntLogin.Connect([] {
    if (const auto topBar = UIInfoHandler::Instance()) topBar->couldntLogin->SetActive(true);
  });
}

}  // namespace Korvan
