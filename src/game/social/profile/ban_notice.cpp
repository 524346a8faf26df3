/*
 * Finds the scene's notice and passes its DialogBox a message: the text already in the scene for a
 * ban, or a sentence with the local end time for a suspension.
 */
#include "game/social/profile/ban_notice.h"

#include "engine/ui/ui.h"
#include "game/backend/data/saved/standing.h"
#include "game/shell/language/translate.h"
#include "game/shell/panels/dialog_box.h"

namespace Korvan {
namespace {

// The other kind only silences the player, and the profile tells of that.
constexpr int kSuspended = 1;

}  // namespace

void BanNotice::Describe(Type<BanNotice>& type) { type.Field("banText", &BanNotice::banText); }

void BanNotice::ShowBan() {
  if (const auto notice = Find<BanNotice>(Include::Inactive)) notice->Show(notice->banText->GetText());
}

void BanNotice::ShowSuspension(DateTime end) {
  const auto notice = Find<BanNotice>(Include::Inactive);
  // The ban type must be stored before this call, because any value but kSuspended ends it without
  // a dialog.
  if (!notice || Database::BanType != kSuspended) return;
  notice->Show(Tr("This account is suspended until {0}.", end.ToLocal().Format("yyyy-MM-dd HH:mm")));
}

void BanNotice::Show(const std::string& message) const { Get<DialogBox>()->Show({}, {}, {}, message); }

}  // namespace Korvan
