/*
 * Runs a real Client against a local server in one thread: the condition given to DispatchUntil
 * also runs the server for a moment. The server joins the client and plays the script, and
 * handlers set by Hear note what arrives. Further tests put a foreign program or nothing on the
 * port.
 */
#include "services/socketio/client.h"

#include <gmock/gmock.h>

#include "engine/core/fault.h"
#include "support/client_wait.h"
#include "support/free_port.h"
#include "support/stranger.h"

namespace Korvan::SocketIo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A client against a server that says whatever the test gives it, once the client has joined.
struct ClientTest : testing::Test, LinkHandler {
  // Both times are in milliseconds: the client waits some 2000 seconds for a ping, so this server
  // need not send one.
  void Opened(Link& link) override { link.Send(R"(0{"pingInterval":1e6,"pingTimeout":1e6})"); }
  void Closed(Link&, std::string_view) override {}
  void Received(Link& link, std::string_view) override {
    link.Send("40{}");
    // The exchange empties the script, so it is played once and not again after a reconnect.
    for (std::string& message : std::exchange(script, {})) link.Send(std::move(message));
  }

  void Hear(std::string_view event) {
    // This copies the view and not its text, so the event's name must outlive the client.
    client.On(event, [=, this](const Json::List& got) {
      heard.push_back(got.empty() ? std::string(event) : got[0].AsString());
    });
  }

  void WaitFor(std::size_t count) {
    DispatchUntil(client, [&] {
      server.RunFor(0.001);
      return heard.size() >= count;
    });
  }

  std::vector<std::string> script, heard;
  WebSockets server{*this};
  Client client{"ws://" + server.Listen({"127.0.0.1", 0}).Text() + "/socket.io/",
                {.firstDelay = 0.01, .connectTimeout = 200}};
};

TEST_F(ClientTest, AHandlerThatThrowsIsAFaultAndOneThatClosesEndsTheDispatch) {
  // 439[] acknowledges a request 9 that was never made, which is no fault: the two counted below
  // are the throws for "one" and "two".
  script = {R"(42["A","one"])", R"(439[])", R"(42["A","two"])", R"(42["END"])", R"(42["A","late"])"};
  const int faults = Faults::Count();
  client.On("A", [](const Json::List&) { throw std::runtime_error("on purpose"); });
  Hear("A");
  Hear("END");
  client.On("END", [&](const Json::List&) { client.Close(); });
  WaitFor(3);
  client.Dispatch();
  EXPECT_THAT(heard, ElementsAre("one", "two", "END"));
  EXPECT_EQ(Faults::Count(), faults + 2);
  EXPECT_FALSE(client.IsOpen());
}

TEST_F(ClientTest, ReportsAnOversizedMessageAndConnectsAgain) {
  // The text alone is as long as the limit, so the packet around it goes over.
  script = {Packet::Event("A", {std::string(kMaxMessageBytes, 'a')}).Encode()};
  for (const std::string_view event : {kConnect, kError, std::string_view("A")}) Hear(event);
  WaitFor(3);
  EXPECT_THAT(heard, ElementsAre(kConnect, HasSubstr("limit"), kConnect));
}

// Trying again helps where nothing listens yet, never where another program holds the port.
TEST(Client, TellsAnotherProgramOnThePortFromNothingThere) {
  const FreePort port;
  const auto heardOfAStranger = [&] {
    Client client("ws://" + port.Address() + "/socket.io/", {.firstDelay = 0.01, .connectTimeout = 2});
    // Stays empty until an error is heard, so that a false answer differs from none yet.
    std::optional<bool> stranger;
    client.On(kError, [&](const Json::List& got) { stranger = got.at(1).AsBool(); });
    DispatchUntil(client, [&] { return stranger.has_value(); });
    return *stranger;
  };

  EXPECT_FALSE(heardOfAStranger());
  using enum Stranger::Manner;
  for (const Stranger::Manner manner : {WebServer, HangsUp, SaysNothing}) {
    const Stranger stranger(port.Number(), manner);
    EXPECT_TRUE(heardOfAStranger()) << static_cast<int>(manner);
    EXPECT_GT(stranger.Connections(), 0);
  }
}

TEST(Client, RefusesAMalformedAddress) {
  for (const char* address : {"", "http://a:1/", "ws://a:0/", "ws://:1/"})
    EXPECT_THROW(Client{address}, DataError);
}

}  // namespace
}  // namespace Korvan::SocketIo
