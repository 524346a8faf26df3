/*
 * Runs a timed round of shooting bottles and turns the count into a reward tier. A hit shows the
 * broken bottle for a moment; when it closes, an event raises the count and brings out the next
 * one from the pool. When time runs out, the count is compared with the tiers and the quest is won
 * or failed. Ending the round drops the event and the pending calls, so nothing late reaches it.
 */
#include "game/singleplayer/quests/bottle_quest.h"

#include <iterator>

#include "game/shell/extensions/collections.h"
#include "game/singleplayer/quests/hud.h"
#include "services/controller/health/health_events.h"

namespace Korvan {

using namespace OnlineQuestInformation;

namespace {

constexpr float kQuestSeconds = 60, kShardSeconds = 0.5f;

// 0 beyond the last.
int TierAbove(int bottles) {
  // The first match is the answer only while the table runs from the lowest tier up. Reaching a
  // tier moves on to the next: if the tiers were 5 and 10, then 4 bottles would give 5, 5 would
  // give 10, and 10 would give 0.
  for (const auto& [tier, reward] : OnlineQuestShootRewardInfo) {
    if (tier > bottles) return tier;
  }
  return 0;
}

// Of bottles that are enough for the first.
int TierReachedBy(int bottles) {
  const auto tiers = OnlineQuestShootRewardInfo.begin();
  // The search runs down from the highest tier and has no end test. With fewer bottles than the
  // lowest tier it would step in front of the table, so FinishQuest compares with that tier first.
  for (auto i = std::ssize(OnlineQuestShootRewardInfo) - 1;; --i) {
    const int tier = tiers[i].first;
    Log::Info("i-BrokenBottleCount/brokenBottleCount {}-{}/{}", i, tier, bottles);
    if (tier <= bottles) return tier;
  }
}

}  // namespace

void OnlineQuestShoot::Describe(Type<OnlineQuestShoot>& type) {
  type.Base<OnlineQuest>().Field("onlineQuestShootGame", &OnlineQuestShoot::game);
}

void OnlineQuestShootBottle::ShowBottle(Vec3 position, Vec3 arrowRotation) {
  Self().SetPosition(position);
  // Bottles are used again, so both halves are put back. ShowBrokenBottle also takes the whole
  // half being active as the sign that the bottle has not been hit.
  bottleTransform->SetActive(true);
  brokenTransform->SetActive(false);
  bottleArrow->SetRotation(Euler(arrowRotation));
  Self().SetActive(true);
}

void OnlineQuestShootBottle::ShowBrokenBottle() {
  // Every pellet of a shot is an impact.
  if (!bottleTransform->IsActive()) return;
  bottleTransform->SetActive(false);
  brokenTransform->SetActive(true);
  After(kShardSeconds, [this] { CloseBottle(); });
}

void OnlineQuestShootBottle::CloseBottle() {
  // Hidden before the event goes out, because the event leads straight to GetBottle, which picks
  // among hidden bottles. In a pool of one, the next bottle would otherwise not be found.
  Self().SetActive(false);
  OnlineQuestShootBrokenBottle();
}

void OnlineQuestShootBottle::ResetBottle() {
  // Drops a pending CloseBottle, which would otherwise count a bottle after the round or close it
  // during a later showing.
  CancelAllCalls();
  Self().SetActive(false);
}

void OnlineQuestShootBottleImpact::OnCreate() {
  Events::OnObjectImpact.Of(Self()).Add(this, [this] { bottleManager->ShowBrokenBottle(); });
}

Ref<OnlineQuestShootBottle> OnlineQuestPoolSystem::GetBottle() const {
  // Waiting bottles are inactive, so the search must include inactive objects to see them at all.
  const auto bottlePool =
      Enumerables::FindAll(Self().GetAllInChildren<OnlineQuestShootBottle>(Include::Inactive),
                           [](const auto& bottle) { return !bottle->Self().ActiveSelf(); });
  return Enumerables::GetRadom(bottlePool);
}

// The old count and spot are cleared before the first bottle is shown, since NextBottle uses both.
void OnlineQuestShootGame::Begin() {
  brokenBottleCount = 0;
  lastSpot = {};
  OnlineQuestShootBrokenBottle.Add(this, &OnlineQuestShootGame::BrokenBottle);
  After(kQuestSeconds, [this] { FinishQuest(); });
  NextBottle();
}

void OnlineQuestShootGame::End() {
  OnlineQuestShootBrokenBottle.Remove(this);
  CancelAllCalls();
  if (currentBottle) currentBottle->ResetBottle();
}

void OnlineQuestShootGame::NextBottle() {
  ShowCount();
  const Ref<Object> spot = GetBottlePosition();
  currentBottle = OnlineQuestPoolSystem::Instance()->GetBottle();
  // With no spot or no free bottle, nothing is shown, and the round just runs on until its time is
  // up.
  if (spot && currentBottle)
    currentBottle->ShowBottle(spot->Position(), PositionAs<OnlineQuestShootPosition>().bottleArrowRotation);
}

// Of three spots, two are open to choice after the first bottle. With a single spot nothing is
// left, and `lastSpot` is used again; with none it stays empty.
Ref<Object> OnlineQuestShootGame::GetBottlePosition() {
  const auto others = Enumerables::Remove(
      PositionAs<OnlineQuestShootPosition>().onlineQuestShootBottlePositions->Children(), {lastSpot});
  if (!others.empty()) lastSpot = Random::Pick(others);
  return lastSpot;
}

void OnlineQuestShootGame::BrokenBottle() {
  Log::Info("Şişeyi vurdu. Bir sonraki şişe aktif ediliyor...");
  // Raised before NextBottle, which puts the count on screen.
  ++brokenBottleCount;
  NextBottle();
}

void OnlineQuestShootGame::ShowCount() const {
  uiManager->ShowCount(brokenBottleCount, TierAbove(brokenBottleCount));
}

void OnlineQuestShootGame::FinishQuest() {
  Log::Info("Süre doldu. Görev bitti.");
  Log::Info("Ödül durumu kontrol ediliyor...");
  Log::Info("Vurduğu şişe sayısı {}", brokenBottleCount);
  // The tier above 0 is the lowest one, so this asks whether any was reached. Bottles count when
  // they close: one hit 59.8 seconds in would close at 60.3, too late for this.
  if (brokenBottleCount >= TierAbove(0)) {
    const int tier = TierReachedBy(brokenBottleCount);
    Win(OnlineQuestShootFinish(brokenBottleCount, tier));
    Log::Info("{} barajını geçti.", tier);
  } else {
    Log::Info("Ödül verilmeyecek. vurduğu şişe sayısı minimum sayıdan az.");
    Fail();
  }
}

}  // namespace Korvan
