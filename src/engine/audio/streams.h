#pragma once

#include "engine/audio/voice.h"

// Streamed clips reach the device through the mixer's music hook, read from their files a block at a time on
// the mixer's thread. Each stream belongs to a voice.
namespace Korvan::Streams {

void Open();
void Close();

// From sample `first`, in place of what that voice streamed before. Nothing is heard when all are taken.
void Start(const Voice& voice, const Shared<AudioClip>& clip, std::size_t first);
void Stop(const Voice& voice);
// The device runs a little behind the voice's clock, so the stream plays out to its end on its own.
void LetFinish(const Voice& voice);
void Steer(const Voice& voice);

}  // namespace Korvan::Streams
