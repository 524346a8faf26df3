/*
 * Runs volume control and the music players against generated tones and checks what the audio
 * sources end up doing. The fixture writes three clips and mounts their folder; tests then build
 * sources from scene text and advance playback with Step and Play. The volume controller copies
 * stored volumes to its listed sources when LoadVolume runs, while the menu player keeps a clip
 * loop going that pause, mute and fade must end. Both heed the same stored mute flag.
 */
#include "engine/audio/audio_source.h"
#include "engine/content/resources.h"
#include "engine/synth/recipe.h"
#include "engine/synth/wav.h"
#include "game/backend/data/local_database.h"
#include "game/character/character_test.h"
#include "game/menus/module.h"
#include "game/menus/music/music_player.h"
#include "game/menus/music/volume.h"

namespace Korvan {
namespace {

class Music : public CharacterTest {
 protected:
  Music() {
    InstallOnce(InstallMenus);
    // Three tones of 1, 1.5 and 2 s, told apart by their length.
    for (const auto& [name, seconds] : {std::pair{"one", 1.f}, {"two", 1.5f}, {"three", 2.f}}) {
      std::vector<std::int16_t> tone(2 * static_cast<std::size_t>(seconds * kSampleRate));
      // i / 2 gives both channels of a frame the same value: a ramp from 0 to 9900 that repeats
      // after 100 frames.
      for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = static_cast<std::int16_t>(i / 2 % 100 * 100);
      WriteWav(folder.Write(fmt::format("resources/tunes/{}.wav", name), ""), tone);
    }
    Resources::Mount(folder.Path());
  }

  TemporaryFolder folder;
};

// A scene's volume controller with one music and one sound source, as the scene authored them.
struct Scene {
  Scene() {
    BuildFromText(R"(
      - {name: Volume, AudioVolumeController: {musicList: [/Music], soundList: [/Effect]}}
      - {name: Music, AudioSource: {group: Music, volume: 0.6, clip: tunes/three, loop: true, playOnEnable: true}}
      - {name: Effect, AudioSource: {volume: 0.8}}
    )");
    controller = AudioVolumeController::Instance();
    music = FindObject("Music")->Get<AudioSource>();
    effect = FindObject("Effect")->Get<AudioSource>();
  }

  Ref<AudioVolumeController> controller;
  Ref<AudioSource> music, effect;
};

TEST_F(Music, StoredVolumesReachTheSourcesAndAnUnsetOneGivesBackWhatWasAuthored) {
  Scene scene;
  // The rows run in order on one scene, so a row starts from what the one before it left. Here -1
  // means unset, and the mute silences the music while the effect keeps its volume.
  const struct {
    float musicVolume, soundVolume;
    bool mute;
    float music, effect;
  } cases[] = {
      {-1, -1, false, 0.6f, 0.8f},
      {0.3f, -1, false, 0.3f, 0.8f},
      {0.3f, 0.5f, true, 0, 0.5f},
      // Unmuted while the music volume is unset: the authored volume, not the 0 of the mute.
      {-1, 0.5f, false, 0.6f, 0.5f},
      {-1, -1, true, 0, 0.8f},
      {-1, -1, false, 0.6f, 0.8f},
  };
  for (const auto& [musicVolume, soundVolume, mute, heardMusic, heardEffect] : cases) {
    LocalDatabase::MusicVolume = musicVolume;
    LocalDatabase::SoundVolume = soundVolume;
    LocalDatabase::MuteSound = mute;
    scene.controller->LoadVolume();
    EXPECT_FLOAT_EQ(scene.music->volume, heardMusic) << musicVolume << " " << mute;
    EXPECT_FLOAT_EQ(scene.effect->volume, heardEffect) << soundVolume;
  }
}

TEST_F(Music, MusicTurnedOffAndOnIsHeardAgain) {
  Scene scene;
  Play(0.5f);
  const float level = Audio::Level(AudioGroup::Music);
  EXPECT_GT(level, 0.05f);
  LocalDatabase::MuteSound = true;
  scene.controller->LoadVolume();
  Step();
  EXPECT_EQ(Audio::Level(AudioGroup::Music), 0);
  LocalDatabase::MuteSound = false;
  scene.controller->LoadVolume();
  Step();
  // Measures the music group's output level, not the volume field, so a source that was stopped
  // and never restarted would fail here.
  EXPECT_NEAR(Audio::Level(AudioGroup::Music), level, 0.01);
}

TEST_F(Music, TheControllersOwnSettingsLeaveTheStoreAlone) {
  Scene scene;
  AudioVolumeController& controller = *scene.controller;
  controller.currentMusicVolume = 0;
  controller.ChangeMusicVolume();
  EXPECT_TRUE(controller.muteMusic);
  EXPECT_EQ(scene.music->volume, 0);
  controller.currentMusicVolume = 0.4f;
  controller.ChangeMusicVolume();
  EXPECT_FLOAT_EQ(scene.music->volume, 0.4f);
  // The silence after this toggle shows that setting 0.4 had cleared the mute: had the flag stayed
  // on, the call would have unmuted instead.
  controller.MuteUnmuteMusic();
  EXPECT_EQ(scene.music->volume, 0);
  controller.MuteUnmuteMusic();
  EXPECT_FLOAT_EQ(scene.music->volume, 0.4f);

  controller.currentSoundVolume = 0.2f;
  controller.ChangeSoundVolume();
  controller.MuteUnmuteSound();
  EXPECT_EQ(scene.effect->volume, 0);
  controller.MuteUnmuteSound();
  EXPECT_FLOAT_EQ(scene.effect->volume, 0.2f);
  EXPECT_EQ(LocalDatabase::MusicVolume.Get(), -1);
  EXPECT_EQ(LocalDatabase::SoundVolume.Get(), -1);
}

TEST_F(Music, AReferenceTakesTheSoundVolumeAndJoinsTheControllerAsAnEffect) {
  // Stored before the references are built, because they apply the sound volume on creation.
  LocalDatabase::SoundVolume = 0.25f;
  Scene scene;
  BuildFromText(R"(
    - {name: Joined, AudioSource: {volume: 0.9}, AudioVolumeReference: {audioSource: .}}
    - {name: Apart, AudioSource: {volume: 0.9}, AudioVolumeReference: {audioSource: ., isSoundEffect: false}}
  )");
  const auto joined = FindObject("Joined")->Get<AudioSource>(),
             apart = FindObject("Apart")->Get<AudioSource>();
  EXPECT_FLOAT_EQ(joined->volume, 0.25f);
  EXPECT_FLOAT_EQ(apart->volume, 0.25f);
  // Apart took the stored volume as well but is not listed, so it is not among the sound sources
  // the controller manages.
  EXPECT_THAT(scene.controller->soundList, testing::ElementsAre(scene.effect, joined));

  LocalDatabase::SoundVolume = -1;
  scene.controller->LoadVolume();
  EXPECT_FLOAT_EQ(joined->volume, 0.9f) << "the volume it had before it joined";
}

TEST_F(Music, TheMenuPlaysItsShuffledClipsFromTheSecondOnInRealTime) {
  MenuMuzik& player = *Build("{AudioSource: {}, MenuMuzik: {muzikler: [tunes/one, tunes/two, tunes/three]}}")
                           ->Get<MenuMuzik>();
  const Ref<AudioSource> source = player.Get<AudioSource>();
  // With scaled time at a standstill, clips still have to follow one another, so the player's wait
  // must run on unscaled time.
  Time::SetScale(0);
  Step();
  const auto clips = player.Clips();
  std::vector<int> heard;
  for (int pass = 0; pass < 6; ++pass) {
    ASSERT_TRUE(source->IsPlaying());
    heard.push_back(static_cast<int>(std::ranges::find(clips, source->clip) - clips.begin()));
    // Plays 0.1 s past the end of the clip: for a 1.5 s clip already at 0.1, that is 1.5 s, which
    // leaves the next clip at about 0.1.
    Play(source->clip->Length() + 0.1f - source->Position());
  }
  EXPECT_THAT(heard, testing::ElementsAre(1, 2, 0, 1, 2, 0));
}

TEST_F(Music, APauseStopsEveryLoopAndAResumePlaysOnToTheNextClipInTime) {
  MenuMuzik& player = *Build("{AudioSource: {}, MenuMuzik: {muzikler: [tunes/three]}}")->Get<MenuMuzik>();
  const Ref<AudioSource> source = player.Get<AudioSource>();
  Step();
  // Resumed and restarted while it plays: without care, each left a loop that no pause would stop.
  player.Resume();
  player.FinishMusic();
  Play(1);
  player.StopMusics();
  const float pausedAt = source->Position();
  // Five seconds is longer than the 2 s clip, so a loop that survived the pause would have started
  // the next clip by then.
  Play(5);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_FLOAT_EQ(source->Position(), pausedAt);

  player.Resume();
  Play(0.5f);
  player.StopMusics();
  Play(5);
  EXPECT_FALSE(source->IsPlaying()) << "the second pause, before the clip ended";

  player.Resume();
  const float remaining = source->clip->Length() - source->Position();
  // From about 1.5 s, some 0.5 remain: 0.4 more reaches about 1.9 in the same clip, and the
  // following 0.2 lands about 0.1 into the next.
  Play(remaining - 0.1f);
  EXPECT_GT(source->Position(), 1.8f) << "the same clip, played on";
  Play(0.2f);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_LT(source->Position(), 0.2f) << "the next clip, from its start";
  EXPECT_EQ(Logged("Music is unpausing."), 1);
}

TEST_F(Music, MuteStopsAndStoresAndAFadeEndsInSilenceAtTheStartVolume) {
  MenuMuzik& player =
      *Build("{AudioSource: {volume: 0.6}, MenuMuzik: {muzikler: [tunes/three]}}")->Get<MenuMuzik>();
  const Ref<AudioSource> source = player.Get<AudioSource>();
  Step();
  player.Mute();
  EXPECT_TRUE(LocalDatabase::MuteSound.Get());
  EXPECT_FALSE(source->IsPlaying());
  player.Resume();
  EXPECT_FALSE(source->IsPlaying()) << "no resume while muted";
  player.UnMute();
  EXPECT_FALSE(LocalDatabase::MuteSound.Get());
  EXPECT_TRUE(source->IsPlaying() && !source->mute);

  player.FadeOutLevelChange();
  Play(1);
  // The fade takes two seconds and is halfway here: 0.6 has fallen to 0.3.
  EXPECT_NEAR(source->volume, 0.3f, 0.02f);
  EXPECT_TRUE(source->IsPlaying());
  Play(1.1f);
  EXPECT_FALSE(source->IsPlaying());
  // The volume is restored once the source has stopped, so the next start is not silent.
  EXPECT_FLOAT_EQ(source->volume, 0.6f);
}

TEST_F(Music, AMutedMenuStartsSilentAndWithoutClipsNothingPlays) {
  LocalDatabase::MuteSound = true;
  const Ref<AudioSource> muted =
      Build("{AudioSource: {}, MenuMuzik: {muzikler: [tunes/one]}}")->Get<AudioSource>();
  MenuMuzik& empty = *Build("{AudioSource: {}, MenuMuzik: {}}")->Get<MenuMuzik>();
  Step();
  EXPECT_FALSE(muted->IsPlaying());
  // Both players were built while muted, so the line is expected twice, once from each.
  EXPECT_EQ(Logged("Music is muted in the database"), 2);

  LocalDatabase::MuteSound = false;
  // The mute is lifted first, so that the empty list alone is what keeps the source quiet.
  empty.Resume();
  empty.FinishMusic();
  Play(1);
  EXPECT_FALSE(empty.Get<AudioSource>()->IsPlaying());
}

TEST_F(Music, TheOlderPlayerWaitsForItsStartAndKeepsItsOrder) {
  RandomMusicPlay& player =
      *Build("{AudioSource: {}, RandomMusicPlay: {musics: [tunes/one, tunes/two, tunes/three], player: .}}")
           ->Get<RandomMusicPlay>();
  const Ref<AudioSource> source = player.Get<AudioSource>();
  Play(3);
  EXPECT_FALSE(source->IsPlaying());
  // Playback waits for this call, which moves to the second clip; that one lasts 1.5 s, so 1.6 s
  // later the third is on.
  player.FinishMusic();
  EXPECT_EQ(source->clip->ResourceName(), "tunes/two");
  Play(1.6f);
  EXPECT_EQ(source->clip->ResourceName(), "tunes/three");
  EXPECT_EQ(Logged("Unmuting music..."), 0);
  player.Pause();
  EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
}  // namespace Korvan
