/*
 * Sends room events and hands received ones to the listeners for their code, with a second set of
 * listeners that hears only what the master sent.
 */
#include <array>

#include "services/rooms/session.h"

namespace Korvan::Rooms {
namespace {

std::array<Event<RoomEvent>, kMaxEventCode + 1> fromAnybody, fromMaster;

}  // namespace

bool RaiseEvent(int code, const Value& payload, const To& to) {
  return SendInRoom(Up::Raise{code, payload, to}, "RaiseEvent");
}

Event<RoomEvent>& OnEvent(int code) { return fromAnybody.at(code); }
Event<RoomEvent>& OnMasterEvent(int code) { return fromMaster.at(code); }

void HandleInRoom(const Down::Raised& raised) {
  // Checked here because at() would throw std::out_of_range, which Pump doesn't catch as it does
  // DataError.
  if (raised.code < 0 || raised.code > kMaxEventCode) throw DataError("an unknown event code");
  const RoomEvent event{raised.code, raised.payload, raised.sender};
  OnEvent(event.code)(event);
  if (event.sender.wasMaster) {
    OnMasterEvent(event.code)(event);
  } else if (OnMasterEvent(event.code).HasListeners()) {
    Log::Warning("Rooms: event {} came from actor {}, who is not the master", event.code, event.sender.actor);
  }
}

}  // namespace Korvan::Rooms
