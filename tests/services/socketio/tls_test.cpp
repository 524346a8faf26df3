/*
 * Connects a Client to a WebSockets server over TLS in one thread, with certificates made for each
 * test. FirstWordTo runs both until the client hears the greeting or an error, so a test checks
 * one string in either case.
 */
#include <gmock/gmock.h>

#include "services/socketio/client.h"
#include "services/socketio/websockets.h"
#include "support/certificate.h"
#include "support/client_wait.h"
#include "support/world_test.h"

namespace Korvan::SocketIo {
namespace {

// A server over TLS that greets whoever joins, and a client that pins one certificate or another.
struct Tls : testing::Test, LinkHandler {
  void Opened(Link& link) override { link.Send(R"(0{"pingInterval":1e6,"pingTimeout":1e6})"); }
  void Closed(Link&, std::string_view) override {}
  void Received(Link& link, std::string_view) override {
    link.Send("40{}");
    link.Send(R"(42["HELLO","over TLS"])");
  }

  // What the client heard first: the greeting, or why it could not connect.
  std::string FirstWordTo(Client& client) {
    // The handlers keep a reference to this local, so a client is not to be dispatched again after
    // the return.
    std::string heard;
    client.On("HELLO", [&](const Json::List& got) { heard = got.at(0).AsString(); });
    client.On(kError, [&](const Json::List& got) { heard = "error: " + got.at(0).AsString(); });
    DispatchUntil(client, [&] {
      server.RunFor(0.001);
      return !heard.empty();
    });
    return heard;
  }

  Client Pinning(const std::string& pin) {
    return Client("wss://" + address.Text() + "/socket.io/",
                  {.firstDelay = 0.01, .connectTimeout = 200, .certificatePin = pin});
  }

  TemporaryFolder folder;
  // Both certificates name the same subject, so the digest has to tell them apart. The order of
  // the members matters: the folder, the files in it, the server that loads them, then its
  // address.
  TestCertificate own{folder.Path(), "own"}, other{folder.Path(), "other"};
  WebSockets server{*this, {own.certificateFile, own.keyFile}};
  Address address = server.Listen({"127.0.0.1", 0});
};

TEST_F(Tls, AClientTalksOnlyToTheServerWhoseCertificateItPins) {
  Client pinned = Pinning(own.digest);
  EXPECT_EQ(FirstWordTo(pinned), "over TLS");
  Client misled = Pinning(other.digest);
  EXPECT_THAT(FirstWordTo(misled), testing::StartsWith("error: "));
  // Speaks plain WebSocket to the TLS port, which has to fail as well.
  Client plain("ws://" + address.Text() + "/socket.io/", {.firstDelay = 0.01, .connectTimeout = 200});
  EXPECT_THAT(FirstWordTo(plain), testing::StartsWith("error: "));
}

TEST_F(Tls, AServerWantsFilesItCanUseAndASecureAddressAPin) {
  EXPECT_THROW(WebSockets(*this, {folder.Path() + "/none.crt", own.keyFile}), std::runtime_error);
  EXPECT_THROW(WebSockets(*this, {own.certificateFile, other.keyFile}), std::runtime_error);
  // Refused on construction for want of a pin, so nothing needs to listen there.
  EXPECT_THROW(Client("wss://127.0.0.1:1/socket.io/"), DataError);
}

}  // namespace
}  // namespace Korvan::SocketIo
