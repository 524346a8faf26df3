#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/date_time.h"
#include "engine/core/math.h"
#include "game/shell/singleton.h"
#include "game/social/hediye.h"

// A calendar of up to 30 consecutive daily gifts. The day due is the one after the run of claimed days that
// ends yesterday, by the server's clock; a missed day starts it again at day 1.
namespace Korvan {

class Button;
class Image;
class Sprite;
class Text;

enum class DailyRewardButStatus { Openable, Opened, Closed };
KORVAN_ENUM(DailyRewardButStatus, Openable, Opened, Closed)

// One calendar day.
class DailyRewardButton : public Component {
 public:
  static void Describe(Type<DailyRewardButton>& type);

  void Initialize(const Objects::Hediye& gift, int index);
  void Openable();
  void Opened();
  void Closed();
  void Claim() { Claim(false); }
  // Records and grants this day, once, and only while it is the one due today.
  void Claim(bool withAds);

  DailyRewardButStatus Status() const { return dailyRewardButStatus; }
  int Index() const { return index; }

  void OnDisable() override;

 private:
  void CheckButton();
  void Paint(Color color);
  void ShowResource(int amount, const char* sprite);

  Shared<Sprite> moneySprite, goldSprite;
  Ref<Object> resourcesObj;
  Ref<Text> giftText, resourcesCount, day;
  Ref<Image> gifticon, borders, doubleX;
  Color closedColor, openedColor;
  // Shown on a claimed day, and on the day due; either may be left out.
  Ref<Object> claimedMark, todayMark;
  std::vector<Ref<Image>> imagesToClose;

  DailyRewardButStatus dailyRewardButStatus = DailyRewardButStatus::Closed;
  Ref<Button> but;
  int index = 0;
  Objects::Hediye hediye;
  bool cashMoney = false;
};

// The popup that holds the day buttons.
class DailyRewardsPanel : public SingletonBehaviour<DailyRewardsPanel> {
 public:
  static void Describe(Type<DailyRewardsPanel>& type);

  void CreateDailyRewarPanels();
  void CreateUI();
  void Claim(bool withAds);
  void AdsButton();
  void ClaimWithAds() { Claim(true); }
  void OnClick();

  const std::vector<Ref<DailyRewardButton>>& Days() const { return dailyButtons; }
  int DayCount() const { return static_cast<int>(dailyButtons.size()); }
  // The panel's display of the day due, which each check fills anew.
  Ref<DailyRewardButton> TodayDisplay();
  void SetLastOpenable(Ref<DailyRewardButton> button) { lastOpenable = std::move(button); }
  Ref<Button> WatchAdsButton() const { return watchAdsButt; }

  void Update() override;

 private:
  Ref<Object> grid;
  std::vector<Ref<DailyRewardButton>> dailyButtons;
  int dailyRewardCount = 30;
  Ref<Button> watchAdsButt;
  Ref<DailyRewardButton> lastOpenable, todayDisplay;
  // Counts down once per run: it is not set back when the panel shows again.
  float CloseTimer = 45;
};

// Holds the server's list of gifts, one a calendar day.
class HediyeVerici : public SingletonBehaviour<HediyeVerici> {
 public:
  static void Describe(Type<HediyeVerici>& type);

  // Grants the bundle of calendar day index + 1, and uploads.
  void Ver(int index);
  void RastgeleVer();

  std::vector<Objects::Hediye> OlasiHediyeler;

 private:
  void ReadServerList();

  bool Sadece1KereVer = false;
  bool useRate = true;
};

// Grants one bundle set in a scene.
class RewardedForGift : public Component {
 public:
  static void Describe(Type<RewardedForGift>& type);

  void GiveReward() const { Gift.Give(); }

 private:
  Objects::Hediye Gift;
};

// The daily check, after every load of the player's data.
class DailyReward : public Component {
 public:
  static void Describe(Type<DailyReward>& type);

  // The server's time of the last load; the minimum date, day 0, until one arrives.
  static inline DateTime now;
  static inline Event<> onUserConnect;
  // The calendar day due today, from 1.
  static inline int artArdaGirilenGunAdedi = 1;

  static int TodayNumber() { return static_cast<int>(now.ticks / TimeSpan::kTicksPerDay); }

  void OnCurrentUserDataReceived();
  // Makes today claimable again by moving the run one day back.
  void AddMeAnotherDayOnTheBack();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Check();
  void MarkDays(const std::vector<int>& claimed);

  // Despite its name, the day number of the last claimed day; 0 for none.
  int lastOpenedDayTicks = 0;
  Event<> AvailableGift;
};

}  // namespace Korvan
