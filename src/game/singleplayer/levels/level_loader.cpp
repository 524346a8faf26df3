/*
 * Starts career levels and settles what follows a win or a loss. A level made from a template, or
 * one already in the scene, is handed this loader's camera and canvases before its player is
 * created. On a win, one decision on whether the win is paid drives both the figures on screen and
 * the payment, and the win is counted after that. The adverts come back through callbacks, one
 * paying the money again and the other letting a lost level go on. Nearly everything is looked up
 * by `targetLevel`, so it must be set first.
 */
#include "game/singleplayer/levels/level_loader.h"

#include <algorithm>
#include <utility>

#include "engine/content/resources.h"
#include "engine/content/template.h"
#include "engine/core/number_format.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/backend/data/database.h"
#include "game/backend/data/saved/currencies.h"
#include "game/backend/data/saved/progress.h"
#include "game/backend/player_manager.h"
#include "game/character/hooks.h"
#include "game/character/match/character_info_controller.h"
#include "game/character/saved/saved_characters.h"
#include "game/multiplayer/session/match_end.h"
#include "game/singleplayer/hooks.h"
#include "game/singleplayer/levels/level.h"
#include "game/singleplayer/levels/rewards.h"
#include "services/controller/camera/camera_controller.h"

namespace Korvan {
namespace {

// A text that the screen lacks is skipped, so callers pass their fields without testing them.
void Show(const Ref<Text>& text, int amount) {
  if (text) text->SetText(ToText(amount));
}

bool HasNextLevel() { return Career::CurrentLevel() < Career::LastLevel(Career::CurrentSeries()); }

}  // namespace

void LevelLoader::Describe(Type<LevelLoader>& type) {
  using Self = LevelLoader;
  // `levelScript` and `isAlreadyGiveVideoReward` are left out because they are state of the
  // running game, not settings.
  KORVAN_FIELD_LIST(type, camController, canvasObject, winObj, loseObj, targetLevel, rewardExpText,
                    rewardAmountText, rewardTotalText, adsRewardText, adsBonusRewardText, nextLevelText,
                    adsPanel, skipOffer)
  type.Operation("WatchVideoReward", &Self::WatchVideoReward)
      .Operation("WatchAd", &Self::WatchAd)
      .Operation("SkipLevel", &Self::SkipLevel)
      .Operation("RefreshSkipOffer", &Self::RefreshSkipOffer);
}

// `targetLevel` doubles as the template's name: "sa4" loads "Levels/Career/sa4". The script is
// kept so that the lose screen's advert can continue this level later.
void LevelLoader::LoadLevel() {
  const Ref<Object> level = Instantiate(Resources::Require<Template>("Levels/Career/" + targetLevel), Self());
  Log::Info("Loading level.");
  levelScript = level->Get<Level>();
  PreloadedLevelSetup(*levelScript);
}

void LevelLoader::PreloadedLevelSetup(Level& level) {
  level.camController = camController;
  level.canvasObject = canvasObject;
  level.winCanvasObject = winObj;
  level.loseCanvasObject = loseObj;
  // This comes last, so the camera and the canvases are already in place when the player is made.
  level.InstantiatePlayer();
}

const SPRewardInfo& LevelLoader::Reward() const { return SinglePlayerInfo::spRewardInfo().At(targetLevel); }

// An empty `tutID` keeps the key that is already set. A given one must replace it before anything
// else runs, because the level count, the reward row and the win count are all found by that key.
void LevelLoader::GiveRewardControl(const std::string& tutID) {
  Log::Info("Tutorial ID {}", tutID);
  if (!tutID.empty()) targetLevel = tutID;
  SingleplayerHooks::PlayLevelName(targetLevel);
  NextLevelText();
  // This is asked once, before GiveReward raises the count. Asked again afterwards, a tutorial's
  // first win would already look used up.
  const bool isReward = IsReward(/*isWatchAds=*/false);
  if (!isReward) adsPanel->SetActive(false);
  LoadWinScreenUI(isReward, /*isAds=*/false);
  GiveReward(isReward, /*isAds=*/false);
}

void LevelLoader::NextLevelText() {
  // The number stops at the end of the series: with 15 "sa" levels, level 4 shows 5, and level 15
  // shows 15 instead of 16.
  Show(nextLevelText, std::min(Career::CurrentLevel() + 1, SinglePlayerInfo::GetLevelCount(targetLevel)));
}

// A level without a count has not been won yet, so it pays. With a limit of 1, the first win finds
// no count and is paid, and the second finds 1, which is not below 1, and is not.
bool LevelLoader::IsReward(bool isWatchAds) const {
  const int most = Reward().maxGetRewardCount;
  if (most == SPRewardInfo::kEveryTime) {
    Log::Info("Ödül almaya uygun. {}", targetLevel);
    return true;
  }
  const auto counts = Database::SinglePlayerLevelGameCount.Get();
  const Protected<int>* count = counts.Find(targetLevel);
  // The advert follows a win that has been counted already, so the limit is not applied to it.
  // Otherwise a level paid once could never pay its advert.
  if (isWatchAds || !count || count->Get() < most) return true;
  Log::Info("Ödül almaya uygun değil. Oynama sayısı : {} max alacağı sefer : {}", count->Get(), most);
  return false;
}

// An unpaid win shows a default row in place of the table's. For "sa1", worth 35, the total reads
// 35 and the advert offers 70; after the advert both the total and the bonus read 70.
void LevelLoader::LoadWinScreenUI(bool isReward, bool isAds) {
  const SPRewardInfo shown = isReward ? Reward() : SPRewardInfo();
  const int doubled = shown.Money() * 2;
  Show(rewardExpText, shown.rewardExpAmount);
  Show(rewardAmountText, shown.rewardAmount);
  Show(rewardTotalText, isAds ? doubled : shown.Money());
  Show(adsRewardText, doubled);
  Show(adsBonusRewardText, isAds ? doubled : 0);
}

// A win that is not paid is still counted. The advert adds the plain amount, not the doubled one:
// "sa1" pays 35 for the win and 35 more here, which makes the 70 on screen. It gives no experience
// and does not count as another win.
void LevelLoader::GiveReward(bool isReward, bool isAds) {
  if (!isReward) return SaveLevelCount();
  const SPRewardInfo& info = Reward();
  Log::Info(
      " Mevcut Level {0}, verilecek ödül miktarı {1}, ödül cinsi(gold=true) {2} , bonus ödül miktarı "
      "{3}, tecrübe puanı {4}",
      targetLevel, info.rewardAmount.Get(), ToText(info.isRewardGold.Get()), info.rewardBonusAmount.Get(),
      info.rewardExpAmount.Get());
  (info.isRewardGold.Get() ? Database::Gold : Database::Cash) += info.Money();
  const auto& characters = CharacterRuntimeItemInfoManager::Instance();
  if (!isAds) {
    characters->CurrentRecord()->characterRuntimeEXP += info.rewardExpAmount.Get();
    ClaimWinExperience(info.rewardExpAmount, Log::Level::Error);
  }
  Database::Save(true);
  characters->SaveDictionaryToDatabase();
  if (!isAds) SaveLevelCount();
  Log::Info("Bölüm ödülleri verildi.");
}

void LevelLoader::SaveLevelCount() {
  // Levels that pay every time need no count, so nothing is stored for them.
  if (Reward().maxGetRewardCount.Get() == SPRewardInfo::kEveryTime) return;
  // The counts are changed in a local and then assigned back as a whole; changing the local alone
  // would store nothing.
  auto counts = Database::SinglePlayerLevelGameCount.Get();
  const int count = counts[targetLevel].Get() + 1;
  counts[targetLevel] = count;
  Database::SinglePlayerLevelGameCount = counts;
  Database::Save(true);
  Managers::PlayerManager::SaveUserData();
  Log::Info("Bölümün oynanma sayısı database'e kayıt ediliyor {} sayı : {}", targetLevel, count);
}

void LevelLoader::WatchVideoReward() {
  CharacterHooks::ShowAd(this, [this] { GiveVideoReward(); });
}

void LevelLoader::GiveVideoReward() {
  adsPanel->SetActive(false);
  // The flag is set and its old value tested in one step, so a repeated callback hides the panel
  // but pays nothing. Nothing here clears it, so a loader pays for one video at most.
  if (std::exchange(isAlreadyGiveVideoReward, true)) return;
  const bool isReward = IsReward(/*isWatchAds=*/true);
  LoadWinScreenUI(isReward, /*isAds=*/true);
  GiveReward(isReward, /*isAds=*/true);
}

void LevelLoader::WatchAd() {
  CharacterHooks::ShowAd(this, [this] { ResumeGameWatchAd(); });
}

// Without a lose screen there is nothing to resume. Otherwise the character is reset and the
// screen hidden before the level goes on.
void LevelLoader::ResumeGameWatchAd() {
  if (!loseObj) return;
  CharacterRuntimeItemInfoManager::Instance()->Character()->Get<CharacterInfoController>()->ResetCharacter();
  loseObj->SetActive(false);
  if (levelScript) levelScript->ContinueLevel();
}

void LevelLoader::RefreshSkipOffer() {
  skipOffer->SetActive(HasNextLevel());
  // The line above may just have hidden the offer, so the search has to include inactive objects
  // to find its button.
  skipOffer->GetInChildren<Button>(Include::Inactive)->SetInteractable(Database::Gold.Get() >= kSkipGold);
}

// The conditions are tested again here, whatever the button showed, and gold is taken only after
// they all pass: 15 is enough and leaves 0, while 14 changes nothing. Tutorials skip the energy
// test.
void LevelLoader::SkipLevel() {
  if (!HasNextLevel()) return;
  if (CurrentGameMode() != GameMode::Tutorial && !Career::HasEnergy()) return;
  if (Database::Gold.Get() < kSkipGold) return;
  Database::Gold -= kSkipGold;
  const int next = Career::CurrentLevel() + 1;
  Career::OpenLevel(Career::CurrentSeries(), next);
  Career::Play(Career::CurrentSeries(), next);
}

}  // namespace Korvan
