#include "engine/audio/audio.h"

#include "drive/session.h"

namespace Korvan::Drive {
namespace {

// How loud each group is heard now, with no device needed.
const Command kAudio("audio", "", [](Session&, Arguments&) {
  return Json::Map{{"music", Audio::Level(AudioGroup::Music)},
                   {"effects", Audio::Level(AudioGroup::Effects)}};
});

}  // namespace
}  // namespace Korvan::Drive
