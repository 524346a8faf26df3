/*
 * Defines the device settings as stored fields with their defaults. The quality level and the
 * frame rate name an Apply function as their written rule, so assigning one also puts it into
 * effect; the others are just stored. Save flushes the store.
 */
#pragma once

#include "game/backend/data/stored.h"

// The settings of this device. They never go to the server.
namespace Korvan::LocalDatabase {

// Declared ahead of the fields because their rules take its address. Reading runs no written rule,
// so a level that is merely in the store takes effect when this is called.
void ApplyQualityLevel();
void ApplyFrameRate();

// A volume of -1 was never set.
inline const Plain<float> SoundVolume{"SoundVolume", {.initial = -1}};
inline const Plain<float> MusicVolume{"MusicVolume", {.initial = -1}};
// A stored -1 reads as true here, where a flag without this rule would read it as false.
inline const Plain<bool> MuteSound{"MuteSound", {.trueWhenNotZero = true}};
inline const Plain<int> VibrationPermission{"VibrationPermission", {.initial = 1}};

inline const Disguised<int> QualityLevel{"QualityLevel", {.initial = 5, .written = ApplyQualityLevel}};
inline const Disguised<float> ResolutionLevel{"ResolutionLevel", {.initial = 2}};
inline const Disguised<int> FrameRate{"FrameRate", {.initial = 30, .written = ApplyFrameRate}};

inline const Disguised<float> SensivityHorizontalLevel{"SensivityHorizontalLevel", {.initial = 1}};
inline const Disguised<float> SensivityVerticalLevel{"SensivityVerticalLevel", {.initial = 1}};
inline const Disguised<float> SensivityScopeLevel{"SensivityScopeLevel", {.initial = 1}};
inline const Disguised<float> SensivityAccelerationLevel{"SensivityAccelerationLevel", {.initial = 0.4f}};

inline const Disguised<bool> ShowOnlineHolder{"ShowOnlineHolder", {.initial = true, .trueWhenNotZero = true}};
inline const Disguised<bool> SecondaryAttackButton{"SecondaryAttackButton",
                                                   {.initial = true, .trueWhenNotZero = true}};

void Save();

}  // namespace Korvan::LocalDatabase
