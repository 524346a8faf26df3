#pragma once

#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/hook.h"

namespace Korvan {
class Object;
}

// What the shell asks of later folders.
namespace Korvan::ShellHooks {

// Database's properties of these names.
inline Hook<int()> Lang;
inline Hook<void(int)> SetLang;
inline Hook<int()> Cash;
inline Hook<int()> Gold;
inline Hook<std::vector<std::string>()> StoredCustomParams;
inline Hook<void(const std::vector<std::string>&)> SetStoredCustomParams;

// ServisKontrol::SignedInAnyNetwork.
inline Hook<bool()> SignedInAnyNetwork;
// PlayerManager::SaveUserData.
inline Hook<void()> SaveUserData;

// Five quick taps on the menu's version or the pause card's title: the developer panel, where it is
// installed.
inline Hook<void()> OpenDeveloperPanel;

// Refreshes the leaderboard among a panel's children.
inline Hook<void(Ref<Object> panel)> UpdateLeaderboard;
inline Hook<bool(Ref<Object> panel)> IsProfileView;

}  // namespace Korvan::ShellHooks
