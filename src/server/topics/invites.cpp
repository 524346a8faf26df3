#include <algorithm>
#include <cctype>

#include "server/topics/topics.h"
#include "services/settings/secrets.h"

namespace Korvan::Server {
namespace {

// Three random bytes as six upper-case hexadecimal digits: short enough to type, and a miss is retried.
constexpr int kCodeBytes = 3;
// Longer than any code, so that a code with blanks around it is still read.
constexpr std::size_t kMaxTypedCodeBytes = 32;

std::string Normalised(std::string code) {
  const auto isBlank = [](unsigned char c) { return std::isspace(c) != 0; };
  code.erase(std::ranges::find_if_not(code.rbegin(), code.rend(), isBlank).base(), code.end());
  code.erase(code.begin(), std::ranges::find_if_not(code, isBlank));
  std::ranges::transform(code, code.begin(), [](unsigned char c) { return std::toupper(c); });
  return code;
}

std::string FreshCode(Store& store) {
  for (;;) {
    std::string code = Normalised(RandomHex(kCodeBytes));
    if (store.Row("SELECT 1 FROM invite_codes WHERE code = ?", {code}).IsNull()) return code;
  }
}

// A player's code stays his for good, so that what he shared once keeps working.
Json NewInviteCode(Request& request) {
  const std::string& idnumber = request.session.idnumber;
  if (const Json code = request.store.Row("SELECT code FROM invite_codes WHERE idnumber = ?", {idnumber});
      !code.IsNull())
    return Success({{"inviteCode", code["code"]}});
  const std::string code = FreshCode(request.store);
  request.store.Change("INSERT INTO invite_codes VALUES (?, ?)", {idnumber, code});
  return Success({{"inviteCode", code}});
}

// A player is invited once, by somebody else.
Json ConfirmInvite(Request& request) {
  const std::string& idnumber = request.session.idnumber;
  if (WasInvited(request)) return Failure("already_invited");
  const std::string code = Normalised(request.Text("invite_code", kMaxTypedCodeBytes));
  const Json owner = request.store.Row("SELECT idnumber FROM invite_codes WHERE code = ?", {code});
  if (owner.IsNull()) return Failure("no_such_code");
  if (owner["idnumber"].AsString() == idnumber) return Failure("own_code");
  request.store.Change("INSERT INTO invitations VALUES (?, ?)", {idnumber, owner["idnumber"]});
  return Success();
}

Json InviteStats(Request& request) { return Success({{"inviteCompleteFriendCount", InvitedCount(request)}}); }

}  // namespace

bool WasInvited(const Request& request) {
  return !request.store.Row("SELECT 1 FROM invitations WHERE invited = ?", {request.session.idnumber})
              .IsNull();
}

int InvitedCount(const Request& request) {
  return static_cast<int>(
      request.store
          .Row("SELECT count(*) AS n FROM invitations WHERE inviter = ?", {request.session.idnumber})["n"]
          .AsInt());
}

// Only indices of milestones that exist are kept, so that a save can't fill the table.
void RedeemInviteGifts(Request& request, const Json& indices) {
  const Json& milestones = request.realm.config.infos["invite_rewards"];
  if (!indices.IsList() || !milestones.IsList()) return;
  const auto count = static_cast<std::int64_t>(milestones.AsList().size());
  Json::List names;
  for (const Json& index : indices.AsList()) {
    if (index.GetKind() == Json::Kind::Int && index.AsInt() >= 0 && index.AsInt() < count)
      names.emplace_back(std::to_string(index.AsInt()));
  }
  Redeem(request, kInviteGiftRewards, names);
}

Json::List RedeemedInviteGifts(const Request& request) {
  Json::List indices;
  for (const Json& name : Redeemed(request, kInviteGiftRewards))
    indices.emplace_back(std::stoi(name.AsString()));
  return indices;
}

Routes InviteRoutes() {
  return {
      {"NEW_INVITE_CODE", {Access::Player, NewInviteCode}},
      {"CONFIRM_INVITE", {Access::Player, ConfirmInvite}},
      {"INVITE_STAT", {Access::Player, InviteStats}},
  };
}

}  // namespace Korvan::Server
