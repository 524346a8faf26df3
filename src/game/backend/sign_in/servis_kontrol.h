#pragma once

#include "engine/core/component.h"
#include "services/device/sign_in.h"

namespace Korvan {

// The sign-in service, which lives for the whole run. It takes the account into the player's data and tells
// whoever listens.
class ServisKontrol : public Component {
 public:
  static void Describe(Type<ServisKontrol>& type);
  static Ref<ServisKontrol> Instance();

  static inline bool LoggedInHuawei = false;
  static bool SignedInGameCenter();
  static bool SignedInGooglePlay();
  static bool SignedInAnyNetwork() { return SignedInGameCenter() || SignedInGooglePlay() || LoggedInHuawei; }

  void Login();
  // Lets the menu open sixty frames from now, whatever the server does.
  void GirisYap();
  void CikisYap();
  void ParseGooglePlayAccountToUserDatabase(const Korvan::SignIn::Account& account);

  void Wake() override;

  Event<> SignIn, SignInFailed, SignOut;

 private:
  static inline Ref<ServisKontrol> instance;
};

}  // namespace Korvan
