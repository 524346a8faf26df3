/*
 * Looks a person up by idnumber and opens a profile view from the callback. Without a successful
 * response no view is opened.
 */
#include "drive/session.h"
#include "game/backend/requests/friends.h"
#include "game/social/profile/profile_view.h"

namespace Korvan::Drive {
namespace {

const Command kShowProfile("show-profile", "IDNUMBER", [](Session&, Arguments& arguments) {
  API::EmitWhoIsThisPerson({.idnumber = arguments.Rest()}).Then([](const WhoIsThisPersonResponse& person) {
    if (person.Success())
      Menu::Profile::ProfileView::Open({person.current_icon, person.person_username, person.stats});
  });
});

}  // namespace
}  // namespace Korvan::Drive
