/*
 * Runs the daily gift calendar, from the arrival of the player's data to the grant. The data event
 * reaches the panel, which raises onUserConnect; DailyReward then compares the saved list of
 * claimed day numbers with the server's day, clears it after a gap, and marks each day button as
 * claimed, due or closed. The due button registers itself with the panel, whose click, advert or
 * countdown leads to its Claim. Claim writes today's number into the same saved list before
 * HediyeVerici pays out, and that list alone carries the run from one day to the next.
 */
#include "game/store/rewards/daily_rewards.h"

#include <algorithm>

#include "engine/content/template.h"
#include "engine/core/number_format.h"
#include "engine/core/random.h"
#include "engine/render/texture.h"
#include "engine/ui/ui.h"
#include "game/backend/data/database.h"
#include "game/backend/data/external_database.h"
#include "game/backend/data/saved/rewards.h"
#include "game/backend/player_manager.h"
#include "game/backend/requests/user_data.h"
#include "game/shell/assets/resource_handler.h"
#include "game/store/adverts/rewarded_videos.h"

namespace Korvan {
namespace {

using Managers::PlayerManager;

// Reported to the server when a run this long is broken.
constexpr std::size_t kReportedRun = 4;
constexpr const char* kAlreadyClaimed = "[DAILY-REWARD] Bu günün hediyesi zaten alındı";

bool IsMoney(GiftTypee type) { return type == GiftTypee::money || type == GiftTypee::gold; }

// Works on a copy and leaves the saved list alone. Check relies on the last element being the
// latest day, and AddMeAnotherDayOnTheBack on the first being the earliest.
std::vector<int> SortedClaims() {
  std::vector<int> claimed = Database::DailyRewardCounter;
  std::ranges::sort(claimed);
  return claimed;
}

bool Contains(const std::vector<int>& days, int day) { return std::ranges::find(days, day) != days.end(); }

void ReportReset(const std::vector<int>& claimed, int today) {
  try {
    API::EmitDailyRewardsReset({.completed_daily_reward_days = claimed, .today_number = today});
  } catch (const std::exception&) {
    // Best effort: the calendar starts again whatever the server heard.
  }
}

}  // namespace

void DailyRewardButton::Describe(Type<DailyRewardButton>& type) {
  using Self = DailyRewardButton;
  KORVAN_FIELD_LIST(type, moneySprite, goldSprite, resourcesObj, giftText, resourcesCount, day, gifticon,
                    borders, doubleX, closedColor, openedColor, claimedMark, todayMark, imagesToClose, but)
  type.Operation("Claim", static_cast<void (Self::*)()>(&Self::Claim));
}

void DailyRewardButton::Initialize(const Objects::Hediye& gift, int dayIndex) {
  hediye = gift;
  index = dayIndex;
  day->SetText(ToText(index + 1));
  cashMoney = IsMoney(gift.type);
  giftText->Self().SetActive(cashMoney);
  // An advert doubles only money and gold.
  if (doubleX) doubleX->Self().SetActive(cashMoney);
  resourcesObj->SetActive(!cashMoney);
  // The panel's display of the day due is initialized again at each check, so the tilt given to a
  // lockpick must be undone before another gift is shown.
  gifticon->Self().SetLocalRotation(Quat(1, 0, 0, 0));
  switch (gift.type) {
    case GiftTypee::money:
      giftText->SetText(ToText(gift.Money));
      gifticon->SetSprite(moneySprite);
      break;
    case GiftTypee::gold:
      giftText->SetText(ToText(gift.Gold));
      gifticon->SetSprite(goldSprite);
      break;
    case GiftTypee::scrap: return ShowResource(gift.Scrap, "scrap");
    case GiftTypee::food: return ShowResource(gift.Food, "food_res");
    case GiftTypee::adrenaline: return ShowResource(gift.Adrenaline, "adrenaline_res");
    case GiftTypee::medicine: return ShowResource(gift.Medicine, "medicine_res");
    case GiftTypee::loocpick:
      ShowResource(gift.Lockpick, "lockpick 1");
      gifticon->Self().SetLocalRotation(Euler({0, 0, -45}));
      break;
  }
}

void DailyRewardButton::ShowResource(int amount, const char* sprite) {
  resourcesCount->SetText(ToText(amount));
  gifticon->SetSprite(ResourceHandler::Get<Sprite>(RT::InAppSpr, sprite));
}

void DailyRewardButton::CheckButton() {
  // A button already held has its listeners; adding them again would run Claim twice per click.
  // OnDisable drops both listeners and the reference, so the next change of status hooks the
  // button up afresh.
  if (but) return;
  but = Get<Button>();
  but->onClick.Add(this, [this] { Claim(false); });
  but->onClick.Add(this, [] {
    if (const auto panel = DailyRewardsPanel::Instance()) panel->OnClick();
  });
}

// The picture stays: the buttons are built once, and a later check in the same run shows them again.
void DailyRewardButton::OnDisable() {
  if (!but) return;
  but->onClick.Remove(this);
  but = {};
}

void DailyRewardButton::Paint(Color color) {
  for (Graphic* graphic : std::initializer_list<Graphic*>{gifticon.Get(), borders.Get(), giftText.Get(),
                                                          day.Get(), doubleX.Get(), resourcesCount.Get()}) {
    if (graphic) graphic->SetColor(color);
  }
}

void DailyRewardButton::Openable() {
  CheckButton();
  const Ref<DailyRewardsPanel> panel = DailyRewardsPanel::Instance();
  if (cashMoney) panel->WatchAdsButton()->SetInteractable(true);
  dailyRewardButStatus = DailyRewardButStatus::Openable;
  but->SetInteractable(false);
  Paint(openedColor);
  if (claimedMark) claimedMark->SetActive(false);
  if (todayMark) todayMark->SetActive(true);
  // The display must be fetched before SetLastOpenable. On its first call TodayDisplay keeps
  // whatever lastOpenable holds, which after the next line would be this day button instead of the
  // scene's display.
  panel->TodayDisplay()->Initialize(hediye, index);
  panel->SetLastOpenable(this);
}

void DailyRewardButton::Opened() {
  CheckButton();
  dailyRewardButStatus = DailyRewardButStatus::Opened;
  but->SetInteractable(false);
  Paint(openedColor);
  if (claimedMark) claimedMark->SetActive(true);
  if (todayMark) todayMark->SetActive(false);
}

void DailyRewardButton::Closed() {
  CheckButton();
  dailyRewardButStatus = DailyRewardButStatus::Closed;
  but->SetInteractable(false);
  Paint(closedColor);
  if (claimedMark) claimedMark->SetActive(false);
  if (todayMark) todayMark->SetActive(false);
}

void DailyRewardButton::Claim(bool withAds) {
  // An old day, or a second claim of today's (the advert and the countdown both end in one), pays nothing.
  const int today = DailyReward::TodayNumber();
  // Day 0 means that no server time has arrived, so nothing can be claimed yet.
  if (dailyRewardButStatus != DailyRewardButStatus::Openable || today == 0 ||
      Contains(Database::DailyRewardCounter, today)) {
    return Log::Warning(kAlreadyClaimed);
  }
  Log::Info("[DAILY-REWARD] Hediye {}. Gün", DailyReward::artArdaGirilenGunAdedi);
  // Today is recorded before anything is granted, so a second Claim finds it in the list and
  // stops, even when it comes through another button.
  Database::DailyRewardCounter.Edit([today](std::vector<int>& claimed) {
    claimed.push_back(today);
    std::ranges::sort(claimed);
  });
  Opened();
  const Ref<HediyeVerici> giver = HediyeVerici::Instance();
  giver->Ver(index);
  // Doubling is a second grant of the same entry: a day worth 50 gold pays 50 twice. Resources are
  // paid once, advert or not.
  if (withAds && cashMoney) giver->Ver(index);
  Database::Save(true);
}

void DailyRewardsPanel::Describe(Type<DailyRewardsPanel>& type) {
  using Self = DailyRewardsPanel;
  KORVAN_FIELD_LIST(type, grid, dailyButtons, dailyRewardCount, watchAdsButt, lastOpenable, CloseTimer)
  type.Operation("CreateDailyRewarPanels", &Self::CreateDailyRewarPanels)
      .Operation("CreateUI", &Self::CreateUI)
      .Operation("Claim", &Self::Claim)
      .Operation("AdsButton", &Self::AdsButton)
      .Operation("ClaimWithAds", &Self::ClaimWithAds)
      .Operation("OnClick", &Self::OnClick);
}

Ref<DailyRewardButton> DailyRewardsPanel::TodayDisplay() {
  // The display set in the scene; lastOpenable moves on to the day buttons.
  if (!todayDisplay) todayDisplay = lastOpenable;
  return todayDisplay;
}

void DailyRewardsPanel::CreateDailyRewarPanels() {
  try {
    DailyReward::onUserConnect();
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
  }
}

void DailyRewardsPanel::CreateUI() {
  if (!dailyButtons.empty()) return;
  const Shared<Template> day = Resources::Require<Template>("Prefabs/DailyGift");
  const std::vector<Objects::Hediye>& gifts = HediyeVerici::Instance()->OlasiHediyeler;
  // A shorter list gives a shorter calendar.
  const int count = std::min(dailyRewardCount, static_cast<int>(gifts.size()));
  for (int index = 0; index < count; ++index) {
    const Ref<DailyRewardButton> button = Instantiate(day, grid)->Get<DailyRewardButton>();
    button->Initialize(gifts[static_cast<std::size_t>(index)], index);
    dailyButtons.push_back(button);
  }
}

void DailyRewardsPanel::Claim(bool withAds) {
  Log::Info("Closing DailyRewards");
  try {
    // A fault in the claim is logged here, so that the panel still closes below.
    lastOpenable->Claim(withAds);
  } catch (const std::exception& error) {
    Log::Error("Exception --> {}", error.what());
  }
  Self().SetActive(false);
}

void DailyRewardsPanel::AdsButton() {
  if (!IronSourceManager::instance) return Log::Error("IronSourceManager is null!!!");
  IronSourceManager::instance->ShowAd(this, [this] { ClaimWithAds(); });
}

void DailyRewardsPanel::OnClick() { Self().SetActive(false); }

void DailyRewardsPanel::Update() {
  // Counts in seconds and only while the panel is updated. From the default 45, a panel left alone
  // claims the day without doubling and hides itself; clicking the day button or finishing an
  // advert gets there sooner.
  CloseTimer -= Time::Delta();
  if (CloseTimer < 0) Claim(false);
}

void HediyeVerici::Describe(Type<HediyeVerici>& type) {
  using Self = HediyeVerici;
  KORVAN_FIELD_LIST(type, OlasiHediyeler, Sadece1KereVer, useRate)
  type.Operation("Ver", &Self::Ver).Operation("RastgeleVer", &Self::RastgeleVer);
}

// The list already held survives both a missing entry and a malformed one: parsing finishes before
// the assignment, so a DataError leaves OlasiHediyeler untouched.
void HediyeVerici::ReadServerList() {
  const auto infos = ExternalDatabase::infosFromServer.Get();
  const std::string* bundles = infos.Find("daily_rewards");
  if (!bundles) return;
  try {
    OlasiHediyeler = FromJson<std::vector<Objects::Hediye>>(Json::Parse(*bundles));
  } catch (const DataError& error) {
    Log::Error("{}", error.what());
  }
}

void HediyeVerici::Ver(int index) {
  ReadServerList();
  if (OlasiHediyeler.empty()) return Log::Info("Verebilecek hiç hediyemiz yok.");
  if (index < 0 || index >= static_cast<int>(OlasiHediyeler.size())) {
    Log::Warning("{}. Hediye mevcut değil", index);
    return PlayerManager::SaveUserData();
  }
  // The reference is taken only after ReadServerList, which may replace the whole vector and leave
  // an earlier reference dangling.
  Objects::Hediye& gift = OlasiHediyeler[static_cast<std::size_t>(index)];
  gift.Give();
  // The entry is blanked rather than erased, so that the later days keep their index.
  if (Sadece1KereVer) gift = {};
  PlayerManager::SaveUserData();
}

void HediyeVerici::RastgeleVer() {
  if (OlasiHediyeler.empty()) return Log::Info("Verebilecek hiç hediyemiz yok.");
  // Ver reads the server's list again, which may turn out shorter than the one drawn from; its
  // range check catches an index that no longer exists.
  Ver(Random::Range(0, static_cast<int>(OlasiHediyeler.size())));
}

void RewardedForGift::Describe(Type<RewardedForGift>& type) {
  type.Field("Gift", &RewardedForGift::Gift);
  type.Operation("GiveReward", &RewardedForGift::GiveReward);
}

void DailyReward::Describe(Type<DailyReward>& type) {
  using Self = DailyReward;
  KORVAN_FIELD_LIST(type, AvailableGift)
  type.Operation("OnCurrentUserDataReceived", &Self::OnCurrentUserDataReceived)
      .Operation("AddMeAnotherDayOnTheBack", &Self::AddMeAnotherDayOnTheBack);
}

void DailyReward::Start() {
  // The panel is looked up when the event fires, not now, so it may appear after this component
  // starts; without one, that event is passed over.
  PlayerManager::UserDataReceived.Add(this, [] {
    if (const auto panel = DailyRewardsPanel::Instance()) panel->CreateDailyRewarPanels();
  });
}

void DailyReward::OnEnable() {
  Log::Error("Checking if player connected for daily rewards...");
  onUserConnect.Add(this, &DailyReward::OnCurrentUserDataReceived);
}

void DailyReward::OnDisable() { onUserConnect.Remove(this); }

void DailyReward::OnCurrentUserDataReceived() {
  // A missing gift list or display is logged, never a fault: the menu goes on without the calendar.
  try {
    Check();
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
  }
}

void DailyReward::Check() {
  if (Database::Conflict)
    return Log::Error("Yerel-Sunucu kayıt arasında çakışma var, daily rewards gösterilmiyor.");
  const int today = TodayNumber();
  Log::Error("[DAILY-REWARD] OnCurrentUserDataReceived {}", static_cast<double>(today));

  std::vector<int> claimed = SortedClaims();
  lastOpenedDayTicks = 0;
  artArdaGirilenGunAdedi = 1;
  if (!claimed.empty()) {
    lastOpenedDayTicks = claimed.back();
    Log::Info("[DAILY-REWARD] Last Opened Day:{} Today:{}", lastOpenedDayTicks, today);
  }
  // A last claim on day 101 leaves the run alive on day 102; a last claim on day 100 gives a
  // difference of 2 and empties the list. The report goes first because it sends the saved list
  // that the next line clears.
  if (today - lastOpenedDayTicks > 1) {
    if (claimed.size() >= kReportedRun) ReportReset(Database::DailyRewardCounter, today);
    Database::DailyRewardCounter = std::vector<int>{};
    claimed.clear();
    lastOpenedDayTicks = 0;
  }
  // Also stops a check made without a server time: today is then 0, which is never above the last
  // claimed day.
  if (today <= lastOpenedDayTicks || Contains(claimed, today)) return Log::Info(kAlreadyClaimed);

  const Ref<DailyRewardsPanel> panel = DailyRewardsPanel::Instance();
  panel->CreateUI();
  // Days claimed before an earlier gap don't count.
  for (auto entry = claimed.rbegin(); entry != claimed.rend(); ++entry) {
    // Walks back from the latest claim and expects each entry to be one day lower. With 98, 100
    // and 101 claimed and today 102, it accepts 101 and 100, then stops at 98 because 99 was
    // expected. The count began at 1, so it ends at 3, the day now due.
    if (*entry != lastOpenedDayTicks - static_cast<int>(entry - claimed.rbegin())) break;
    Log::Info("[DAILY-REWARD] Gun {} oynanmış:{}", artArdaGirilenGunAdedi, *entry);
    ++artArdaGirilenGunAdedi;
  }
  MarkDays(claimed);
  // After a full calendar of 30 the due day is 31: MarkDays shows each button as claimed and no
  // gift is announced. As nothing can be claimed that day, the next day's check finds a gap and
  // starts again at day 1.
  if (artArdaGirilenGunAdedi <= panel->DayCount()) AvailableGift();
}

void DailyReward::MarkDays(const std::vector<int>& claimed) {
  const std::vector<Ref<DailyRewardButton>>& days = DailyRewardsPanel::Instance()->Days();
  if (days.empty()) return Log::Error("Verebilecek hiç hediyemiz yok.");
  const bool running = lastOpenedDayTicks != 0 && !claimed.empty();
  for (std::size_t position = 0; position < days.size(); ++position) {
    const int dayNumber = static_cast<int>(position) + 1;
    const int due = running ? artArdaGirilenGunAdedi : 1;
    if (dayNumber == due) {
      days[position]->Openable();
    } else if (dayNumber < due) {
      days[position]->Opened();
    } else {
      days[position]->Closed();
    }
  }
}

// With 100, 101 and 102 claimed and today 102, the list becomes 99, 100 and 101: the run keeps its
// length, and today is free to be claimed as day 4. An empty list has no run to move and stays
// empty.
void DailyReward::AddMeAnotherDayOnTheBack() {
  const std::vector<int> claimed = SortedClaims();
  if (claimed.empty()) return;
  const int today = TodayNumber();
  Database::DailyRewardCounter.Edit([&](std::vector<int>& days) {
    std::erase(days, today);
    days.push_back(claimed.front() - 1);
    std::ranges::sort(days);
  });
}

}  // namespace Korvan
