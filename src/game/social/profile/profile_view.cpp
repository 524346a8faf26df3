/*
 * Shows a profile from a ProfileInfos snapshot. MyProfileHandler has this player's values gathered
 * from Database and passes them to ProfileView::Open, which creates the view, hands it the
 * snapshot and fills in name and picture. The statistics are written separately by GenerateStats,
 * which looks up each label's key in the snapshot. IsSelf decides whether the id panel and the
 * icon button are available.
 */
#include "game/social/profile/profile_view.h"

#include "engine/content/template.h"
#include "engine/render/texture.h"
#include "engine/ui/ui.h"
#include "game/backend/data/external_database.h"
#include "game/backend/data/saved/currencies.h"
#include "game/backend/data/saved/identity.h"
#include "game/backend/data/saved/progress.h"
#include "game/backend/data/saved/standing.h"
#include "game/shell/assets/resource_handler.h"
#include "game/shell/language/translate.h"
#include "game/shell/panels/menu_rotation_controller.h"

namespace Korvan {

void MyProfileHandler::Describe(Type<MyProfileHandler>& type) {
  using Self = MyProfileHandler;
  type.Field("parent", &Self::parent)
      .Operation("OpenProfile", &Self::OpenProfile)
      .Operation("ShowStats", &Self::ShowStats);
}

void MyProfileHandler::OpenProfile() {
  Instantiate(Resources::Require<Template>("Prefabs/NameChange"), parent);
}

void MyProfileHandler::ShowStats() {
  using namespace Menu::Profile;
  ProfileView::Open(ProfileInfos::OfThisPlayer());
}

void ShowPlayerIcon(Image& image, const std::string& name) {
  if (const auto sprite = ResourceHandler::Get<Sprite>(RT::IconSpr, name)) image.SetSprite(sprite);
}

namespace Menu::Profile {
namespace {

constexpr int kChatBan = 2;

}  // namespace

ProfileInfos ProfileInfos::OfThisPlayer() {
  ProfileInfos infos{.Icon = Database::CurrentIcon, .Username = Database::Username, .IsSelf = true};
  // What the server tells others about this player.
  using namespace Database;
  // Each value is filed under its stored name, so the keys set in statUIPair must match these
  // names exactly.
  for (const auto* stat : {&Xp, &RankPoint, &SecureAreaPassedLevel, &AttackAreaPassedLevel, &TotalEarnedCash,
                           &TotalEarnedGold}) {
    infos.Stats[stat->name] = stat->Get();
  }
  return infos;
}

void ProfileView::StatUIPair::Describe(Type<StatUIPair>& type) {
  type.Field("key", &StatUIPair::key).Field("text", &StatUIPair::text);
}

void ProfileView::Describe(Type<ProfileView>& type) {
  using Self = ProfileView;
  KORVAN_FIELD_LIST(type, profileIcon, nicknameText, idNumberText, banInfoText, idnumberPanel,
                    profileIconButton, statUIPair)
  type.Operation("UpdateNickname", &Self::UpdateNickname)
      .Operation("GenerateStats", &Self::GenerateStats)
      .Operation("ClosePanel", &Self::ClosePanel);
}

Ref<ProfileView> ProfileView::Open(ProfileInfos infos) {
  // The scene must hold a ProfileHandler, whose object becomes the parent.
  const auto view =
      Instantiate(Resources::Require<Template>("Prefabs/ProfileView"), Find<ProfileHandler>()->Self())
          ->Get<ProfileView>();
  // UpdateProfile reads Infos, so the snapshot has to be in place first.
  view->Infos = std::move(infos);
  view->UpdateProfile();
  return view;
}

void ProfileView::OnEnable() { MenuRotationController::Instance()->OpenObject(Self()); }
void ProfileView::ClosePanel() { MenuRotationController::Instance()->CloseObject(Self()); }

void ProfileView::UpdateProfile() {
  idnumberPanel->SetActive(Infos.IsSelf);
  profileIconButton->SetEnabled(Infos.IsSelf);
  // ShowOwnDetails reads Database, which describes the player on this device, so another player's
  // view must skip it.
  if (Infos.IsSelf) ShowOwnDetails();
  nicknameText->SetText(Infos.Username);
  ShowPlayerIcon(*profileIcon, Infos.Icon);
}

void ProfileView::ShowOwnDetails() {
  const std::string id = Database::IdNumber;
  // Until an id is stored, a row of dashes stands in; an id of 1234 reads #1234.
  idNumberText->SetText(id.empty() ? "-------------" : '#' + id);

  const bool banned = Database::BanType == kChatBan;
  banInfoText->Self().SetActive(banned);
  if (banned)
    banInfoText->SetText(Tr("Your chat ban will be removed at: {0}", ExternalDatabase::BanEndDate.Get()));
}

void ProfileView::UpdateNickname() {
  // The name is read afresh from Database, not from the snapshot, so that a rename can reach a
  // view already open. In another player's view it would be the wrong name.
  if (Infos.IsSelf) nicknameText->SetText(Database::Username);
}

void ProfileView::GenerateStats() {
  for (const auto& [key, text] : statUIPair) {
    // A key missing from the snapshot shows 0.
    const int* value = Infos.Stats.Find(key);
    text->SetText(std::to_string(value ? *value : 0));
  }
}

}  // namespace Menu::Profile
}  // namespace Korvan
