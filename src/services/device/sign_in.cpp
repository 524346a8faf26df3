/*
 * Answers a request for the player's account with a promise: the id is kept in a file of the
 * profile's folder, or for the process alone without one, and the name is the profile's, or the
 * system user's under the default profile.
 */
#include "services/device/sign_in.h"

#include <pwd.h>
#include <unistd.h>

#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "services/device/device.h"
#include "services/settings/files.h"
#include "services/settings/secrets.h"
#include "services/settings/settings.h"

namespace Korvan::SignIn {
namespace {

std::string AccountId() {
  // Static, so that calls without a profile folder agree on one id. With a folder, it is what a
  // new file gets.
  static const std::string fresh = RandomHex(16);
  if (Device::ProfileFolder().empty()) return fresh;
  const std::string path = Device::ProfileFolder() + "/account";
  std::string id(Trim(Files::ReadOrCreate(path, fresh + '\n')));
  if (id.empty()) throw DataError(path + " is empty: restore it, or remove it to start a new account");
  return id;
}

// Players who share a machine are told apart by their profiles.
std::optional<std::string> DisplayName() {
  const std::string& profile = Settings::Current().profile;
  return profile != Settings().profile ? profile : SystemUserName();
}

Routine Answer(Promise<> asked) {
  co_await NextFrame();
  asked.Resolve();
}

}  // namespace

Promise<Account> Authenticate() {
  const Promise<> asked;
  RunTask(Owner::Forever(), Answer(asked));
  // The file is read inside the continuation, so a DataError rejects the promise instead of
  // leaving Authenticate.
  return asked.Then([] { return Account{AccountId(), DisplayName()}; });
}

std::optional<std::string> SystemUserName() {
  const passwd* user = getpwuid(geteuid());
  if (!user || IsBlank(user->pw_name)) return std::nullopt;
  return user->pw_name;
}

}  // namespace Korvan::SignIn
