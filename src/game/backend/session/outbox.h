#pragma once

#include <cstdint>

#include "engine/core/date_time.h"
#include "game/shell/singleton.h"

namespace Korvan {

enum class EmitType { Workshop = 2, DatabaseBackupRequest = 3 };

struct EmitQueueElement {
  // In ticks since 1601 began.
  static std::int64_t StampOfNow();

  EmitType Type = EmitType::DatabaseBackupRequest;
  // A request, as Utils::ToJObj writes it.
  Json DataToEmit;
  // Also its key in the queue.
  std::int64_t Timestamp = StampOfNow();
  KORVAN_FIELDS(Type, DataToEmit, Timestamp)
};

// Replays stored requests, one every two seconds, until the server has acknowledged each.
class EmitQueueManager : public SingletonBehaviour<EmitQueueManager> {
 public:
  // Stores the element even without a manager. Throws DataError, and stores nothing, when its stamp is taken
  // or the stored queue is unreadable.
  static void Insert(const EmitQueueElement& element);
  // Marks an element as done; the next pruning takes it out of the queue.
  static void DeleteThisElem(std::int64_t timestamp);
  void StartSendingEmits();

  void Start() override;
  void OnPause(bool) override { Run(Prune()); }

 private:
  Routine SendAll();
  Routine Prune();
  std::int64_t WholeSecondsSinceLastEmit() const;

  bool emitterRunning = false;
  DateTime lastEmitTime;
};

}  // namespace Korvan
