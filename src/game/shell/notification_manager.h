#pragma once

#include <string>

#include "game/shell/singleton.h"

namespace Korvan {
namespace Objects {

struct Notification {
  std::string templateId, title, message;
  int delaySeconds = 0;
};

}  // namespace Objects

namespace Managers {

// Where push notifications would go. The game has no service for them, so nothing is sent.
class NotificationManager : public SingletonBehaviour<NotificationManager> {
 public:
  void SendToOwn(const Objects::Notification&) {}
  void SendToEmail(const std::string& /*address*/) {}
};

}  // namespace Managers
}  // namespace Korvan
