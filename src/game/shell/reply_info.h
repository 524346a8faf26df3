#pragma once

#include <string>

#include "engine/core/describe.h"

namespace Korvan {

// A player's answer to an invitation or a friend request.
struct ReplyInfo {
  std::string username;
  bool reply = false;

  KORVAN_FIELDS(username, reply)
};

}  // namespace Korvan
