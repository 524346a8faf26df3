/*
 * Checks an address, then hands it to the `browser` hook or, when none is connected, shows it on a
 * card.
 */
#include "services/device/browser.h"

#include <algorithm>

#include "engine/content/resources.h"
#include "engine/content/template.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"

namespace Korvan {

void LinkCard::Describe(Type<LinkCard>& type) {
  type.Field("address", &LinkCard::address).Operation("Close", &LinkCard::Close);
}

void LinkCard::Show(const std::string& shown) { address->SetText(shown); }

}  // namespace Korvan

namespace Korvan::Device {

bool IsOpenableUrl(std::string_view address) {
  const bool known =
      address.starts_with("https://") || address.starts_with("http://") || address.starts_with("mailto:");
  // The character is unsigned so that bytes from 0x80 up, as in UTF-8, pass. As negative numbers
  // they would count as control characters.
  return known && std::ranges::none_of(address, [](unsigned char c) { return c <= ' ' || c == 0x7F; });
}

void OpenUrl(const std::string& address) {
  if (!IsOpenableUrl(address)) return Log::Error("\"{}\" is no web or mail address", address);
  Log::Info("Opening {}", address);
  if (browser) return browser(address);
  Instantiate(Resources::Require<Template>("Device/Link"))->Get<LinkCard>()->Show(address);
}

}  // namespace Korvan::Device
