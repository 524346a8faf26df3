/*
 * Runs two chest timers: a repeating UpdateChest compares each chest's next opening date with the
 * device's clock and redraws its button and countdown. Once a countdown has run out, CheckReady
 * asks for the server's time, and the usable flags carry the answer to the next pass. UseFreeChest
 * and UseADSChest check again through MayOpen, store the opening time and leave the loot box to
 * GiveGift. OnEnable has to come first, since it derives both dates from the saved openings.
 */
#include "game/store/rewards/chests.h"

#include <algorithm>

#include "engine/ui/ui.h"
#include "game/backend/data/database.h"
#include "game/backend/data/saved/rewards.h"
#include "game/backend/player_manager.h"
#include "game/backend/session/safe_date_time.h"
#include "game/store/adverts/rewarded_videos.h"
#include "game/store/rewards/loot_boxes.h"
#include "services/device/reachability.h"

namespace Korvan {
namespace {

constexpr std::size_t kAdvertSlots = 2;
constexpr const char* kTick = "UpdateChest";

TimeSpan Span(int hours, int minutes, int seconds) {
  return TimeSpan::FromSeconds(seconds + 60.0 * minutes + 3600.0 * hours);
}

// The older slot decides when the next advert chest is due. With openings at 09:00 and 10:00 and a
// 4-hour wait, that is 13:00; opening at 13:05 overwrites the 09:00 slot, so the one after is due
// at 14:00.
DateTime EarliestAdvertSlot() {
  const std::vector<DateTime> slots = Database::LastGiveADSChestDatetime;
  return slots.empty() ? DateTime() : *std::ranges::min_element(slots);
}

// A failed request is logged and goes no further, so callers carry on with whatever time
// SafeDateTime holds.
void AskForTheTime() {
  try {
    SafeDateTime::UpdateTime();
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
  }
}

}  // namespace

void ChestTimer::Describe(Type<ChestTimer>& type) {
  using Self = ChestTimer;
  KORVAN_FIELD_LIST(type, diffHours, diffMinutes, diffSeconds, diffHoursADS, diffMinutesADS, diffSecondsADS,
                    freeChestButton, adsChestButton, remainingTimeObjectFreeChest,
                    remainingTimeObjectADSChest, remainingTimeTextFreeChest, remainingTimeTextADSChest,
                    freeChestUsableObject, adsChestUsableObject, lootboxGiftSystem, freeChestGift,
                    ADSChestGift)
  type.Operation("UseFreeChest", &Self::UseFreeChest)
      .Operation("WatchAdsForChest", &Self::WatchAdsForChest)
      .Operation("UseADSChest", &Self::UseADSChest)
      .Operation("UpdateChest", &Self::UpdateChest);
}

TimeSpan ChestTimer::FreeCooldown() const { return Span(diffHours, diffMinutes, diffSeconds); }
TimeSpan ChestTimer::AdsCooldown() const { return Span(diffHoursADS, diffMinutesADS, diffSecondsADS); }

ChestTimer::Look ChestTimer::FreeLook() const {
  return {freeChestButton, remainingTimeObjectFreeChest, freeChestUsableObject, remainingTimeTextFreeChest};
}

ChestTimer::Look ChestTimer::AdsLook() const {
  return {adsChestButton, remainingTimeObjectADSChest, adsChestUsableObject, remainingTimeTextADSChest};
}

void ChestTimer::OnEnable() {
  // A list with fewer than two slots is replaced whole by default dates, which lie so far back
  // that both advert openings are available at once.
  if (Database::LastGiveADSChestDatetime->size() < kAdvertSlots)
    Database::LastGiveADSChestDatetime = std::vector<DateTime>(kAdvertSlots);
  AskForTheTime();
  Every(0.1f, 1, [this] { UpdateChest(); }, kTick);
  nextGiveChestDate = Database::LastGiveChestDatetime.Get() + FreeCooldown();
  nextGiveADSChestDate = EarliestAdvertSlot() + AdsCooldown();
}

void ChestTimer::OnDisable() { CancelCalls(kTick); }

void ChestTimer::ShowCountdown(const Look& look, TimeSpan remaining) {
  look.button->SetInteractable(false);
  if (look.remainingTimeObject) look.remainingTimeObject->SetActive(true);
  if (look.usableObject) look.usableObject->SetActive(false);
  if (look.remainingTimeText) {
    look.remainingTimeText->SetText(
        fmt::format("{:02}:{:02}:{:02}", remaining.Hours(), remaining.Minutes(), remaining.Seconds()));
  }
}

void ChestTimer::ShowReady(const Look& look) {
  look.button->SetInteractable(true);
  if (look.remainingTimeObject) look.remainingTimeObject->SetActive(false);
  if (look.usableObject) look.usableObject->SetActive(true);
}

// Reached when the device's clock says the wait is over but the flag is not yet set. The button
// stays off for this pass even if the check succeeds; the next UpdateChest sees the flag and turns
// it on.
void ChestTimer::CheckReady(const Look& look, bool& usable, DateTime next) {
  AskForTheTime();
  look.button->SetInteractable(false);
  if ((next - SafeDateTime::UtcNow()).ticks <= 0) usable = true;
}

void ChestTimer::UpdateChest() {
  // Offline, both buttons go dead while the countdown texts keep what they last showed.
  if (!Device::IsNetworkReachable()) {
    freeChestButton->SetInteractable(false);
    adsChestButton->SetInteractable(false);
    return;
  }
  const DateTime now = DateTime::UtcNow();
  remainingTime = nextGiveChestDate - now;
  remainingADSTime = nextGiveADSChestDate - now;

  if (remainingTime.ticks > 0) {
    ShowCountdown(FreeLook(), remainingTime);
  } else if (usableChest) {
    ShowReady(FreeLook());
  } else {
    CheckReady(FreeLook(), usableChest, nextGiveChestDate);
  }

  if (remainingADSTime.ticks > 0) {
    ShowCountdown(AdsLook(), remainingADSTime);
    Log::Error("ADS button interactable false");
  } else if (usableADSChest) {
    ShowReady(AdsLook());
  } else {
    CheckReady(AdsLook(), usableADSChest, nextGiveADSChestDate);
  }
}

bool ChestTimer::MayOpen(DateTime next) const {
  const TimeSpan span = next - SafeDateTime::UtcNow();
  // This attempt is refused even if the request made here succeeds, so the player has to try
  // again.
  if (!SafeDateTime::Success) {
    AskForTheTime();
    return false;
  }
  return span.ticks <= 0 && !_isWaiting;
}

void ChestTimer::UseFreeChest() {
  if (!MayOpen(nextGiveChestDate)) return;
  _isWaiting = true;
  const DateTime now = SafeDateTime::UtcNow();
  // Recorded before the gift, so that the UpdateChest inside GiveGift already works with the new
  // date and shows the countdown.
  Database::LastGiveChestDatetime = now;
  nextGiveChestDate = now + FreeCooldown();
  GiveGift();
  usableChest = false;
  Managers::PlayerManager::SaveUserData();
}

void ChestTimer::WatchAdsForChest() {
  if (!IronSourceManager::instance)
    return Log::Error("IronSourceManager is missing: no advert for the chest");
  IronSourceManager::instance->ShowAd(this, [this] { UseADSChest(); });
}

void ChestTimer::UseADSChest() {
  if (!MayOpen(nextGiveADSChestDate)) return;
  _isWaiting = true;
  Database::LastGiveADSChestDatetime.Edit([](std::vector<DateTime>& slots) {
    // An empty list has no smallest element to write to, so the slots are made first.
    if (slots.empty()) slots.resize(kAdvertSlots);
    *std::ranges::min_element(slots) = SafeDateTime::UtcNow();
  });
  GiveGift();
  usableADSChest = false;
  nextGiveADSChestDate = EarliestAdvertSlot() + AdsCooldown();
  Managers::PlayerManager::SaveUserData();
}

void ChestTimer::GiveGift(const std::vector<Objects::Hediye>& /*gifts*/) {
  lootboxGiftSystem->GiveRandomGift();
  // Ends the wait its caller began; until here MayOpen turns down a second opening.
  _isWaiting = false;
  Database::Save(true);
  UpdateChest();
}

}  // namespace Korvan
