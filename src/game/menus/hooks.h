#pragma once

#include "engine/core/hook.h"

// What the menus ask of later folders. A hook does nothing when its screen is missing.
namespace Korvan::MenusHooks {

// QMINAppUIcustomizer's: each opens the store window on a category, over whichever panel is open.
inline Hook<void()> OpenWithGold, OpenWithCash, OpenWithResources;
// ProfileManager::Change: the top bar's picture follows the current character.
inline Hook<void()> ChangeProfilePicture;
// The lock-pick screen, opened from the bag.
inline Hook<void()> OpenLockPickConfirm;

}  // namespace Korvan::MenusHooks
