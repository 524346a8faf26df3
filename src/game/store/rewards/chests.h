#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/date_time.h"
#include "game/social/hediye.h"

namespace Korvan {

class Button;
class LootBoxGiftSystem;
class Text;

// Two chests that open a loot box: a free one every 8 hours, and one after an advert, twice within any 4
// hours. The server's time decides whether one may open; the countdown runs on the device's clock.
class ChestTimer : public Component {
 public:
  static void Describe(Type<ChestTimer>& type);

  void UseFreeChest();
  void WatchAdsForChest();
  void UseADSChest();
  void UpdateChest();
  // The gifts are not read: a chest opens a loot box.
  void GiveGift(const std::vector<Objects::Hediye>& gifts = {});

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Look {
    Ref<Button> button;
    Ref<Object> remainingTimeObject, usableObject;
    Ref<Text> remainingTimeText;
  };
  static void ShowCountdown(const Look& look, TimeSpan remaining);
  static void ShowReady(const Look& look);
  // Marks the chest usable once the server's time has passed its opening too.
  static void CheckReady(const Look& look, bool& usable, DateTime next);
  Look FreeLook() const;
  Look AdsLook() const;
  TimeSpan FreeCooldown() const;
  TimeSpan AdsCooldown() const;
  // Tells whether an opening may go on; asks for the time when the server's is unknown.
  bool MayOpen(DateTime next) const;

  int diffHours = 8, diffMinutes = 0, diffSeconds = 0;
  int diffHoursADS = 4, diffMinutesADS = 0, diffSecondsADS = 0;
  Ref<Button> freeChestButton, adsChestButton;
  Ref<Object> remainingTimeObjectFreeChest, remainingTimeObjectADSChest;
  Ref<Text> remainingTimeTextFreeChest, remainingTimeTextADSChest;
  Ref<Object> freeChestUsableObject, adsChestUsableObject;
  Ref<LootBoxGiftSystem> lootboxGiftSystem;
  std::vector<Objects::Hediye> freeChestGift, ADSChestGift;

  DateTime nextGiveChestDate, nextGiveADSChestDate;
  TimeSpan remainingTime, remainingADSTime;
  bool usableChest = true, usableADSChest = true;
  bool _isWaiting = false;
};

}  // namespace Korvan
