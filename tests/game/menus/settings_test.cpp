/*
 * Checks the settings pages by their visible results: texts on the page, values in LocalDatabase,
 * and the state of audio sources, HUD objects and the character's input. Pages are built from
 * inline descriptions, started by hand, and driven by calling their change handlers directly.
 * LocalDatabase is what pages and tests share, so a value meant to be found at opening has to be
 * stored before the page opens. The sensitivity page and the match panel differ without a
 * character: the first still stores a change, the second drops it.
 */
#include "engine/audio/audio_source.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/backend/data/local_database.h"
#include "game/character/character_test.h"
#include "game/character/scene_locator.h"
#include "game/menus/module.h"
#include "game/menus/music/volume.h"
#include "game/menus/settings/options_panel.h"
#include "game/menus/settings/sensitivity_page.h"
#include "game/menus/settings/sound_settings.h"
#include "services/controller/input/player_input.h"
#include "services/controller/movement/ability.h"
#include "services/controller/movement/locomotion.h"

namespace Korvan {
namespace {

class Settings : public CharacterTest {
 protected:
  Settings() { InstallOnce(InstallMenus); }

  // Both lookups are used unchecked, so the path has to name a child of the page that carries a
  // Text.
  static std::string TextOf(const Ref<Object>& page, const std::string& path) {
    return page->FindChild(path)->Get<Text>()->GetText();
  }
  static Ref<Slider> SliderOf(const Ref<Object>& page, const std::string& path) {
    return page->FindChild(path)->Get<Slider>();
  }

  // The menu's sound page, opened.
  Ref<Object> OpenSoundPage() {
    // A path such as ./Voice is resolved from the page itself, so the names in the upper half must
    // match the children below. On and Off carry the very words that the tests expect to read in
    // MusicOn and Vibration.
    const Ref<Object> page = Build(R"(
      name: Page
      MenuOptionsSound:
        voiceSlider: ./Voice
        musicSlider: ./Music
        currentVoiceLevelText: ./VoiceLevel
        currentMusicLevelText: ./MusicLevel
        currentMusicEffectText: ./MusicOn
        currentVibrationText: ./Vibration
        hideTextOn: ./On
        hideTextOff: ./Off
      children:
        - {name: Voice, Slider: {}}
        - {name: Music, Slider: {}}
        - {name: VoiceLevel, Text: {}}
        - {name: MusicLevel, Text: {}}
        - {name: MusicOn, Text: {}}
        - {name: Vibration, Text: {}}
        - {name: On, Text: {text: "ON"}}
        - {name: Off, Text: {text: "OFF"}})");
    // The tests read labels straight after this call without a frame in between, so whatever a
    // page should show must already be stored when it opens.
    page->Get<MenuOptionsSound>()->StartControl();
    return page;
  }

  // An own character that the scene's locator knows, with its input, movement and aim.
  Ref<Object> OwnCharacter() {
    // The order of the abilities matters: Get<Ability>() is used as the aim, and index 1 of
    // GetAll<Ability>() as the other ability.
    const Ref<Object> character = Build(
        "{name: Hero, PlayerInput: {}, Locomotion: {}, Ability: {stateName: Aim}, Ability 2: {stateName: "
        "Jump}}");
    const Ref<QMSceneManager> locator = Build("{name: Locator, QMSceneManager: {}}")->Get<QMSceneManager>();
    locator->characterGameObject = character;
    locator->CharacterComponents.touchInput = character->Get<PlayerInput>();
    locator->CharacterComponents.characterLocomotion = character->Get<Locomotion>();
    return character;
  }

  // Notifies the listeners of abilityActive without running the ability itself, so a test decides
  // exactly when an aim begins and ends.
  static void Aim(const Ref<Object>& character, bool active) {
    character->Get<Locomotion>()->abilityActive(character->Get<Ability>(), active);
  }
  static Vec2 Look(const Ref<Object>& character) { return character->Get<PlayerInput>()->lookSensitivity; }
};

TEST_F(Settings, UnsetVolumesReadFullAndASliderStoresItsLevelForTheFirstTime) {
  const Ref<Object> page = OpenSoundPage();
  EXPECT_EQ(TextOf(page, "VoiceLevel"), "100");
  EXPECT_EQ(TextOf(page, "MusicLevel"), "100");
  EXPECT_EQ(SliderOf(page, "Voice")->Value(), 1);
  EXPECT_EQ(SliderOf(page, "Music")->Value(), 1);
  // The unset mark is -1. Label and slider translate it to full volume, while the stored number
  // must stay as it was, or merely looking at the page would count as a choice.
  EXPECT_EQ(LocalDatabase::SoundVolume.Get(), -1) << "opening stores nothing";

  // The label is 100 times the stored level with the fraction cut off: 0.555 gives 55.5 and shows
  // 55. Levels are limited to 0 at the bottom and to 100, not 1, at the top, so -3 becomes 0, and
  // 250 is stored as 100 and shown as 100 * 100 = 10000.
  const struct {
    float value;
    const char* shown;
    float stored;
  } cases[] = {{0.555f, "55", 0.555f}, {0, "0", 0}, {-3, "0", 0}, {250, "10000", 100}};
  // Both handlers get the same value, so one expected number serves both stored volumes. The first
  // round starts from the unset mark, and the later ones overwrite a stored level.
  for (const auto& [value, shown, stored] : cases) {
    page->Get<MenuOptionsSound>()->ChangeVoiceVolumeSlider(value);
    page->Get<MenuOptionsSound>()->ChangeMusicLevelSlider(value);
    EXPECT_EQ(TextOf(page, "VoiceLevel"), shown) << value;
    EXPECT_FLOAT_EQ(LocalDatabase::SoundVolume, stored) << value;
    EXPECT_FLOAT_EQ(LocalDatabase::MusicVolume, stored) << value;
  }
}

TEST_F(Settings, TheMusicSwitchMutesMusicOnlyAndTurnsItBackOn) {
  BuildFromText(R"(
    - {name: Volume, AudioVolumeController: {musicList: [/Tune], soundList: [/Effect]}}
    - {name: Tune, AudioSource: {volume: 0.6}}
    - {name: Effect, AudioSource: {volume: 0.8}})");
  const Ref<AudioSource> tune = FindObject("Tune")->Get<AudioSource>();
  // MuteSound true means that the music is off. It is set before the page opens so that the label
  // starts at OFF and the first press turns the music on.
  LocalDatabase::MuteSound = true;
  const Ref<Object> page = OpenSoundPage();
  EXPECT_EQ(TextOf(page, "MusicOn"), "OFF");

  page->Get<MenuOptionsSound>()->ChangeMusicEffectButton();
  EXPECT_EQ(TextOf(page, "MusicOn"), "ON");
  EXPECT_FALSE(LocalDatabase::MuteSound);
  // With no music volume stored, the source comes back at the 0.6 it was built with, not at 1.
  EXPECT_FLOAT_EQ(tune->volume, 0.6f);

  page->Get<MenuOptionsSound>()->ChangeMusicEffectButton();
  EXPECT_EQ(TextOf(page, "MusicOn"), "OFF");
  EXPECT_TRUE(LocalDatabase::MuteSound);
  // Muting sets the tune to exactly 0, while the effect keeps its 0.8, since it is in soundList
  // and not in musicList.
  EXPECT_EQ(tune->volume, 0);
  EXPECT_FLOAT_EQ(FindObject("Effect")->Get<AudioSource>()->volume, 0.8f);
}

TEST_F(Settings, VibrationIsOnUntilSwitchedOff) {
  const Ref<Object> page = OpenSoundPage();
  EXPECT_EQ(TextOf(page, "Vibration"), "ON");
  page->Get<MenuOptionsSound>()->ChangeVibrationButton();
  EXPECT_EQ(TextOf(page, "Vibration"), "OFF");
  // Nothing was stored before the first press, yet it leads to 0 and not to 1: a missing
  // permission counts as on.
  EXPECT_EQ(LocalDatabase::VibrationPermission.Get(), 0);
  page->Get<MenuOptionsSound>()->ChangeVibrationButton();
  EXPECT_EQ(LocalDatabase::VibrationPermission.Get(), 1);
}

class MenuSensitivity : public Settings {
 protected:
  Ref<MenuOptionsGameSettings> OpenPage() {
    // The values the tests put on these sliders lie inside the ranges, as do the defaults: 1
    // between 0.1 and 2 for three of them, 0.4 between 0 and 1 for the acceleration.
    page = Build(R"(
      name: Page
      MenuOptionsGameSettings:
        sensitivityHorizontalSlider: ./H
        sensitivityVerticalSlider: ./V
        sensitivityScopeSlider: ./S
        sensitivityAccelerationSlider: ./A
        sensitivityHorizontalSliderText: ./HText
        sensitivityVerticalSliderText: ./VText
        sensitivityScopeSliderText: ./SText
        sensitivityAccelerationSliderText: ./AText
      children:
        - {name: H, Slider: {min: 0.1, max: 2}}
        - {name: V, Slider: {min: 0.1, max: 2}}
        - {name: S, Slider: {min: 0.1, max: 2}}
        - {name: A, Slider: {min: 0, max: 1}}
        - {name: HText, Text: {}}
        - {name: VText, Text: {}}
        - {name: SText, Text: {}}
        - {name: AText, Text: {}})");
    // This frame lets the component start before StartControl is called on it.
    Step();
    const Ref<MenuOptionsGameSettings> settings = page->Get<MenuOptionsGameSettings>();
    settings->StartControl();
    return settings;
  }

  // Holds the page opened last. A second OpenPage replaces the reference but doesn't destroy the
  // page it named before.
  Ref<Object> page;
};

TEST_F(MenuSensitivity, LabelsShowTenTimesTheValueWithTwoDecimals) {
  OpenPage();
  // These are the defaults times ten: 1 gives 10.00 for three sliders and 0.4 gives 4.00 for the
  // acceleration.
  EXPECT_EQ(TextOf(page, "HText"), "10.00");
  EXPECT_EQ(TextOf(page, "VText"), "10.00");
  EXPECT_EQ(TextOf(page, "SText"), "10.00");
  EXPECT_EQ(TextOf(page, "AText"), "4.00");
  // Stored while the first page is open, so a fresh page is needed to show it: 0.125 * 10 = 1.25.
  LocalDatabase::SensivityScopeLevel = 0.125f;
  OpenPage();
  EXPECT_EQ(TextOf(page, "SText"), "1.25");
}

TEST_F(MenuSensitivity, WithoutACharacterAChangeIsStillStoredAndAResetRestoresTheDefaults) {
  const Ref<MenuOptionsGameSettings> settings = OpenPage();
  // The handlers take no argument and read the slider, so the value goes onto the slider first.
  // Setting it silently leaves the explicit call below as the one change.
  SliderOf(page, "H")->SetValueSilently(1.5f);
  settings->ChangeSensitivityHorizontalSlider();
  SliderOf(page, "A")->SetValueSilently(0.9f);
  settings->ChangeSensitivityAccelerationSlider();
  EXPECT_FLOAT_EQ(LocalDatabase::SensivityHorizontalLevel, 1.5f);
  EXPECT_FLOAT_EQ(LocalDatabase::SensivityAccelerationLevel, 0.9f);
  EXPECT_EQ(TextOf(page, "HText"), "15.00");

  settings->ResetSensivitySettings();
  EXPECT_FLOAT_EQ(LocalDatabase::SensivityHorizontalLevel, 1);
  EXPECT_FLOAT_EQ(LocalDatabase::SensivityAccelerationLevel, 0.4f);
  // The reset has to move the slider as well as the stored value, or the page would go on showing
  // 0.9.
  EXPECT_EQ(SliderOf(page, "A")->Value(), 0.4f);
}

TEST_F(MenuSensitivity, TheOwnCharacterLooksWithTheScopeValueWhileAiming) {
  const Ref<Object> hero = OwnCharacter();
  const Ref<MenuOptionsGameSettings> settings = OpenPage();
  SliderOf(page, "S")->SetValueSilently(0.5f);
  settings->ChangeSensitivityScopeSlider();
  SliderOf(page, "V")->SetValueSilently(1.2f);
  settings->ChangeSensitivityVerticalSlider();
  // The scope value of 0.5 is stored by now but must not show while the character isn't aiming: x
  // is the horizontal default and y the new vertical value.
  EXPECT_EQ(Look(hero), Vec2(1, 1.2f));

  Aim(hero, true);
  // While aiming, the single scope value replaces both axes.
  EXPECT_EQ(Look(hero), Vec2(0.5f));
  // Reports the end of the second ability, Jump, while the aim goes on. A listener that ignored
  // which ability it was told about would restore (1, 1.2) here.
  hero->Get<Locomotion>()->abilityActive(hero->GetAll<Ability>()[1], false);
  EXPECT_EQ(Look(hero), Vec2(0.5f)) << "only the aim counts";
  Aim(hero, false);
  EXPECT_EQ(Look(hero), Vec2(1, 1.2f));
}

TEST_F(MenuSensitivity, AimingBeforeTheInputIsHeldAndAfterThePageIsGoneIsHarmless) {
  const Ref<Object> hero = OwnCharacter();
  OpenPage();
  // The page has started but has never needed the input, so it looks the input up.
  hero->Get<PlayerInput>()->lookSensitivity = Vec2(0.7f);
  // No stored setting equals 0.7, so it marks an input that the page hasn't written to. The aim
  // then replaces it with the scope default of 1.
  Aim(hero, true);
  EXPECT_EQ(Look(hero), Vec2(1));
  Aim(hero, false);
  Destroy(page);
  // The frame lets the destruction take effect before the marker is set again.
  Step();
  hero->Get<PlayerInput>()->lookSensitivity = Vec2(0.7f);
  Aim(hero, true);
  EXPECT_EQ(Look(hero), Vec2(0.7f)) << "the page's listener went with it";
}

class MatchPanel : public Settings {
 protected:
  Ref<OptionsGamePlayOnChange> OpenPanel() {
    // Unlike the menu page, this panel is given level texts for the horizontal and scope sliders
    // only.
    panel = Build(R"(
      name: Panel
      OptionsGamePlayOnChange:
        sensivityHorizontalSlider: ./H
        sensivityVerticalSlider: ./V
        sensivityScopeSlider: ./S
        sensivityAccelerationSlider: ./A
        currentSensivityHorizontalLevelText: ./HText
        currentSensivityScopeLevelText: ./SText
        myTitleTick: ./TitleTick
        secondaryAttackTick: ./AttackTick
      children:
        - {name: H, Slider: {min: 0.1, max: 2}}
        - {name: V, Slider: {min: 0.1, max: 2}}
        - {name: S, Slider: {min: 0.1, max: 2}}
        - {name: A, Slider: {min: 0, max: 1}}
        - {name: HText, Text: {}}
        - {name: SText, Text: {}}
        - {name: TitleTick}
        - {name: AttackTick}
    )");
    Step();
    const Ref<OptionsGamePlayOnChange> options = panel->Get<OptionsGamePlayOnChange>();
    options->StartGameSettingsControl();
    return options;
  }

  // Does what a player's drag does in two steps: the slider takes the value silently, then the
  // given handler reads it. The handler is a pointer to a member, which is why the Ref is
  // unwrapped with Get() before ->* is applied.
  void Slide(const std::string& slider, float value, void (OptionsGamePlayOnChange::*handler)()) {
    SliderOf(panel, slider)->SetValueSilently(value);
    (panel->Get<OptionsGamePlayOnChange>().Get()->*handler)();
  }

  Ref<Object> panel;
};

TEST_F(MatchPanel, WhileAimingTheHorizontalValueIsStoredAndReachesTheInputWhenAimingEnds) {
  const Ref<Object> hero = OwnCharacter();
  const Ref<OptionsGamePlayOnChange> options = OpenPanel();
  Slide("S", 0.5f, &OptionsGamePlayOnChange::ChangeLookSensitivityScope);
  Aim(hero, true);
  EXPECT_EQ(Look(hero), Vec2(0.5f));
  // The new value is stored and labelled at once, 1.8 * 10 = 18.00, but the input must keep the
  // scope value until the aim ends, or aiming would change speed midway.
  Slide("H", 1.8f, &OptionsGamePlayOnChange::ChangeLookSensitivityHorizontal);
  EXPECT_FLOAT_EQ(LocalDatabase::SensivityHorizontalLevel, 1.8f);
  EXPECT_EQ(TextOf(panel, "HText"), "18.00");
  EXPECT_EQ(Look(hero), Vec2(0.5f));
  Aim(hero, false);
  // Ending the aim reads the stored levels again: 1.8 from the change above, and the vertical
  // default of 1.
  EXPECT_EQ(Look(hero), Vec2(1.8f, 1));

  Slide("A", 0.7f, &OptionsGamePlayOnChange::ChangeLookSensitivityAcceleration);
  EXPECT_FLOAT_EQ(hero->Get<PlayerInput>()->lookAccelerationThreshold, 0.7f);
  options->ResetSensivitySettings();
  EXPECT_EQ(Look(hero), Vec2(1));
  EXPECT_FLOAT_EQ(hero->Get<PlayerInput>()->lookAccelerationThreshold, 0.4f);
  EXPECT_FLOAT_EQ(LocalDatabase::SensivityScopeLevel, 1);
}

TEST_F(MatchPanel, WithoutAnInputNothingIsStored) {
  const Ref<OptionsGamePlayOnChange> options = OpenPanel();
  Slide("H", 1.8f, &OptionsGamePlayOnChange::ChangeLookSensitivityHorizontal);
  // Written directly so that a reset which did anything would be seen: it would turn 0.3 back into
  // 1.
  LocalDatabase::SensivityScopeLevel = 0.3f;
  options->ResetSensivitySettings();
  EXPECT_FLOAT_EQ(LocalDatabase::SensivityHorizontalLevel, 1);
  EXPECT_FLOAT_EQ(LocalDatabase::SensivityScopeLevel, 0.3f);
}

TEST_F(MatchPanel, TheSecondaryAttackTickHidesTheHudButtonAtOnceAndInALaterHud) {
  const Ref<Object> hud = Build(
      "{name: Hud, GameplayUIController: {secondaryAttackButton: ./Button}, children: [{name: Button}]}");
  const Ref<OptionsGamePlayOnChange> options = OpenPanel();
  EXPECT_TRUE(hud->FindChild("Button")->ActiveSelf());
  // The tick is on by default, so one call turns it off. Setting, tick and the HUD that already
  // exists must follow without a frame in between.
  options->ChangeSecondaryAttack();
  EXPECT_FALSE(LocalDatabase::SecondaryAttackButton);
  EXPECT_FALSE(panel->FindChild("AttackTick")->ActiveSelf());
  EXPECT_FALSE(hud->FindChild("Button")->ActiveSelf());
  const Ref<Object> later = Build(
      "{name: Later, GameplayUIController: {secondaryAttackButton: ./Button}, children: [{name: Button}]}");
  EXPECT_FALSE(later->FindChild("Button")->ActiveSelf());

  // Loading hides the ticks that are off and never shows one.
  options->ChangeMyTitle();
  EXPECT_FALSE(LocalDatabase::ShowOnlineHolder);
  // The setting is turned on behind the first panel's back. The new panel's ticks are built
  // visible, so TitleTick simply stays, while AttackTick is hidden by the setting that is still
  // off.
  LocalDatabase::ShowOnlineHolder = true;
  OpenPanel();
  EXPECT_TRUE(panel->FindChild("TitleTick")->ActiveSelf());
  EXPECT_FALSE(panel->FindChild("AttackTick")->ActiveSelf());
}

}  // namespace
}  // namespace Korvan
