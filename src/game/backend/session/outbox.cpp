/*
 * Keeps requests as text in ExternalDatabase and sends them again later. Insert adds an element
 * and wakes SendAll, which walks a snapshot of the queue and emits one element every two seconds.
 * A reply doesn't touch the queue: it puts the element's stamp in elemsToDelete, and Prune later
 * rewrites the text without the marked stamps. Between those two moments the mark alone keeps an
 * element from being sent twice.
 */
#include "game/backend/session/outbox.h"

#include <future>

#include "engine/core/strings.h"
#include "game/backend/data/database.h"
#include "game/backend/data/external_database.h"
#include "game/backend/json_text.h"
#include "game/backend/requests/user_data.h"

namespace Korvan {
namespace {

using Queue = OrderedMap<std::int64_t, EmitQueueElement>;
using Sender = Promise<Response> (*)(const Json& request);

constexpr int kRestSeconds = 10;
constexpr int kStepSeconds = 2;

Sender SenderFor(EmitType type) {
  if (type != EmitType::DatabaseBackupRequest) return nullptr;
  return [](const Json& request) { return API::EmitDataBackup(FromJson<DataBackupRequest>(request)); };
}

// Empty when the text is unreadable.
std::optional<Queue> ParseQueue(std::string_view text) {
  // Blank text counts as a queue with nothing in it, not as an error, so the first Insert
  // succeeds.
  return IsBlank(text) ? Queue() : Utils::FromJson<Queue>(text);
}

// Gives false when the pass should stop. An element that could not leave stays queued.
bool Send(const EmitQueueElement& element, Sender sender) {
  const std::int64_t stamp = element.Timestamp;
  // Shared with the handler, which may run after this function has returned. Only a rejection that
  // comes before the return stops the pass.
  const auto socketUp = std::make_shared<bool>(true);
  try {
    sender(element.DataToEmit)
        .Then([stamp](const Response& reply) {
          // Any other failed reply leaves the element queued for a later pass.
          if (reply.Success() || reply.Desc == "missing_information") EmitQueueManager::DeleteThisElem(stamp);
        })
        .Catch([socketUp](const std::exception&) { *socketUp = false; });
    return *socketUp;
  } catch (const SocketNotObtained&) {
    return false;
  } catch (const DataError&) {
    // It is no request of its kind, and never will be.
    EmitQueueManager::DeleteThisElem(stamp);
    return false;
  }
}

// Touches no store, so it can run on any thread.
std::string Pruned(const std::string& text, const std::vector<std::int64_t>& done) try {
  Queue queue = FromJson<Queue>(Json::Parse(text));
  for (const std::int64_t stamp : done) queue.Erase(stamp);
  return Utils::ToJson(queue);
} catch (const DataError&) {
  // A sender pass reports it.
  return text;
}

void Purge() {
  if (ExternalDatabase::emitQueue->size() > 2) ExternalDatabase::emitQueue = "{}";
}

}  // namespace

std::int64_t EmitQueueElement::StampOfNow() {
  return (DateTime::UtcNow() - DateTime::From({.year = 1601})).ticks;
}

void EmitQueueManager::Insert(const EmitQueueElement& element) {
  std::optional<Queue> queue = ParseQueue(ExternalDatabase::emitQueue.Get());
  if (!queue) throw DataError("the stored outbox is unreadable");
  if (queue->Contains(element.Timestamp)) throw DataError("the outbox already holds that time stamp");
  queue->Append(element.Timestamp, element);
  ExternalDatabase::emitQueue = Utils::ToJson(*queue);
  if (const auto manager = Instance()) manager->StartSendingEmits();
}

void EmitQueueManager::DeleteThisElem(std::int64_t timestamp) {
  ExternalDatabase::elemsToDelete.Append(timestamp);
}

void EmitQueueManager::Start() {
  Run(Prune());
  After(1, Purge);
}

void EmitQueueManager::StartSendingEmits() {
  // A pass that is sending renews lastEmitTime every two seconds, so the second test lets a new
  // pass in only when the running one has stalled for 11 whole seconds or more.
  if (!emitterRunning || WholeSecondsSinceLastEmit() > kRestSeconds) Run(SendAll());
}

std::int64_t EmitQueueManager::WholeSecondsSinceLastEmit() const {
  // The absolute value keeps a device clock that was set back from blocking the queue: one hour
  // back counts as 3600 s. Fractions are dropped, so 10.9 s gives 10.
  return std::abs((DateTime::UtcNow() - lastEmitTime).ticks) / TimeSpan::kTicksPerSecond;
}

Routine EmitQueueManager::SendAll() {
  if (WholeSecondsSinceLastEmit() < kRestSeconds) co_return;
  const std::optional<Queue> snapshot = ParseQueue(ExternalDatabase::emitQueue.Get());
  // Unreadable text leaves the flag false, so a later call may try again.
  emitterRunning = snapshot.has_value();
  if (!snapshot) co_return;

  // The snapshot is a copy, so an Insert during the wait below can't disturb the loop. The new
  // element waits for another pass.
  for (const auto& [stamp, element] : *snapshot) {
    if (ExternalDatabase::elemsToDelete.Contains(stamp)) continue;
    const Sender sender = SenderFor(element.Type);
    if (!sender) {
      DeleteThisElem(stamp);
      continue;
    }
    const bool goOn = Send(element, sender);
    lastEmitTime = DateTime::UtcNow();
    co_await Seconds(kStepSeconds);
    if (!goOn) break;
  }
  Run(Prune());
  emitterRunning = false;
  Database::Save(false);
}

Routine EmitQueueManager::Prune() {
  co_await NextFrame();
  const std::string before = ExternalDatabase::emitQueue;
  if (IsBlank(before)) co_return;
  // std::async copies its arguments, so the worker shares nothing with the game's thread.
  auto pruned = std::async(std::launch::async, Pruned, before, ExternalDatabase::elemsToDelete.Get());
  // A wait of zero only asks whether the result is there, so no frame is held up.
  co_await Until([&pruned] { return pruned.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
  // Otherwise an element has come meanwhile, and the next pruning does the job.
  if (ExternalDatabase::emitQueue == before) ExternalDatabase::emitQueue = pruned.get();
}

}  // namespace Korvan
