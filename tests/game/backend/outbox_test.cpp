/*
 * Drives the queue of requests kept for later sending, held as JSON text in
 * ExternalDatabase::emitQueue and keyed by stamp. The tests insert elements, let a manager send
 * them in passes, answer as the server, and read back which stamps remain. Time is played forward
 * by hand, so pauses between sends and passes can be checked.
 */
#include "game/backend/session/outbox.h"

#include "game/backend/data/external_database.h"
#include "game/backend/json_text.h"
#include "game/backend/requests/user_data.h"
#include "support/backend/backend_test.h"

namespace Korvan {
namespace {

using testing::ElementsAre;

class OutboxTest : public BackendTest {
 protected:
  static void Insert(std::int64_t stamp, EmitType type = EmitType::DatabaseBackupRequest) {
    EmitQueueManager::Insert(
        {type, Utils::ToJObj(DataBackupRequest{.game_data = std::to_string(stamp)}), stamp});
  }
  static Ref<EmitQueueManager> StartManager() {
    return Build("EmitQueueManager: {}")->Get<EmitQueueManager>();
  }
  static std::vector<std::string> Queued() {
    std::vector<std::string> stamps;
    const Json queue = Json::Parse(ExternalDatabase::emitQueue.Get());
    for (const auto& [stamp, element] : queue.AsMap()) stamps.push_back(stamp);
    return stamps;
  }
};

// Stamp 1 is a Workshop element and goes out as no DATA_BACKUP, so the first backup sent carries
// 2. Success removes 2, status 0 keeps 3 for another try, and missing_information drops 4, which
// would fail again.
TEST_F(OutboxTest, SendsEveryTwoSecondsAndKeepsOnlyWhatFailed) {
  Insert(1, EmitType::Workshop);
  for (const int stamp : {2, 3, 4}) Insert(stamp);
  const auto sender = StartManager();
  // Without a start there is no purge.
  sender->SetEnabled(false);
  sender->StartSendingEmits();

  int sent = 0;
  for (const char* reply :
       {R"({"status": 1})", R"({"status": 0})", R"({"description": "missing_information"})"}) {
    EXPECT_EQ(server->Count("DATA_BACKUP"), ++sent);
    EXPECT_EQ(server->Last("DATA_BACKUP")["game_data"].AsInt(), sent + 1);
    server->Reply("DATA_BACKUP", reply);
    Play(2.05f);
  }
  while (Queued().size() == 4) Step();
  EXPECT_THAT(Queued(), ElementsAre("3"));
}

TEST_F(OutboxTest, AnElementThatCouldNotLeaveGoesWithTheNextPass) {
  StartManager();
  Play(2);
  server->Drop();
  Insert(1);
  Play(3);
  server->OnConnectButton();
  Insert(2);
  // The failed pass was about 3 seconds ago. After 8 more the ten seconds are over, and the oldest
  // element, 1, leaves first.
  EXPECT_EQ(server->Count("DATA_BACKUP"), 0) << "it rests for ten seconds";

  Play(8);
  Insert(3);
  EXPECT_EQ(server->Last("DATA_BACKUP")["game_data"], Json("1"));
}

// A repeated stamp would overwrite a waiting element, and writing to an unreadable queue would
// destroy it, so both throw and leave the text as it was. Starting the manager is what clears it.
TEST_F(OutboxTest, RefusesWhatItWouldLoseAndStartsEmpty) {
  Insert(1);
  EXPECT_THROW(Insert(1), DataError);
  ExternalDatabase::emitQueue = "{broken";
  EXPECT_THROW(Insert(2), DataError);
  EXPECT_EQ(ExternalDatabase::emitQueue.Get(), "{broken");

  StartManager();
  Play(1.1f);
  EXPECT_THAT(Queued(), ElementsAre());
}

}  // namespace
}  // namespace Korvan
