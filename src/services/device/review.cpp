/*
 * Runs a review prompt in two steps: a request hands out a number, and the launch spends it to
 * open a card whose closing settles the promise. The steps share `lastIssued` and `showing`, which
 * decide whether a launch is accepted.
 */
#include "services/device/review.h"

#include "engine/content/resources.h"
#include "engine/content/template.h"
#include "engine/core/log.h"
#include "services/device/kept_service.h"

namespace Korvan {

void ReviewCard::Describe(Type<ReviewCard>& type) { type.Operation("Close", &ReviewCard::Close); }

void ReviewCard::Close() {
  closed();
  Destroy(Self());
}

ReviewService& ReviewService::Instance() { return KeptService<ReviewService>("ReviewService"); }

Promise<ReviewFlowRequest> ReviewService::RequestReviewFlow() {
  Promise<ReviewFlowRequest> promise;
  Run(Answer(promise));
  return promise;
}

Routine ReviewService::Answer(Promise<ReviewFlowRequest> promise) {
  co_await NextFrame();
  // Only a success raises the number. Two requests in a row from the start give 1 and 2, and then
  // only 2 can be launched.
  if (failure != ReviewErrorCode::NoError) {
    promise.Resolve(ReviewFlowRequest{.error = failure});
  } else {
    promise.Resolve(ReviewFlowRequest{.info = {++lastIssued}});
  }
}

Promise<ReviewErrorCode> ReviewService::LaunchReviewFlow(ReviewInfo info) {
  Promise<ReviewErrorCode> promise;
  // Each request's info is good for one prompt, and one prompt shows at a time.
  if (info.id != lastIssued || info.id == 0 || showing) {
    After(0, [promise] { promise.Resolve(ReviewErrorCode::InvalidRequest); });
    return promise;
  }
  // Zero means that no number is outstanding, which is why the check above refuses id 0 even
  // though it would match.
  lastIssued = 0;
  showing = true;
  const auto card = Instantiate(Resources::Require<Template>("Device/Review"), Self())->Get<ReviewCard>();
  card->closed.Add(this, [this, promise] {
    showing = false;
    promise.Resolve(ReviewErrorCode::NoError);
  });
  return promise;
}

}  // namespace Korvan
