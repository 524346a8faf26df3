// What a server can send to the client, one message a line.
//
// Links: services_socketio
// Covers: engine/core/json.cpp services/socketio/packet.cpp services/socketio/conversation.cpp

#include "engine/core/strings.h"
#include "fuzzer.h"
#include "services/socketio/conversation.h"
#include "support/fake_link.h"

namespace Korvan::Fuzz {

std::vector<std::string> Seeds() {
  const std::string handshake =
      "0{\"sid\":\"a\",\"pingInterval\":25000,\"pingTimeout\":20000}\n40{\"sid\":\"b\"}\n";
  // The seeds cover an ordinary event, a ping with an acknowledgement and a second handshake, an
  // event that is itself called disconnect, and a refused connection.
  return {
      handshake + R"(42["TEST",{"jwt":"a.b.c","n":[1,-2.5e3,null,true,"\u00e7"]}])",
      handshake + "2\n6\n" + R"(4312["{\"status\":1}"])" + "\n41\n" + handshake,
      handshake + R"(42/,3["disconnect"])" + "\n1",
      "0{\"pingInterval\":1,\"pingTimeout\":1}\n44{\"message\":\"no\"}",
  };
}

// Plays the lines to one conversation and checks every packet that it passes on.
void Run(std::string_view input) {
  using namespace SocketIo;
  bool open = false;
  Conversation conversation({}, [&](const Packet& packet, std::size_t) {
    if (packet.name == kError) return;
    // While closed, only a connect may come, and while open, anything but a connect. Errors may
    // come at any time, so they are passed over above.
    Require(open != (packet.name == kConnect), "all comes between one connect and its disconnect");
    open = packet.name != kDisconnect;
    const std::string encoded = packet.Encode();
    // Compares encoded texts, so the packet must read back to the same form.
    Require(Packet::Decode(encoded).Encode() == encoded, "a packet survives being sent on");
    try {
      // Arguments without a usable record may throw DataError; any other exception is a finding.
      FirstRecord(packet.arguments);
    } catch (const DataError&) {
    }
  });

  FakeLink link;
  conversation.Opened(link);
  for (double now = 0; const std::string& message : Split(input, '\n')) {
    link.Deliver(conversation, message);
    // Time moves on by 1 with each message and isn't reset by a new link.
    conversation.Tick(++now);
    if (!link.fault) continue;
    // After a fault the same conversation gets a fresh link, so the remaining lines test its
    // reconnecting. The fault is handed over before the link that holds it is replaced.
    conversation.Closed(link, *link.fault);
    link = {};
    conversation.Opened(link);
  }
}

}  // namespace Korvan::Fuzz
