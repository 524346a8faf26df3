/*
 * Answers with one of the local player's room properties, read as a string.
 */
#include "drive/session.h"
#include "services/rooms/rooms.h"

namespace Korvan::Drive {
namespace {

const Command kPlayerProperty("player-property", "KEY", [](Session&, Arguments& arguments) {
  return Json(Rooms::LocalPlayer().properties.Get<std::string>(arguments.Rest()));
});

}  // namespace
}  // namespace Korvan::Drive
