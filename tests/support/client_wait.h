/*
 * Runs a client on the test's own thread: it dispatches, checks a condition and sleeps briefly,
 * over and over until the condition holds or time runs out.
 */
#pragma once

#include <unistd.h>

#include <optional>

#include "services/socketio/client.h"
#include "services/socketio/websockets.h"
#include "support/process.h"

namespace Korvan {

// Throws when the patience runs out.
void DispatchUntil(SocketIo::Client& client, auto holds) {
  const double deadline = SocketIo::SteadySeconds() + Process::kPatienceSeconds;
  for (client.Dispatch(); !holds(); client.Dispatch()) {
    if (SocketIo::SteadySeconds() > deadline) throw std::runtime_error("what the test waits for never came");
    usleep(200);
  }
}

// Emits and waits for the reply.
inline Json Ask(SocketIo::Client& client, std::string_view event, Json::Map record = {}) {
  std::optional<Json> reply;
  client.Emit(event, {std::move(record)}, [&](const Json::List& got) { reply = SocketIo::FirstRecord(got); });
  // A closed connection ends the wait too. If no reply came by then, value() throws
  // std::bad_optional_access.
  DispatchUntil(client, [&] { return reply || !client.IsOpen(); });
  return reply.value();
}

}  // namespace Korvan
