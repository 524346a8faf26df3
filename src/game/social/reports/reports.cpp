/*
 * Carries a report from a button on a row to the server and shows the outcome. A BanReportPopup
 * keeps the name, id and message that SetDatas gave it, and a press on a reason passes them with
 * the reason to the one ReportController. That controller fills the confirmation, and SendReport
 * mutes the player, sends the request and clears the form, while ShowResult runs when the answer
 * or an error arrives. The popup's panel leaves its row while shown, so hiding and destroying it
 * are handled separately from the row.
 */
#include "game/social/reports/reports.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui.h"
#include "game/backend/requests/friends.h"
#include "game/shell/language/translate.h"
#include "game/social/chat/chat_rules.h"
#include "game/social/friend_rooms/presence_state.h"
#include "game/social/room_players/ingame_list.h"

namespace Korvan {
namespace {

// The tokens are replaced after Tr has run on the whole sentence, so a translation has to keep
// them letter for letter or the name and reason go missing from it.
constexpr std::string_view kName = "*PLAYERNAME*";
constexpr std::string_view kReason = "*REPORTTYPE*";
constexpr std::string_view kConfirmation = "Are you sure want to report *PLAYERNAME* for *REPORTTYPE* ?";
constexpr std::string_view kReported =
    "The user *PLAYERNAME* has been reported, you can use the id above to contact us.";
constexpr std::string_view kNotReported = "The report could not be sent. Please try again later.";
constexpr std::string_view kPlaceholderName = "Driver";

// A pointer to member lets one constexpr table serve every popup, each resolving it to its own
// button in Start.
struct Reason {
  Ref<Button> BanReportPopup::* button;
  std::string_view type;
};

std::string LabelOf(const Button& button) {
  const auto label = button.Self().GetInChildren<Text>(Include::Inactive);
  return label ? label->PlainText() : "";
}

}  // namespace

void BanReportPopup::Describe(Type<BanReportPopup>& type) {
  using Self = BanReportPopup;
  KORVAN_FIELD_LIST(type, playerName, badBehavior, cheating, gameSabotage, playerNameBg, Panel, ShowingArea,
                    isPlayerList)
  type.Operation("SetShowingArea", &Self::SetShowingArea)
      .Operation("CloseShowingArea", &Self::CloseShowingArea);
}

// Above the nearest list, or for a player list two levels above it, where nothing clips the popup.
void BanReportPopup::Wake() {
  // An area that is already set wins, and the search below is skipped.
  if (ShowingArea) return;
  const auto list = Self().GetInParents<ScrollView>(Include::Inactive);
  if (!list) return;
  ShowingArea = list->Self();
  // The climb ends early at the top of the hierarchy: a list with a single ancestor gives that
  // ancestor, and a list with none gives the list itself.
  for (int level = 0; isPlayerList && level < 2 && ShowingArea->Parent(); ++level)
    ShowingArea = ShowingArea->Parent();
}

void BanReportPopup::Start() {
  static constexpr Reason kReasons[] = {{&BanReportPopup::badBehavior, "bad behavior"},
                                        {&BanReportPopup::cheating, "cheating"},
                                        {&BanReportPopup::gameSabotage, "game sabotage"}};
  for (const Reason& reason : kReasons) {
    const Ref<Button>& button = this->*reason.button;
    if (!button) continue;
    // The captured reference is bound to the popup's own field, not to the loop's local name, and
    // the type views a string literal, so both outlast this loop.
    button->onClick.Add(this, [this, &button, type = reason.type] {
      // Read at the press, so the confirmation repeats the wording on the button at that moment,
      // while the type sent to the server stays the fixed English one.
      const std::string shown = LabelOf(*button);
      CloseShowingArea();
      OpenReport(std::string(type), shown);
    });
  }
}

void BanReportPopup::SetDatas(const std::string& name, const std::string& idnumber,
                              const std::string& reportedMessage, Color color) {
  if (playerNameBg) playerNameBg->SetColor(color.WithAlpha(0.35f));
  if (playerName) {
    // With rich text off, tags in a player's name are shown as characters. OpenReport reads the
    // name back from this text.
    playerName->SetRich(false);
    playerName->SetText(name);
  }
  playerIdnumber = idnumber;
  message = reportedMessage;
}

void BanReportPopup::SetShowingArea() {
  if (!Panel) return;
  if (ShowingArea) Panel->SetParent(ShowingArea);
  // The order among siblings counts within the current parent, so this has to come after the move.
  Panel->SetAsLastSibling();
  Panel->SetActive(true);
}

void BanReportPopup::CloseShowingArea() {
  if (!Panel) return;
  Panel->SetActive(false);
  // Moves the panel home only if it is elsewhere, so closing twice does no harm; a press on a
  // reason, OnDisable and ShowResult can all close the same popup.
  if (Panel->Parent().Get() != &Self()) Panel->SetParent(Self());
}

// A panel that sits outside the row would stay on screen when the row is disabled.
void BanReportPopup::OnDisable() { CloseShowingArea(); }

void BanReportPopup::OnDestroy() {
  // A panel still outside the popup's object does not go down with it and would be left behind in
  // the scene.
  if (Panel && !Panel->IsInside(Self())) Destroy(Panel);
}

void BanReportPopup::OpenReport(const std::string& reportType, const std::string& shownReason) {
  const std::string name = playerName ? playerName->GetText() : "";
  Log::Error("{}-{}-{}-{}", name, playerIdnumber, message, reportType);
  if (const auto controller = ReportController::Instance())
    controller->OpenReport(name, playerIdnumber, message, reportType, shownReason);
}

void ReportController::Describe(Type<ReportController>& type) {
  using Self = ReportController;
  KORVAN_FIELD_LIST(type, playerName, description, ReportId, ReportText, inputText, content, reportPopup,
                    reportIdRow)
  type.Operation("SendReport", &Self::SendReport)
      .Operation("ResetValues", &Self::ResetValues)
      .Operation("ContentReset", &Self::ContentReset)
      .Operation("ReportPopupReset", &Self::ReportPopupReset);
}

Ref<ReportController> ReportController::Instance() { return instance; }

void ReportController::Start() {
  // The first controller to start is kept; a later one does not replace it while it is set.
  if (!instance) instance = Self().Get<ReportController>();
}

// Both texts are filled from their templates each time, and the name goes in as typed.
void ReportController::OpenReport(const std::string& name, const std::string& id, const std::string& reported,
                                  const std::string& type, const std::string& shownReason) {
  playerName->SetRich(false);
  playerName->SetText(name);
  // Rich text is needed for the colours, so the name and reason are escaped to keep their own tags
  // from taking effect. With "Max" and "Cheating" the line reads "Are you sure want to report Max
  // for Cheating ?", both words bold and coloured.
  description->SetRich(true);
  description->SetText(FillPlaceholders(
      Tr(kConfirmation), {{kName, "<b><color=#ff0066>" + Text::Escape(name) + "</color></b>"},
                          {kReason, "<b><color=#ffcc33>" + Text::Escape(shownReason) + "</color></b>"}}));
  idnumber = id;
  message = reported;
  reportType = type;
  reportText = shownReason;
  // Hides the result of an earlier report before the new confirmation appears.
  if (reportPopup) reportPopup->SetActive(false);
  content->SetActive(true);
}

// Reporting a player also mutes him, and never the other way round. Without a connection the player is told
// that nothing was sent.
void ReportController::SendReport() {
  // Copied first, because ResetValues below overwrites this text with "Driver" and both callbacks
  // still need the real name.
  const std::string name = playerName->GetText();
  // Going through the row keeps its mute icon and line in step with the chat. Without a row for
  // that name, the mute is set by id alone.
  if (const auto row = IngamePlayerList::RowOf(name)) {
    row->SetMuted(true);
  } else {
    Chat::SetMuted(idnumber, true);
  }
  API::EmitSendChatReport({.reported_id = idnumber,
                           .reported_username = name,
                           .reported_msg = message,
                           .report_type = std::string(Trim(reportType)),
                           .userNote = inputText ? inputText->GetText() : ""})
      .Then(this,
            [this, name](const SendChatReportResponse& reply) {
              Log::Info("Report id: {}", reply.report_id);
              // A reply that reports failure ends in the same message as a request that threw.
              ShowResult(reply.Success(), reply.report_id, name);
            })
      .Catch(this, [this, name](const std::exception&) { ShowResult(false, "", name); });
  // The request and callbacks hold copies by now, so the form can be emptied without waiting for
  // the answer.
  ResetValues();
}

void ReportController::ShowResult(bool reported, const std::string& reportId, const std::string& name) {
  ReportId->SetRich(false);
  ReportId->SetText(reported ? reportId : "");
  if (reportIdRow) reportIdRow->SetActive(reported);
  ReportText->SetRich(false);
  // The name needs no escaping here, since rich text was turned off just above.
  ReportText->SetText(reported ? FillPlaceholders(Tr(kReported), {{kName, name}}) : Tr(kNotReported));
  reportPopup->SetActive(true);
  content->SetActive(false);
  // Includes inactive popups, so no row keeps its panel open behind the result.
  for (const auto& popup : FindAll<BanReportPopup>(Include::Inactive)) popup->CloseShowingArea();
}

void ReportController::ResetValues() {
  if (inputText) inputText->SetText("");
  playerName->SetText(std::string(kPlaceholderName));
  idnumber.clear();
  message.clear();
  ContentReset();
  content->SetActive(false);
}

// Puts back the unfilled sentence, tokens included; OpenReport fills a fresh copy the next time.
void ReportController::ContentReset() { description->SetText(Tr(kConfirmation)); }

void ReportController::ReportPopupReset() { ReportText->SetText(Tr(kReported)); }

}  // namespace Korvan
