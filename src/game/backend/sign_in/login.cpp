/*
 * Runs two independent tracks. Start asks the platform for an account and passes the outcome to
 * ServisKontrol, while Loginn waits for a network and then moves the start chain on. Whichever
 * ends first, BeginLogin reads IsAuthencticated to see whether the account is already there.
 */
#include "game/backend/sign_in/login.h"

#include "game/backend/sign_in/network_connection_status.h"
#include "game/backend/sign_in/servis_kontrol.h"
#include "game/shell/flow/start_chain.h"
#include "services/device/reachability.h"

namespace Korvan {
namespace {

constexpr int kTriesBehindCover = 10;
constexpr char kRetry[] = "Loginn";

void BeginLogin() {
  Log::Error("I got Internet connection");
  if (!NetworkConnectionStatus::IsAuthencticated) return ServisKontrol::Instance()->Login();
  Log::Info("<color=green>IS AUTHENTICATED TRUE, LOGIN PROCESS STARTED</color>");
  ServisKontrol::Instance()->SignIn();
}

}  // namespace

void Login::Describe(Type<Login>& type) { type.Operation("Loginn", &Login::Loginn); }

void Login::Start() {
  SignIn::Authenticate()
      .Then([](const SignIn::Account& account) {
        Log::Info("Login Successful.");
        ServisKontrol::Instance()->ParseGooglePlayAccountToUserDatabase(account);
      })
      .Catch([](const std::exception& error) {
        Log::Info("Google Play Login Failed!");
        Log::Error("{}", error.what());
        ServisKontrol::Instance()->SignInFailed();
      });
}

void Login::Loginn() {
  // Drops a retry that is still pending, so a direct call can't leave two chains of retries
  // running.
  CancelCalls(kRetry);
  if (!Device::IsNetworkReachable()) return WaitForNetwork();
  try {
    BeginLogin();
  } catch (const std::exception& error) {
    StartChain::RaiseFirstStep();
    Log::Error("{}", error.what());
  }
}

void Login::WaitForNetwork() {
  // True just once, at the eleventh failed try, after ten waits of 0.3 s or about 3 s. The retries
  // go on behind the open menu.
  if (tryCount++ == kTriesBehindCover) StartChain::RaiseFirstStep();
  Log::Error("No internet connection, will try again within 0.3 seconds");
  After(0.3f, [this] { Loginn(); }, kRetry);
}

}  // namespace Korvan
