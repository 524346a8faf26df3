/*
 * Tests the socket client and the server each against a counterpart run by Node, so that a mistake
 * shared by both of our ends can't hide. ForeignServer points our client at server.js, where each
 * new connection brings a TEST greeting that has to be answered by VERIFICATION. The last test
 * turns it round and lets client.js make an account on our server.
 */
#include <gmock/gmock.h>

#include "support/client_wait.h"
#include "support/free_port.h"
#include "support/server_process.h"
#include "support/world_test.h"

namespace Korvan {
namespace {

using testing::ElementsAre;

Process::Setup Node(const char* script, const std::string& address) {
  return {.arguments = {"node", std::string(KORVAN_NODE_FOLDER "/") + script, address,
                        TestServerConfig().handshakeKey}};
}

struct ForeignServer : testing::Test {
  ForeignServer() {
    client.On("TEST", [this](const Json::List& got) { greetings.push_back(got.at(0)); });
    Start();
  }

  void Start() {
    server.emplace(Node("server.js", std::to_string(port.Number())));
    EXPECT_EQ(server->ReadLine(), "ready");
  }

  // The greeting is picked by its index, one for each connection: 0 at first, 1 after a kick, 2
  // after a restart. Returns the status, 1 for a right answer and 0 for a wrong key.
  int Verify(std::size_t greeting, std::string_view key = TestServerConfig().handshakeKey) {
    DispatchUntil(client, [&] { return greetings.size() > greeting; });
    return static_cast<int>(
        Ask(client, "VERIFICATION", AnswerTo(greetings[greeting], 42, key))["status"].AsInt());
  }

  // The order matters: the client's address needs the port, and its handler fills greetings, which
  // must therefore outlive it.
  FreePort port;
  std::optional<Process> server;
  Json::List greetings;
  SocketIo::Client client{"ws://" + port.Address() + "/socket.io/",
                          {.firstDelay = 0.02, .longestDelay = 0.1}};
};

TEST_F(ForeignServer, HandshakeAcknowledgementsPushesAndPings) {
  bool ponged = false;
  client.On("PONGED", [&](const Json::List&) { ponged = true; });
  ASSERT_EQ(Verify(0, "not the right key"), 0);
  ASSERT_EQ(Verify(0), 1);

  const Json::Map record = {
      {"text", "\"Çağrı\"\n😀"}, {"none", nullptr}, {"long", std::string(300'000, 'x')}};
  EXPECT_TRUE(Ask(client, "ECHO", record) == record);
  EXPECT_TRUE(Ask(client, "ECHO_AS_TEXT", record) == record);

  std::vector<std::string> heard;
  const auto hear = [&](const Json::List& got) { heard.push_back(got.at(0).AsString()); };
  client.On("PUSHED", hear);
  // This acknowledgement is held back until RELEASE, so the later ECHO is answered first. Each
  // answer must still find its own callback.
  client.Emit("HOLD", {}, hear);
  client.Emit("ECHO", {"overtook"}, hear);
  client.Emit("PUSH", {3});
  client.Emit("RELEASE");
  DispatchUntil(client, [&] { return heard.size() == 5 && ponged; });
  EXPECT_THAT(heard, ElementsAre("overtook", "0", "1", "2", "held"));
  EXPECT_EQ(greetings.size(), 1U);
}

TEST_F(ForeignServer, ReconnectsAfterAKickAndARestartAndDrainsOnClose) {
  ASSERT_EQ(Verify(0), 1);
  client.Emit("KICK");
  ASSERT_EQ(Verify(1), 1);

  server->Kill();
  DispatchUntil(client, [&] { return !client.IsOpen(); });
  // Sent without a connection, this is lost: the restarted server's next line after "ready" is
  // "last words".
  client.Emit("PRINT", {"while it was down"});
  Start();
  ASSERT_EQ(Verify(2), 1);

  client.Emit("PRINT", {"last words"});
  client.Close();
  EXPECT_EQ(server->ReadLine(), "last words");
}

TEST(ForeignClient, MakesAnAccountOnOurServer) {
  const TemporaryFolder home;
  Process server(ServerSetup(home.Path()));
  Process client(Node("client.js", ReadyAddress(server)));
  const auto next = [&](const char* key) { return Json::Parse(client.ReadLine().value())[key].AsString(); };
  EXPECT_EQ(next("status"), "1");
  EXPECT_EQ(next("description"), "new_user");
  EXPECT_EQ(next("username"), "Çağrı");
  EXPECT_EQ(client.Wait(), 0);
}

}  // namespace
}  // namespace Korvan
