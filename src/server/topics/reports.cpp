#include "server/topics/topics.h"
#include "services/settings/secrets.h"

namespace Korvan::Server {
namespace {

// Long enough to quote to support, and a clash is retried.
constexpr int kReportIdBytes = 6;
// A chat line is short; a note has room for a few sentences.
constexpr std::size_t kMaxNameBytes = 256;
constexpr std::size_t kMaxMessageBytes = 2'000;
constexpr std::size_t kMaxTypeBytes = 64;
constexpr std::size_t kMaxNoteBytes = 2'000;

std::string FreshReportId(Store& store) {
  for (;;) {
    std::string id = RandomHex(kReportIdBytes);
    if (store.Row("SELECT 1 FROM reports WHERE report_id = ?", {id}).IsNull()) return id;
  }
}

// The reporter is whoever this connection signed in as; the record only names whom it is about.
Json ReportPlayer(Request& request) {
  const std::string reportId = FreshReportId(request.store);
  request.store.Change(
      "INSERT INTO reports VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
      {reportId, request.session.idnumber, request.Text("reported_id", kMaxNameBytes),
       request.Text("reported_username", kMaxNameBytes), request.Text("reported_msg", kMaxMessageBytes),
       request.Text("report_type", kMaxTypeBytes), request.Text("userNote", kMaxNoteBytes),
       request.realm.clock.Date().ToIso()});
  return Success({{"report_id", reportId}});
}

}  // namespace

Routes ReportRoutes() { return {{"REPORT_PLAYER", {Access::Player, ReportPlayer}}}; }

}  // namespace Korvan::Server
