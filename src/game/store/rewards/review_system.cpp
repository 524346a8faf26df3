#include "game/store/rewards/review_system.h"

#include <algorithm>

#include "engine/content/scenes.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "game/shell/constants.h"
#include "services/device/preferences.h"
#include "services/device/review.h"

namespace Korvan {
namespace {

constexpr char kCheck[] = "RateControlIOS";
constexpr char kShowedCount[] = "RateUsShowedCount", kPlayedTime[] = "PlayedTime",
               kCompleted[] = "CompletedRateUs";
constexpr int kPrompts = 3;

// How much of this run "PlayedTime" holds already: a menu is made and destroyed many times a run.
double countedUntil = 0;

void CountPlayedTime() {
  const double now = Time::Now();
  Preferences::SetFloat(kPlayedTime,
                        static_cast<float>(Preferences::GetFloat(kPlayedTime) + (now - countedUntil)));
  countedUntil = now;
}

}  // namespace

void ReviewSystem::Describe(Type<ReviewSystem>& type) {
  using Self = ReviewSystem;
  KORVAN_FIELD_LIST(type, showTimeList)
  type.Operation("TestRate", &Self::TestRate)
      .Operation("TestRateControl", &Self::TestRateControl)
      .Operation("GetTimePlayerPrefs", &Self::GetTimePlayerPrefs);
}

double ReviewSystem::PlayedSeconds() {
  // A clock that was reset, as between tests, has counted nothing of its run.
  countedUntil = std::min(countedUntil, Time::Now());
  return Preferences::GetFloat(kPlayedTime) + (Time::Now() - countedUntil);
}

void ReviewSystem::Wake() {
  if (showTimeList.empty()) showTimeList = {1};
  showedCount = std::clamp(Preferences::GetInt(kShowedCount), 0, static_cast<int>(showTimeList.size()) - 1);
  showedCount = std::min(showedCount, kPrompts - 1);
  showTime = showTimeList[showedCount];
  ControlRate(5);
}

void ReviewSystem::GetTimePlayerPrefs() const {
  Log::Info("RateTime {}", Preferences::GetFloat(kPlayedTime));
}

void ReviewSystem::ControlRate(float delay) {
  GetTimePlayerPrefs();
  if (Preferences::GetInt(kCompleted) == 1)
    return Log::Info("Oylama sistemi tamamlandı. Tekrar gösterilmeyecek!");
  CancelCalls(kCheck);
  After(delay, [this] { RateControlIOS(); }, kCheck);
}

void ReviewSystem::RateControlIOS() {
  if (PlayedSeconds() <= showTime * 3600.0) return ControlRate(10);
  if (Scenes::Current() != Constants::Menu) return Log::Info("Menüde değil. Oylama paneli gösterilmeyecek!");
  Log::Info("Oylama için belirtilen süreyi geçti. Oylama penceresi açılıyor...");
  Run(RequestReview());
  Save();
}

void ReviewSystem::Save() {
  Preferences::SetInt(kShowedCount, ++showedCount);
  if (showedCount < kPrompts && showedCount < static_cast<int>(showTimeList.size())) {
    showTime = showTimeList[showedCount];
  } else {
    Preferences::SetInt(kCompleted, 1);
  }
  ControlRate(10);
}

Routine ReviewSystem::RequestReview() {
  ReviewService& service = ReviewService::Instance();
  const auto request = service.RequestReviewFlow();
  co_await Until([request] { return request.IsSettled(); });
  ReviewFlowRequest asked;
  request.Then([&](const ReviewFlowRequest& value) { asked = value; });
  if (asked.error != ReviewErrorCode::NoError) co_return Log::Error("{}", EnumName(asked.error));

  const auto launch = service.LaunchReviewFlow(asked.info);
  co_await Until([launch] { return launch.IsSettled(); });
  launch.Then([](ReviewErrorCode error) {
    if (error != ReviewErrorCode::NoError) Log::Error("{}", EnumName(error));
  });
}

void ReviewSystem::OnDestroy() {
  CancelCalls(kCheck);
  CountPlayedTime();
  Preferences::Flush();
}

void RateUs::Describe(Type<RateUs>& type) {
  using Self = RateUs;
  KORVAN_FIELD_LIST(type, iOSButton, AndroidButton)
}

void RateUs::OnEnable() {
  iOSButton->SetActive(false);
  AndroidButton->SetActive(true);
}

}  // namespace Korvan
