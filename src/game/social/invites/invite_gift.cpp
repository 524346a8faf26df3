/*
 * Shows one invite milestone and pays out its bundle once. Initialize works out from the index
 * whether the milestone is reached and redeemed, draws the row to match and enables the button
 * only for one that is reached and not yet redeemed. Claim checks both conditions again, pays,
 * records the index, saves and uploads, and then runs Initialize to redraw the row.
 */
#include "game/social/invites/invite_gift.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/number_format.h"
#include "engine/render/texture.h"
#include "engine/ui/ui.h"
#include "game/backend/data/database.h"
#include "game/backend/data/external_database.h"
#include "game/backend/data/saved/rewards.h"
#include "game/backend/json_text.h"
#include "game/backend/player_manager.h"
#include "game/shell/assets/resource_handler.h"
#include "game/shell/language/translate.h"

namespace Korvan {
namespace {

constexpr float kResourcePictureSize = 45;
constexpr float kLockPickTurn = -45;

// The store picture and the count of a resource bundle.
struct Resource {
  const char* picture;
  int amount;
};

// Money and gold give an empty picture and 0, as DrawAmount deals with them before it gets here.
// There is no default case, so a compiler can point out a type added later.
Resource ResourceOf(const Objects::Hediye& gift) {
  switch (gift.type) {
    case GiftTypee::scrap: return {"scrap", gift.Scrap};
    case GiftTypee::food: return {"food_res", gift.Food};
    case GiftTypee::adrenaline: return {"adrenaline_res", gift.Adrenaline};
    case GiftTypee::medicine: return {"medicine_res", gift.Medicine};
    case GiftTypee::loocpick: return {"lockpick 1", gift.Lockpick};
    case GiftTypee::money:
    case GiftTypee::gold: break;
  }
  return {"", 0};
}

}  // namespace

std::vector<Objects::Hediye> InviteMilestones() {
  const std::string text = ExternalDatabase::Info("invite_rewards");
  if (text.empty()) return {};
  return Utils::FromJson<std::vector<Objects::Hediye>>(text, {});
}

void InviteGiftObject::Describe(Type<InviteGiftObject>& type) {
  using Self = InviteGiftObject;
  KORVAN_FIELD_LIST(type, redeemButton, amountTxt, resourcesCount, friendsText, border, giftImage, resX,
                    tickImage, resourcesObj, goldSprite, cashSprite, openedColor, closedColor, threeObjs)
  type.Operation("Claim", &Self::Claim);
}

// With 3 completed invitations the indexes 0, 1 and 2 are reached and 3 is not.
bool InviteGiftObject::IsReached(int index) { return index < ExternalDatabase::inviteCompleteFriendCount; }
bool InviteGiftObject::IsRedeemed(int index) { return Database::RedeemedGifts.Contains(index); }

void InviteGiftObject::Initialize() {
  redeemed = IsRedeemed(index);
  surpassedThisGiftIdx = IsReached(index);
  canRedeem = surpassedThisGiftIdx && !redeemed;
  // Draws from the flags set above, so it has to come after them.
  Draw();
  redeemButton->SetInteractable(canRedeem);
}

void InviteGiftObject::Draw() {
  TintReached();
  tickImage->SetActive(redeemed);
  // The index counts from 0 and the friends from 1, so index 4 reads "5 friends".
  friendsText->SetText(index == 0 ? Tr("1 friend") : Tr("{0} friends", index + 1));
  DrawAmount();
}

void InviteGiftObject::TintReached() {
  const Color tint = surpassedThisGiftIdx ? openedColor : closedColor;
  for (Image* image : {border.Get(), resX.Get(), giftImage.Get()}) image->SetColor(tint);
  for (Text* text : {amountTxt.Get(), resourcesCount.Get()}) text->SetColor(tint);
}

void InviteGiftObject::DrawAmount() {
  const bool isResource = gift.type != GiftTypee::money && gift.type != GiftTypee::gold;
  resourcesObj->SetActive(isResource);
  amountTxt->Self().SetActive(!isResource);
  // Undoes the turn a lockpick bundle may have left from an earlier draw.
  giftImage->Self().SetLocalRotation(Euler({0, 0, 0}));
  if (!isResource) {
    const bool gold = gift.type == GiftTypee::gold;
    amountTxt->SetText(FormatNumber(gold ? gift.Gold : gift.Money, "N0", kGerman));
    giftImage->SetSprite(gold ? goldSprite : cashSprite);
    return;
  }
  const Resource resource = ResourceOf(gift);
  giftImage->SetSprite(ResourceHandler::Get<Sprite>(RT::InAppSpr, resource.picture));
  resourcesCount->SetText(std::to_string(resource.amount));
  Rect::Of(giftImage->Self())->SetSize({kResourcePictureSize, kResourcePictureSize});
  giftImage->Self().SetLocalPosition({0, 5, 0});
  if (gift.type == GiftTypee::loocpick) giftImage->Self().SetLocalRotation(Euler({0, 0, kLockPickTurn}));
}

void InviteGiftObject::Claim() {
  const std::vector<Objects::Hediye> milestones = InviteMilestones();
  // The bundle comes from the list as it stands now, so if the list changed after the row was
  // drawn, the new amounts are paid.
  if (index < static_cast<int>(milestones.size())) {
    gift = milestones[index];
  } else {
    Log::Error("invite milestone {} is not in the server's list", index);
  }
  // Switched off before the checks, so a refused claim leaves the button off too. After a payment
  // Initialize keeps it off, because the index is then redeemed.
  redeemButton->SetInteractable(false);
  if (IsRedeemed(index) || !IsReached(index)) return;
  gift.Give();
  Database::RedeemedGifts.Append(index);
  // Follows both the payment and its record, so the two are saved together and a later claim stops
  // at IsRedeemed.
  Database::Save(true);
  Managers::PlayerManager::SaveUserData();
  Initialize();
}

// Lets go of the pictures while the row is hidden. Showing them again takes another Initialize.
void InviteGiftObject::OnDisable() {
  giftImage->SetSprite({});
  for (const Ref<Object>& object : threeObjs) {
    if (const auto image = object->Get<Image>()) image->SetSprite({});
  }
}

}  // namespace Korvan
