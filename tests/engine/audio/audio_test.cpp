#include <SDL_mixer.h>

#include <atomic>
#include <cstdlib>
#include <thread>

#include "engine/audio/module.h"
#include "engine/audio/movie_player.h"
#include "engine/content/resources.h"
#include "engine/render/module.h"
#include "engine/synth/recipe.h"
#include "support/world_test.h"

namespace Korvan {
namespace {

class Sound : public WorldTest {
 protected:
  Sound() {
    InstallOnce(InstallRender);
    InstallOnce(InstallAudio);
  }
  ~Sound() override { Audio::CloseDevice(); }
};

TEST_F(Sound, ARecipePlaysItsNotesAtTheirPitchAndTime) {
  SoundRecipe recipe;
  recipe.layers = {{.notes = ". A4 -", .seconds = 0.5f, .release = 0.001f}};
  const auto samples = Synthesise(recipe);
  int cycles[3] = {};
  for (std::size_t i = 2; i < 3 * kSampleRate; i += 2)
    cycles[i / kSampleRate] += samples[i - 2] < 0 && samples[i] >= 0;
  EXPECT_EQ(cycles[0], 0);
  EXPECT_NEAR(cycles[1] + cycles[2], 440, 1);

  recipe.layers[0].notes = "H4";
  EXPECT_THROW(Synthesise(recipe), DataError);
}

TEST_F(Sound, ASourceKeepsTimeWithoutADeviceAndWhileTheGameIsPaused) {
  AudioSource& source =
      *Build("AudioSource: {clip: sounds/music/loading, playOnEnable: true}")->Get<AudioSource>();
  Time::SetScale(0);
  Play(2);
  source.Pause();
  Play(1);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_NEAR(source.Position(), 2, 0.02);

  source.UnPause();
  source.loop = true;
  Play(source.clip->Length());
  EXPECT_NEAR(source.Position(), 2, 0.02);
  source.loop = false;
  Play(source.clip->Length());
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Sound, TheDeviceHearsAShotOnTheSideThatItComesFrom) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_TRUE(Audio::OpenDevice());
  static std::atomic<long> energy[2];
  Mix_SetPostMix(
      [](void*, Uint8* stream, int bytes) {
        for (int i = 0; i < bytes / 2; ++i)
          energy[i % 2] += std::abs(reinterpret_cast<std::int16_t*>(stream)[i]);
      },
      nullptr);
  Build("{tag: MainCamera, Camera: }");
  Audio::PlayAt(Resources::Require<AudioClip>("sounds/shot_rifle"), {10, 0, 0});
  while (Mix_Playing(-1) > 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_GT(energy[0], 0);
  EXPECT_GT(energy[1], 2 * energy[0]);
}

TEST_F(Sound, AMoviePlaysToItsEndAndAMissingOneFails) {
  const TemporaryFolder folder;
  folder.Write("resources/set.yaml", "children: [{Camera: }, {name: Logo}]");
  folder.Write("resources/film.yaml", R"(
    {asset: Movie, stage: set, sound: sounds/intro, seconds: 2,
     tracks: {Logo: [{at: 0, position: 0}, {at: 2, position: [4, 0, 0], ease: Linear}]}})");
  Resources::Mount(folder.Path());
  MoviePlayer& player = *Build("{AudioSource: , MoviePlayer: {source: nothing}}")->Get<MoviePlayer>();
  player.Prepare();
  Step();
  EXPECT_TRUE(player.HasFailed() && !player.IsPrepared());

  player.source = "film";
  player.Prepare();
  Step();
  player.Play();
  Play(1);
  EXPECT_TRUE(player.IsPlaying() && player.Picture() && Audio::IsPlaying("sounds/intro"));
  EXPECT_NEAR(FindObject("Logo")->Position().x, 2, 0.05);
  Play(1.1f);
  EXPECT_FALSE(player.IsPlaying());
}

}  // namespace
}  // namespace Korvan
