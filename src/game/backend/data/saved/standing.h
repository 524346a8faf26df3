#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/backend/data/stored.h"

// How others see the player: the picture and badges, an invitation, a ban, a subscription.
namespace Korvan::Database {

extern const Saved<std::string> CurrentIcon;
// The pictures the player owns; the first two come free.
extern const Saved<std::vector<std::string>> Icons, Badges;

extern const Saved<bool> IsInvitedByFriend;
extern const Saved<bool> Banned;
extern const Saved<int> BanType;
extern const Saved<bool> Subscription;
extern const Saved<std::string> SubscriptionDate;

bool CheckIcon(std::string_view icon);
void AddIcon(std::string_view icon);

}  // namespace Korvan::Database
