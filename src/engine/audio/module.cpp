#include "engine/audio/module.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/movie_player.h"
#include "engine/content/resources.h"
#include "engine/core/world.h"
#include "engine/synth/recipe.h"
#include "engine/synth/wav.h"

namespace Korvan {

void InstallAudio() {
  Register<AudioSource, Movie, MoviePlayer, SoundRecipe>();
  Resources::AddLoader(".wav", [](const std::string& file) -> Shared<Asset> {
    // Music is long, and only a little of it is needed at a time.
    if (file.find("/sounds/music/") != std::string::npos) return AudioClip::Streamed(file);
    auto clip = std::make_shared<AudioClip>();
    clip->samples = ReadWav(file);
    return clip;
  });
  // At the start of a frame, so that a sound is not charged for the frame before the one it began in.
  World::At(World::Phase::Input).Add(Owner::Forever(), [] { Voice::AdvanceAll(Time::UnscaledDelta()); });
  World::At(World::QuitStage::ReleaseResources).Add(Owner::Forever(), Audio::CloseDevice);
}

}  // namespace Korvan
