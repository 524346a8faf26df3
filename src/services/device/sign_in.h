#pragma once

#include <optional>
#include <string>

#include "engine/core/promise.h"

// The player's account. Its id is the file "account" in the profile's folder, so it outlasts a wipe of the
// preferences; a second device joins the account with a copy of that file.
namespace Korvan::SignIn {

struct Account {
  // Never empty.
  std::string id;
  std::optional<std::string> displayName;
};

// Settles in a later frame. It is rejected when the account's file can't be used. Without a profile, the
// account lasts as long as the process.
Promise<Account> Authenticate();

// The name that the operating system knows the player by.
std::optional<std::string> SystemUserName();

}  // namespace Korvan::SignIn
