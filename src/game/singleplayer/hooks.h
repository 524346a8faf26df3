#pragma once

#include <string>

#include "engine/core/hook.h"

// What the single-player game asks of later folders. Rewarded adverts come through CharacterHooks::ShowAd.
namespace Korvan::SingleplayerHooks {

// IronSourceInterstitialManager's: the level with this key was won.
inline Hook<void(const std::string& level)> PlayLevelName;

}  // namespace Korvan::SingleplayerHooks
