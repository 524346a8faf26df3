#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/hook.h"

namespace Korvan {
class Text;

class LinkCard : public Component {
 public:
  static void Describe(Type<LinkCard>& type);
  void Show(const std::string& address);
  void Close() { Destroy(Self()); }

 private:
  Ref<Text> address;
};
}  // namespace Korvan

namespace Korvan::Device {

// Shows a web address in the player's browser, or starts a mail to a "mailto:" one. Anything else, and any
// address with blanks or control characters, is refused with an error in the log.
void OpenUrl(const std::string& address);
bool IsOpenableUrl(std::string_view address);

// Connected by the window, and handing the address on as one argument and through no shell. A game without
// one shows a card that names the address and says that it stands in for a browser.
inline Hook<void(const std::string& address)> browser;

}  // namespace Korvan::Device
