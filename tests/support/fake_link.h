#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "services/socketio/link.h"

namespace Korvan {

// A link without a wire, which remembers what was done to it.
struct FakeLink : SocketIo::Link {
  void Send(std::string message) override { sent.push_back(std::move(message)); }
  void Close() override { Abort(""); }
  void Dismiss(std::string_view why) override { Abort(why); }
  void Abort(std::string_view why) override { fault = fault.value_or(std::string(why)); }
  void Pause(double seconds) override { pause = seconds; }
  void Trust() override { trusted = true; }
  const std::string& PeerAddress() const override { return peerAddress; }

  // As the wire does it: a throw aborts the link, and nothing arrives after that.
  void Deliver(SocketIo::LinkHandler& handler, std::string_view message) {
    try {
      if (!fault) handler.Received(*this, message);
    } catch (const DataError& error) {
      Abort(error.what());
    }
  }

  std::vector<std::string> sent;
  std::optional<std::string> fault;
  double pause = 0;
  bool trusted = false;
  std::string peerAddress = "127.0.0.1";
};

}  // namespace Korvan
