/*
 * Shows adverts as a card that counts down, and reports on them through the events of their kind,
 * video or interstitial. A request ends in Present, which makes the card, or in Refuse, and both
 * wait a frame before their first event. `showing` keeps a second card from being made until the
 * first one's `closed` handler clears it. An interstitial must have been loaded as well, and
 * showing it uses the load up.
 */
#include "services/device/adverts.h"

#include <cmath>

#include "engine/content/resources.h"
#include "engine/content/template.h"
#include "engine/core/clock.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/device/kept_service.h"

namespace Korvan {
namespace {

AdvertError NothingToShow() { return {1, "no advert can be shown now"}; }

}  // namespace

void AdvertCard::Describe(Type<AdvertCard>& type) {
  using Self = AdvertCard;
  KORVAN_FIELD_LIST(type, seconds, countdown, ring, rewardNote)
  type.Operation("Skip", &Self::Skip);
}

void AdvertCard::Show(bool rewarded) {
  // Set before the activation, since Update counts down from it.
  left = seconds;
  rewardNote->SetActive(rewarded);
  ShowTimeLeft();
  Self().SetActive(true);
}

void AdvertCard::OnEnable() {
  scaleBefore = Time::Scale();
  Time::SetScale(0);
}

void AdvertCard::OnDisable() {
  // Whoever set another scale meanwhile, such as a new scene, knows better.
  if (Time::Scale() == 0) Time::SetScale(scaleBefore);
}

void AdvertCard::Update() {
  if (AdvertService::Instance().IsApplicationPaused()) return;
  // Scaled time stands still here, because OnEnable has set the scale to zero.
  left -= Time::UnscaledDelta();
  left > 0 ? ShowTimeLeft() : Close(true);
}

void AdvertCard::ShowTimeLeft() {
  // Rounded up, so that zero is not shown while time remains: 4.2 seconds read "5" and 0.3 read
  // "1".
  countdown->SetText(std::to_string(static_cast<int>(std::ceil(left))));
  ring->SetFill(left / seconds);
}

void AdvertCard::Close(bool watched) {
  // Comes before the event, so that OnDisable has put the time scale back when the listeners run.
  Self().SetActive(false);
  Destroy(Self());
  closed(watched);
}

AdvertService& AdvertService::Instance() { return KeptService<AdvertService>("AdvertService"); }

// A malformed key throws before anything is changed.
void AdvertService::Initialize(std::string_view appKey) {
  if (appKey.size() != 9 || appKey.find_first_not_of("0123456789abcdef") != appKey.npos) {
    throw DataError("the adverts' app key must be nine lower-case hexadecimal digits");
  }
  initialized = true;
  Run(ReportAvailability());
}

Routine AdvertService::ReportAvailability() {
  co_await NextFrame();
  video.availabilityChanged(hasAdverts);
}

void AdvertService::ShowRewardedVideo() { Run(CanShow() ? Present(&video) : Refuse(&video)); }

void AdvertService::LoadInterstitial() {
  if (!interstitialLoaded && !loading) loading = Run(Load());
}

Routine AdvertService::Load() {
  // Settled before the wait, so switching `hasAdverts` during it does not alter the outcome.
  const bool found = initialized && hasAdverts;
  // A failure takes long, as its listeners ask again at once.
  co_await RealSeconds(found ? kLoadSeconds : kFailedLoadSeconds);
  // Cleared before the events, so that a listener of `loadFailed` can start the next load from
  // within its handler.
  loading = {};
  interstitialLoaded = found;
  found ? interstitial.ready() : interstitial.loadFailed(NothingToShow());
}

bool AdvertService::IsCapped(std::string_view placement) const {
  const double* until = cappedUntil.Find(placement);
  return until && Time::RealNow() < *until;
}

void AdvertService::ShowInterstitial(const std::string& placement) {
  if (!CanShow() || !interstitialLoaded || IsCapped(placement)) {
    Run(Refuse(&interstitial));
    return;
  }
  interstitialLoaded = false;
  // Counted from the start of the showing: an advert shown at 100 caps its placement until 160.
  // Other placements are not affected.
  cappedUntil[placement] = Time::RealNow() + kCappedSeconds;
  Run(Present(&interstitial));
}

// The pointer must outlive the frame's wait. It does, as it points to a member of the service,
// which is kept for the run.
Routine AdvertService::Refuse(const Events* events) {
  co_await NextFrame();
  events->showFailed(NothingToShow());
}

Routine AdvertService::Present(const Events* events) {
  showing = true;
  const bool rewarded = events == &video;
  // At once, so that the button behind it can't be tapped a second time.
  const auto card = Instantiate(Resources::Require<Template>("Device/Advert"), Self())->Get<AdvertCard>();
  card->closed.Add(this, [this, events, rewarded](bool watched) {
    showing = false;
    // A skipped card arrives with `watched` false and so brings no reward, but `closed` is raised
    // either way.
    if (rewarded && watched) video.rewarded();
    events->closed();
  });
  card->Show(rewarded);
  co_await NextFrame();
  events->opened();
}

}  // namespace Korvan
