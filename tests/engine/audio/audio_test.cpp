/*
 * Tests sound from synthesis and WAV files, through sources and groups, to what reaches the
 * device. Sources and levels follow the simulated time that Play lets pass, so many checks need no
 * device at all. Where one is opened, it is SDL's dummy driver, and a hook behind the mixer adds
 * up the output of each side in heard. The fixture closes the device and resets volumes and mutes,
 * as these are not tied to one test's world.
 */
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "engine/audio/module.h"
#include "engine/audio/movie_player.h"
#include "engine/content/resources.h"
#include "engine/render/module.h"
#include "engine/synth/recipe.h"
#include "engine/synth/wav.h"
#include "support/world_test.h"

namespace Korvan {
namespace {

class Sound : public WorldTest {
 protected:
  Sound() {
    InstallOnce(InstallRender);
    InstallOnce(InstallAudio);
  }
  ~Sound() override {
    Audio::CloseDevice();
    for (const AudioGroup group : {AudioGroup::Effects, AudioGroup::Music}) {
      Audio::SetGroupVolume(group, 1);
      Audio::SetGroupMuted(group, false);
    }
  }

  static AudioSource& Playing(std::string_view clip, AudioGroup group) {
    // Loops, so that the voice can't run out during a test. The clip and the group are set before
    // Play, which needs to know what to start and where.
    AudioSource& source = *Build("AudioSource: {loop: true}")->Get<AudioSource>();
    source.clip = Resources::Require<AudioClip>(clip);
    source.group = group;
    source.Play();
    return source;
  }
};

// The mixer's thread fills this as the device plays.
std::atomic<long> heard[2];

void ListenToTheDevice() {
  // SDL reads this variable when its audio starts, so it has to be set before the device is
  // opened.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_TRUE(Audio::OpenDevice());
  heard[0] = heard[1] = 0;
  // The stream is 16-bit stereo with the sides interleaved: even samples are left, odd ones right.
  // Absolute values are summed, because the positive and negative halves of a wave would cancel
  // out.
  Mix_SetPostMix(
      [](void*, Uint8* stream, int bytes) {
        for (int i = 0; i < bytes / 2; ++i)
          heard[i % 2] += std::abs(reinterpret_cast<std::int16_t*>(stream)[i]);
      },
      nullptr);
}

// The dummy device plays in real time.
bool HearsWithin(double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  // Returns as soon as anything is heard, so the time given is a limit and not a fixed wait.
  while (heard[0] + heard[1] == 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return heard[0] + heard[1] > 0;
}

TEST_F(Sound, ARecipePlaysItsNotesAtTheirPitchAndTime) {
  SoundRecipe recipe;
  recipe.layers = {{.notes = ". A4 -", .seconds = 0.5f, .release = 0.001f}};
  const auto samples = Synthesise(recipe);
  int cycles[3] = {};
  // Counts rising zero crossings of the left side, one for each cycle. As samples holds two
  // channels, kSampleRate values last half a second, the length of one note: first the rest, then
  // A4 and its continuation. Together the last two make one second at 440 Hz, hence 440 cycles.
  for (std::size_t i = 2; i < 3 * kSampleRate; i += 2)
    cycles[i / kSampleRate] += samples[i - 2] < 0 && samples[i] >= 0;
  EXPECT_EQ(cycles[0], 0);
  EXPECT_NEAR(cycles[1] + cycles[2], 440, 1);

  // There is no note H in this notation, so it must be refused rather than played as something
  // else.
  recipe.layers[0].notes = "H4";
  EXPECT_THROW(Synthesise(recipe), DataError);
}

TEST_F(Sound, ASourceKeepsTimeWithoutADeviceAndWhileTheGameIsPaused) {
  AudioSource& source =
      *Build("AudioSource: {clip: sounds/music/loading, playOnEnable: true}")->Get<AudioSource>();
  // Stops game time, which must not stop the music.
  Time::SetScale(0);
  Play(2);
  source.Pause();
  // This second falls into the pause and doesn't count, so the position stays at 2.
  Play(1);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_NEAR(source.Position(), 2, 0.02);

  source.UnPause();
  source.loop = true;
  // One full length brings a looping source round to the same position.
  Play(source.clip->Length());
  EXPECT_NEAR(source.Position(), 2, 0.02);
  source.loop = false;
  // Without the loop, the same length from 2 s onwards runs past the end.
  Play(source.clip->Length());
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Sound, TheDeviceHearsAShotOnTheSideThatItComesFrom) {
  ListenToTheDevice();
  // The camera serves as the ear. It stands unturned at the origin, so a shot at x = 10 comes from
  // its right.
  Build("{tag: MainCamera, Camera: }");
  Audio::PlayAt(Resources::Require<AudioClip>("sounds/shot_rifle"), {10, 0, 0});
  while (Mix_Playing(-1) > 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // The far ear still hears something: the sound is shifted to one side, not cut off on the other.
  EXPECT_GT(heard[0], 0);
  EXPECT_GT(heard[1], 2 * heard[0]);
}

TEST_F(Sound, GroupsScaleMutePauseAndStopTheirVoicesAndTheLevelsShowIt) {
  AudioSource& music = Playing("sounds/music/loading", AudioGroup::Music);
  AudioSource& other = Playing("sounds/music/battle", AudioGroup::Music);
  AudioSource& wind = Playing("sounds/wind", AudioGroup::Effects);
  Play(1);
  const float level = Audio::Level(AudioGroup::Music);
  EXPECT_GT(music.Level(), 0.01f);
  // Voices add by power, not by amplitude: levels of 0.3 and 0.4 would give 0.5, not 0.7.
  EXPECT_NEAR(level * level, music.Level() * music.Level() + other.Level() * other.Level(), 1e-5);
  EXPECT_GT(Audio::Level(AudioGroup::Effects), 0.001f);

  Audio::SetGroupVolume(AudioGroup::Music, 0.5f);
  EXPECT_NEAR(Audio::Level(AudioGroup::Music), level / 2, 1e-4);
  Audio::SetGroupMuted(AudioGroup::Music, true);
  Play(1);
  EXPECT_EQ(Audio::Level(AudioGroup::Music), 0);
  EXPECT_GT(Audio::Level(AudioGroup::Effects), 0.001f);
  EXPECT_NEAR(music.Position(), 2, 0.05) << "a muted voice keeps its time";
  Audio::SetGroupMuted(AudioGroup::Music, false);
  EXPECT_GT(Audio::Level(AudioGroup::Music), 0.01f);

  // Paused on its own before the group is, to tell the two kinds of pause apart when the group
  // resumes.
  other.Pause();
  Audio::PauseGroup(AudioGroup::Music);
  Play(1);
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_EQ(Audio::Level(AudioGroup::Music), 0);
  EXPECT_TRUE(wind.IsPlaying());
  Audio::UnPauseGroup(AudioGroup::Music);
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_FALSE(other.IsPlaying()) << "it was paused before the group";
  // Unlike the muted second, the paused one has not moved the position on.
  EXPECT_NEAR(music.Position(), 2, 0.05);

  Audio::StopGroup(AudioGroup::Effects);
  EXPECT_FALSE(wind.IsPlaying());
  EXPECT_EQ(Audio::Level(AudioGroup::Effects), 0);
  EXPECT_TRUE(music.IsPlaying());
}

TEST_F(Sound, MusicIsStreamedFromItsFileToTheDevice) {
  const Shared<AudioClip> menu = Resources::Require<AudioClip>("sounds/music/menu");
  ASSERT_TRUE(menu->IsStreamed());
  // A streamed clip keeps no samples in memory, so the comparison reads the file separately.
  EXPECT_TRUE(menu->samples.empty());
  const std::vector<std::int16_t> whole = ReadWav(menu->File());
  // The file's samples count both channels, so a second takes two times kSampleRate of them.
  EXPECT_FLOAT_EQ(menu->Length(), static_cast<float>(whole.size()) / (2 * kSampleRate));
  std::vector<std::int16_t> part(1000);
  ASSERT_EQ(menu->Read(whole.size() / 2, part), part.size());
  EXPECT_TRUE(std::ranges::equal(part, std::span(whole).subspan(whole.size() / 2, part.size())));
  // Only ten samples are left, so the read fills that much of the buffer and says so.
  EXPECT_EQ(menu->Read(whole.size() - 10, part), 10u);

  ListenToTheDevice();
  AudioSource& music = Playing("sounds/music/battle", AudioGroup::Music);
  EXPECT_TRUE(HearsWithin(5));
  music.Stop();
  // Lets what was already on its way to the device run out before the counters are reset.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  heard[0] = heard[1] = 0;
  EXPECT_FALSE(HearsWithin(0.2)) << "a stopped stream goes on";
}

// Pieces follow one another, or themselves, so each ends where it begins; those of the menu also begin and
// end in silence, since another piece follows them.
TEST_F(Sound, EveryPieceOfMusicIsModeratelyLoudAndFollowsAnotherWithoutAClick) {
  for (const Shared<AudioClip>& clip : Resources::LoadAll<AudioClip>("sounds/music")) {
    const std::vector<std::int16_t> samples = ReadWav(clip->File());
    const auto at = [&](std::size_t i) { return std::abs(samples[i] / 32'768.f); };
    double power = 0;
    float peak = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
      power += at(i) * at(i);
      peak = std::max(peak, at(i));
    }
    // Mean power in decibels, where full scale is 0: a steady amplitude of 0.1 has a power of
    // 0.01, which is -20 dB.
    const double loudness = 10 * std::log10(power / static_cast<double>(samples.size()));
    EXPECT_THAT(loudness, testing::AllOf(testing::Gt(-30), testing::Lt(-16))) << clip->ResourceName();
    EXPECT_LE(peak, 0.5f) << clip->ResourceName();
    for (const std::size_t side : {0, 1}) {
      // Compares the first sample of a side with the last one of the same side, since they meet
      // when the piece repeats. A large step between them would be heard as a click.
      const float seam = std::abs(samples[side] - samples[samples.size() - 2 + side]) / 32'768.f;
      EXPECT_LT(seam, 0.01f) << clip->ResourceName();
      if (clip->ResourceName().starts_with("sounds/music/menu")) {
        EXPECT_LT(at(side) + at(samples.size() - 2 + side), 0.01f) << clip->ResourceName();
      }
    }
  }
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
  // A missing film shows as a state of the player, not as an exception, and the same player can
  // then prepare another.
  EXPECT_TRUE(player.HasFailed() && !player.IsPrepared());

  player.source = "film";
  player.Prepare();
  Step();
  player.Play();
  Play(1);
  EXPECT_TRUE(player.IsPlaying() && player.Picture() && Audio::IsPlaying("sounds/intro"));
  // Halfway through its two seconds, the linear track has taken the logo from 0 to 2 of its 4
  // units.
  EXPECT_NEAR(FindObject("Logo")->Position().x, 2, 0.05);
  Play(1.1f);
  EXPECT_FALSE(player.IsPlaying());
}

}  // namespace
}  // namespace Korvan
