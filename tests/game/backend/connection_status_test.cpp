/*
 * Builds a panel gate from a short text scene and checks which of its panels shows for a given
 * version and network. The first test sends a button press through the gate, and the second
 * follows a CHECK_CONNECTION probe from its request to its reply. Reachability is overridden case
 * by case, so the outcome does not hang on the machine's own network.
 */
#include "engine/ui/button.h"
#include "game/backend/sign_in/network_connection_status.h"
#include "services/device/reachability.h"
#include "support/backend/backend_test.h"

namespace Korvan {
namespace {

class ConnectionStatusTest : public BackendTest {
 protected:
  // The doubled braces come out of fmt::format as single ones, and the one bare pair takes
  // lowestVersion. The four panels start inactive, so a panel found active later was opened by the
  // gate or the button.
  static Ref<NetworkConnectionStatus> BuildGate(int lowestVersion) {
    return Build(fmt::format(R"(
      NetworkConnectionStatus: {{universalVersion: {}, noInternetConPanel: Offline, waitingPanel: Waiting,
                                 notUpToDatePanel: Outdated}}
      children: [{{repeat: [Offline, Waiting, Outdated, Playing], name: $item, active: false}}])",
                             lowestVersion))
        ->Get<NetworkConnectionStatus>();
  }
};

TEST_F(ConnectionStatusTest, AButtonNeedsACurrentVersionAndThenANetwork) {
  const struct {
    int lowestVersion;
    bool network;
    std::string shown;
  } cases[] = {
      {140, true, "Playing"}, {140, false, "Offline"}, {9999, false, "Outdated"}, {9999, true, "Outdated"}};
  // The version outranks the network: with 9999 as the lowest version and no network, Outdated
  // shows and Offline stays shut.
  for (const auto& [lowestVersion, network, shown] : cases) {
    Device::OverrideReachability(network);
    const auto gate = BuildGate(lowestVersion);
    const Ref<Object> playing = gate->Self().FindChild("Playing");
    const auto button = playing->Add<Button>();
    button->onClick.Add(gate, [&] { playing->SetActive(true); });

    // Playing has no panel role in the gate. It opens through the button's own onClick, so seeing
    // it active proves that the click was let through.
    gate->CheckConnectionByButton(button);
    for (const Ref<Object>& panel : gate->Self().Children()) {
      EXPECT_EQ(panel->ActiveSelf(), panel->name == shown) << panel->name << " for " << shown;
    }
    DestroyNow(gate->Self());
  }
}

TEST_F(ConnectionStatusTest, AProbeShowsTheWaitingPanelUntilItEnds) {
  const Ref<Object> waiting = BuildGate(0)->Self().FindChild("Waiting");
  bool networked = false;
  NetworkConnectionStatus::CheckIsNetworkAvailable().Then(
      [&](NetworkStat stat) { networked = stat.isNetworked; });
  EXPECT_TRUE(waiting->ActiveSelf());
  server->Reply("CHECK_CONNECTION", R"({"status": 1})");
  EXPECT_TRUE(networked);
  EXPECT_FALSE(waiting->ActiveSelf());

  // With the socket gone the probe neither settles nor raises the waiting panel, which no reply
  // could then take down.
  server->Drop();
  EXPECT_FALSE(NetworkConnectionStatus::CheckIsNetworkAvailable().IsSettled());
  EXPECT_FALSE(waiting->ActiveSelf());
}

}  // namespace
}  // namespace Korvan
