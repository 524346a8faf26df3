#pragma once

#include <cstdint>

// Both clocks advance only with World::Step, so whoever steps the frames decides what time it is.
namespace Korvan::Time {

inline constexpr float kFixedStep = 0.02f;

// Game seconds since the last frame; kFixedStep inside a fixed step.
float Delta();
// Real seconds since the last frame.
float UnscaledDelta();
// Seconds since the start of the run.
double Now();
double RealNow();
std::int64_t Frame();
// How far this frame lies between the last fixed step and the next, from 0 to 1.
float FixedBlend();

float Scale();
void SetScale(float scale);
// A longer frame advances game time by only this much. A third of a second unless set.
void SetMaxDelta(float seconds);

}  // namespace Korvan::Time
