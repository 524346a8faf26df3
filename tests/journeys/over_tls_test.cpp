/*
 * Brings two players over TLS into a running match, then restarts the server with another
 * certificate and expects both to refuse it.
 */
#include "journeys/harness/journey.h"
#include "support/certificate.h"

namespace Korvan {
namespace {

using OverTls = Journey;

// The server writes its certificate's digest beside the other secrets of the home that the players share.
TEST_F(OverTls, TwoPlayersShakeHandsSaveAndStartADeathMatchAndRefuseAServerWithAnotherCertificate) {
  const TestCertificate own(Home(), "own"), other(Home(), "other");
  server.options = {"--tls-cert", own.certificateFile, "--tls-key", own.keyFile};
  GoOnline();
  Player& alice = Join("alice").UntilLog("User Saved To Server");
  Player& bob = Join("bob", {.seed = 2}).UntilLog("User Saved To Server");
  EXPECT_THAT(alice.Log(), testing::HasSubstr("Connecting to: wss://"));
  for (Player* player : {&alice, &bob}) player->Tap("PLAY ONLINE").Tap("FIND MATCH");
  for (Player* player : {&alice, &bob}) player->UntilScene("DeathMatch_v1.2").UntilText("02:");

  // The server stops before its options change, while both players keep running, so they meet the
  // other certificate when they connect again.
  server.Stop();
  server.options = {"--tls-cert", other.certificateFile, "--tls-key", other.keyFile};
  server.Start();
  for (Player* player : {&alice, &bob})
    player->UntilLog("The server's certificate is not the one whose digest the settings pin");
}

}  // namespace
}  // namespace Korvan
