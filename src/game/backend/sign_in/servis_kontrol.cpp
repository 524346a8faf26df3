/*
 * Passes sign-in results on to the rest of the game through three events. An account is first
 * written to Database and then announced with SignIn. GirisYap does no signing in: it only
 * releases the start chain after a delay.
 */
#include "game/backend/sign_in/servis_kontrol.h"

#include "game/backend/data/saved/identity.h"
#include "game/backend/hooks.h"
#include "game/backend/sign_in/network_connection_status.h"
#include "game/shell/flow/start_chain.h"
#include "game/shell/waits.h"

namespace Korvan {
namespace {

Routine ReleaseFirstStep() {
  co_await EndsOfFrames(60);
  StartChain::RaiseFirstStep();
}

}  // namespace

void ServisKontrol::Describe(Type<ServisKontrol>& type) {
  type.Field("SignIn", &ServisKontrol::SignIn)
      .Field("SignInFailed", &ServisKontrol::SignInFailed)
      .Field("SignOut", &ServisKontrol::SignOut);
  type.Operation("Login", &ServisKontrol::Login)
      .Operation("GirisYap", &ServisKontrol::GirisYap)
      .Operation("CikisYap", &ServisKontrol::CikisYap);
}

Ref<ServisKontrol> ServisKontrol::Instance() {
  // Another component may ask before Wake has run, so the scene is searched on demand and the
  // result kept.
  if (!instance) instance = Find<ServisKontrol>();
  return instance;
}

bool ServisKontrol::SignedInGameCenter() { return Database::GameCenterId != ""; }

bool ServisKontrol::SignedInGooglePlay() { return Database::GooglePlayId != ""; }

void ServisKontrol::Wake() {
  // Only the instance that Instance() settles on stays, so the listener below is added once.
  if (Instance().Get() != this) return Destroy(Self());
  Self().KeepAcrossLoads();
  SignInFailed.Add(this, [] { BackendHooks::ShowCouldntLogin(); });
}

void ServisKontrol::Login() {
  Log::Error("[SERVIS] Login() call ");
  GirisYap();
}

void ServisKontrol::GirisYap() { Run(ReleaseFirstStep()); }

void ServisKontrol::CikisYap() {
  Database::Username = "";
  SignOut();
}

void ServisKontrol::ParseGooglePlayAccountToUserDatabase(const Korvan::SignIn::Account& account) {
  // The flag and the data are set before SignIn is raised, so its listeners can read them.
  NetworkConnectionStatus::IsAuthencticated = true;
  // The default replaces only a missing name; an empty one is kept.
  Database::Username = account.displayName.value_or("Quenmire");
  Database::GooglePlayId = account.id;
  SignIn();
  Log::Info("Google Play Login Completed.");
}

}  // namespace Korvan
