/*
 * Decides whether the player may go online and shows the panel that fits. CheckIsNetworkAvailable
 * asks the game server and keeps the answer in wwwAvailable, while CheckConnectionByButton looks
 * only at the version and the device's own network state.
 */
#include "game/backend/sign_in/network_connection_status.h"

#include "engine/core/number_format.h"
#include "engine/core/strings.h"
#include "engine/ui/button.h"
#include "game/backend/requests/session.h"
#include "services/device/device.h"
#include "services/device/reachability.h"

namespace Korvan {

void NetworkConnectionStatus::Describe(Type<NetworkConnectionStatus>& type) {
  using Self = NetworkConnectionStatus;
  type.Field("noInternetConPanel", &Self::noInternetConPanel)
      .Field("waitingPanel", &Self::waitingPanel)
      .Field("notUpToDatePanel", &Self::notUpToDatePanel)
      .Field("onlineRoomsPanel", &Self::onlineRoomsPanel)
      .Field("universalVersion", &Self::universalVersion);
  type.Operation("CheckConnectionByButton", &Self::CheckConnectionByButton)
      .Operation("OpenClose", &Self::OpenClose);
}

Promise<NetworkStat> NetworkConnectionStatus::CheckIsNetworkAvailable() {
  const Promise<NetworkStat> stat;
  // Sent before the panel opens, so an exception here can't leave it showing. The handlers are
  // attached after it opens, so even an immediate reply hides it last.
  const Promise<Response> probe = API::EmitCheckConnectivity();
  ShowWaiting(true);
  probe
      .Then([stat](const Response& reply) {
        wwwAvailable = reply.Success();
        Log::Info("{}",
                  wwwAvailable ? "<color=blue>NETWORK AVAILABLE</color>" : "<color=red>NO INTERNET</color>");
        ShowWaiting(false);
        // The sign-in flag is read when the reply comes, not when the probe was sent.
        stat.Resolve({.isLoginned = IsAuthencticated, .isNetworked = wwwAvailable});
      })
      .Catch([](const std::exception&) {
        ShowWaiting(false);
        Log::Info("connection rejected network connection status cs 68");
      });
  return stat;
}

void NetworkConnectionStatus::CheckConnectionByButton(Ref<Button> button) {
  // Version "1.4.2" becomes 142 for the comparison. Text that is no number counts as 0.
  const bool upToDate = ParseInt(ReplaceAll(Device::AppVersion(), ".", "")).value_or(0) >= universalVersion;
  if (upToDate && Device::IsNetworkReachable()) return button->onClick();
  // An outdated version takes precedence: its panel shows even when the network is missing too.
  if (onlineRoomsPanel) onlineRoomsPanel->SetActive(false);
  (upToDate ? noInternetConPanel : notUpToDatePanel)->SetActive(true);
}

void NetworkConnectionStatus::OpenClose(bool open) { noInternetConPanel->SetActive(open); }

void NetworkConnectionStatus::ShowWaiting(bool waiting) {
  // Replies may arrive when no instance exists, so both it and its panel are checked.
  if (const auto status = Instance(); status && status->waitingPanel)
    status->waitingPanel->SetActive(waiting);
}

}  // namespace Korvan
