#include <gmock/gmock.h>

#include "support/server_player.h"
#include "support/world_test.h"

namespace Korvan::Server {
namespace {

struct ReportsTest : testing::Test {
  Json::Map ReportOf(const Json& id, std::string_view name, std::string_view message = "") {
    return {{"reported_id", id},
            {"reported_username", name},
            {"reported_msg", message},
            {"report_type", "cheating"},
            {"userNote", "aimbot"}};
  }
  Json::List Reports() {
    return server.realm.store.Rows("SELECT * FROM reports ORDER BY reported_at, report_id");
  }

  GameServer server{TestServerConfig()};
  Player ann{server, "ann"}, bob{server, "bob"};
  const Json annId = ann.Upload(1)["idnumber"], bobId = bob.Upload(1)["idnumber"];
};

TEST_F(ReportsTest, AReportIsStoredUnderTheConnectionsPlayerAndAnsweredWithItsId) {
  Json::Map forged = ReportOf(annId, "ann", "hi");
  forged["idnumber"] = annId;  // a sender named in the record is never believed
  const Json reply = bob.Ask("REPORT_PLAYER", forged);
  ASSERT_THAT(reply, kSuccess);
  const std::string reportId = reply["report_id"].AsString();
  EXPECT_FALSE(reportId.empty());

  const Json::List stored = Reports();
  ASSERT_EQ(stored.size(), 1U);
  EXPECT_THAT(stored[0], Has(R"({"reported_username": "ann", "reported_msg": "hi", "report_type": "cheating",
                                 "user_note": "aimbot"})"));
  EXPECT_EQ(stored[0]["report_id"].AsString(), reportId);
  EXPECT_EQ(stored[0]["reporter"], bobId);
  EXPECT_EQ(stored[0]["reported_id"], annId);

  const Json again = bob.Ask("REPORT_PLAYER", ReportOf(annId, "ann"));
  EXPECT_NE(again["report_id"].AsString(), reportId) << "each report has an id of its own";
  EXPECT_EQ(Reports().size(), 2U);
}

TEST_F(ReportsTest, AnIncompleteReportOrOneFromNobodyIsRefusedAndLeavesNothing) {
  Json::Map incomplete = ReportOf(annId, "ann");
  incomplete.Erase("report_type");
  EXPECT_THAT(bob.Ask("REPORT_PLAYER", incomplete), kFailure);

  ServerPeer stranger(server);
  EXPECT_THAT(stranger.Ask("REPORT_PLAYER", ReportOf(annId, "ann")), testing::Not(kSuccess));
  EXPECT_TRUE(Reports().empty());
}

}  // namespace
}  // namespace Korvan::Server
