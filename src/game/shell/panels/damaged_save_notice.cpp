/*
 * Builds a message from the damage that Preferences found and shows it in a dialog, at most once
 * per run of the program.
 */
#include "game/shell/panels/damaged_save_notice.h"

#include <utility>

#include "engine/ui/text.h"
#include "game/shell/language/translate.h"
#include "game/shell/panels/dialog_box.h"
#include "services/device/preferences.h"

namespace Korvan {
namespace {

// A damage is found when the game starts, so it is told at the first screen that can tell it.
bool told = false;

std::string Message(const Preferences::Damage& damage) {
  std::string files;
  // Each path starts on a new line, so the list stands below the sentence. Escape keeps characters
  // in a path from being read as text markup.
  for (const std::string& path : damage.setAside) files += '\n' + Text::Escape(path);
  if (damage.recovered) {
    return Tr(
        "Your save file was damaged, so its last good copy was loaded. The damaged file is kept here: {0}",
        files);
  }
  return Tr(
      "Both copies of your save were damaged, so the game starts afresh. If you have played online, your "
      "progress comes back from the server once you are online. The damaged files are kept here: {0}",
      files);
}

}  // namespace

void DamagedSaveNotice::Describe(Type<DamagedSaveNotice>& type) {
  type.Field("dialog", &DamagedSaveNotice::dialog);
}

void DamagedSaveNotice::Start() {
  const Preferences::Damage& damage = Preferences::FoundDamage();
  // The order matters: with no damage the test ends before the exchange, and told stays false.
  // Otherwise exchange sets it and returns the old value, so a second notice stops here.
  if (damage.setAside.empty() || std::exchange(told, true)) return;
  dialog->Show({}, {}, {}, Message(damage));
}

}  // namespace Korvan
