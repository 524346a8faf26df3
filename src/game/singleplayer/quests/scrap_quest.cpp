/*
 * Runs the timed search for scrap. Begin spreads the pieces over one random area and starts both
 * the time limit and a routine that waits for the player to arrive. Each piece picked up goes
 * through TakeScrap, and the last one opens the hand-in, where FinishQuest wins. End cancels the
 * timer and the routine and hides whatever is still showing.
 */
#include "game/singleplayer/quests/scrap_quest.h"

#include <iterator>

#include "engine/audio/audio.h"
#include "game/shell/extensions/collections.h"
#include "game/shell/extensions/objects.h"
#include "game/singleplayer/quests/hud.h"

namespace Korvan {
namespace {

constexpr float kQuestSeconds = 300;
constexpr int kSearchStep = 1, kReturnStep = 2;

}  // namespace

void OnlineQuestFindScrap::Describe(Type<OnlineQuestFindScrap>& type) {
  type.Base<OnlineQuest>().Field("onlineQuestFindScrapGame", &OnlineQuestFindScrap::game);
}

void OnlineQuestFindScrapGame::Describe(Type<OnlineQuestFindScrapGame>& type) {
  using Self = OnlineQuestFindScrapGame;
  type.Base<OnlineQuestGame>();
  KORVAN_FIELD_LIST(type, findScrapArea, scraps)
}

void OnlineQuestFindScrapGame::Begin() {
  count = 0;
  RandomScrapPosition();
  // One limit covers the search and the way back. It runs on until End cancels it.
  After(kQuestSeconds, [this] { FailedQuest(); });
  Run(AwaitArrival());
  Log::Info("Parça bulma görevi başladı.");
}

void OnlineQuestFindScrapGame::End() {
  CancelAllCalls();
  StopRoutines();
  // Relies on Begin having picked an area, as partArea holds no object before that.
  partArea.object->SetActive(false);
  SetAllActive(scraps, false);
  PositionAs<OnlineQuestFindScrapPosition>().completeObject->SetActive(false);
}

void OnlineQuestFindScrapGame::RandomScrapPosition() {
  partArea = Random::Pick(findScrapArea);
  partArea.object->SetActive(true);
  std::vector<Ref<Object>> spots = partArea.scrapRandomPositions->Children();
  Enumerables::Shuffle(spots);
  // The index wraps around: with 5 pieces and 3 spots, pieces 3 and 4 land on spots 0 and 1. An
  // area without spots gets all pieces at its own position.
  for (std::size_t i = 0; i < scraps.size(); ++i) {
    // Pieces share a spot only where there are too few.
    scraps[i]->SetPosition((spots.empty() ? partArea.object : spots[i % spots.size()])->Position());
    scraps[i]->SetActive(true);
  }
}

Routine OnlineQuestFindScrapGame::AwaitArrival() {
  // The HUD may hear of the quest after this game, and would then show the first step.
  co_await NextFrame();
  co_await Until([this] {
    // Looked up anew at each check, because there may be no character at the moment.
    const Ref<Object> character = OwnCharacter();
    return character && glm::distance(character->Position(), partArea.object->Position()) < partArea.distance;
  });
  uiManager->ChangeOnlineQuestStepText(OnlineQuestType::FindScrapQuest, kSearchStep);
  ShowCount();
}

void OnlineQuestFindScrapGame::ShowCount() const {
  uiManager->ShowCount(count, static_cast<int>(scraps.size()));
}

void OnlineQuestFindScrapGame::TakeScrap(Object& piece) {
  piece.SetActive(false);
  Audio::Play("sounds/pickup");
  // With 3 pieces, the first two calls show the new count and the third goes on to the return
  // step.
  if (++count < std::ssize(scraps)) return ShowCount();
  Log::Info("Tüm parçalar toplandı. Görevi teslim etmeye gidiyor...");
  // The last piece can be taken before the player counts as arrived. The waiting routine would
  // then put the search step and the count back on the HUD.
  StopRoutines();
  uiManager->ChangeOnlineQuestStepText(OnlineQuestType::FindScrapQuest, kReturnStep);
  uiManager->HideCount();
  partArea.object->SetActive(false);
  PositionAs<OnlineQuestFindScrapPosition>().completeObject->SetActive(true);
}

void OnlineQuestFindScrapGame::FinishQuest() {
  Log::Info("Görev başarıyla tamamlandı. Ödül ekranı gösteriliyor...");
  Win(OnlineQuestFindScrapFinish(onlineQuest->onlineQuestID));
}

void OnlineQuestFindScrapGame::FailedQuest() {
  Log::Info("Uzun süre boyunca görev tamamlanmadığı için görev başarısız sayıldı.");
  Fail();
}

}  // namespace Korvan
