#pragma once

#include "engine/core/component.h"
#include "engine/core/promise.h"

// A local stand-in for the store's review prompt: a card that says so. Nothing is sent anywhere.
namespace Korvan {

enum class ReviewErrorCode { NoError, PlayStoreNotFound, InvalidRequest, InternalError };
KORVAN_ENUM(ReviewErrorCode, NoError, PlayStoreNotFound, InvalidRequest, InternalError)

// What a request hands to the launch: one prompt.
struct ReviewInfo {
  int id = 0;
};

struct ReviewFlowRequest {
  ReviewErrorCode error = ReviewErrorCode::NoError;
  ReviewInfo info;
};

class ReviewCard : public Component {
 public:
  static void Describe(Type<ReviewCard>& type);
  void Close();
  Event<> closed;
};

// Both steps answer in a later frame.
class ReviewService : public Component {
 public:
  static ReviewService& Instance();

  Promise<ReviewFlowRequest> RequestReviewFlow();
  // Settles when the player has closed the card.
  Promise<ReviewErrorCode> LaunchReviewFlow(ReviewInfo info);

  // Tests break it: a request then fails with this.
  ReviewErrorCode failure = ReviewErrorCode::NoError;

 private:
  Routine Answer(Promise<ReviewFlowRequest> promise);
  int lastIssued = 0;
  bool showing = false;
};

}  // namespace Korvan
