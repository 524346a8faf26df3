/*
 * Starts loads and uploads of the player's data and deals with how they end. A sign-in, if an
 * earlier load has succeeded, starts a new load, whose reply goes to Merge::HandleReply; pausing
 * and quitting start uploads. SaveUserData sends nothing until Merge has set its permit, and a
 * failed load withdraws that permit again. Replies are handled by free or static functions, so
 * they don't need the component to be alive.
 */
#include "game/backend/player_manager.h"

#include "game/backend/data/database.h"
#include "game/backend/data/external_database.h"
#include "game/backend/data/game_manager.h"
#include "game/backend/merge.h"
#include "game/backend/requests/clans.h"
#include "game/backend/requests/user_data.h"
#include "game/backend/session/socket_manager.h"
#include "game/backend/sign_in/servis_kontrol.h"
#include "game/shell/flow/start_chain.h"

namespace Korvan::Managers {
namespace {

constexpr double kPauseUploadSeconds = 10;

// Moved by successful uploads alone, so a failed one doesn't hold back the next pause.
DateTime lastUserSavedTime;

void OnLoadFailed(const std::exception& error) {
  Log::Error("Exception on LoadUserData:{}", error.what());
  // Without an answer nobody knows which copy is newer, so uploads stop until a load succeeds. The
  // start chain still moves on.
  Merge::savedInThisSession = false;
  StartChain::RaiseFirstStep();
}

void OnUploaded(const Response& reply) {
  if (!reply.Success()) {
    // So that the next load finds the local copy the newer one.
    Database::Save(true);
    return Log::Error("--- User Couldnt Saved To the Server ---\n{}", reply.Desc);
  }
  // The server may answer an upload with a save of its own, which then replaces the local one. The
  // order of the tests keeps Data from being read when it is absent.
  if (reply.Desc == "found" && reply.Data && Database::ApplyGameData(*reply.Data)) {
    Log::Warning("--- Server Data Choosed (User Selected) --- ");
    Database::Save(true);
  }
  lastUserSavedTime = DateTime::UtcNow();
  Log::Warning("--- User Saved To Server --- ");
  if (reply.Desc == "new_user") {
    Log::Warning("New User Created ");
    // Ends the sign-in of a new player, for whom Merge only started this upload.
    PlayerManager::UserDataReceived();
  }
}

}  // namespace

void PlayerManager::Describe(Type<PlayerManager>& type) {
  type.Field("onConnectedToWeb", &PlayerManager::onConnectedToWeb)
      .Field("reLoginIfAlready", &PlayerManager::reLoginIfAlready)
      .Field("PlayerColors", &PlayerManager::PlayerColors);
  type.Operation("LoadUserData", &PlayerManager::LoadUserData)
      .Operation("ReLoginIfAlreadyConnected", &PlayerManager::ReLoginIfAlreadyConnected)
      .Operation("ResetDatabase", &PlayerManager::ResetDatabase)
      .Operation("FakeLogin", &PlayerManager::FakeLogin);
}

void PlayerManager::Wake() {
  // Copied to the static member so that names can be coloured without reaching the component.
  PColors = PlayerColors;
  Event<>& signIn = ServisKontrol::Instance()->SignIn;
  signIn.Add(this, [this] { onConnectedToWeb->Raise(); });
  signIn.Add(this, &PlayerManager::ReLoginIfAlreadyConnected);
}

void PlayerManager::LoadUserData() {
  if (!ServisKontrol::SignedInAnyNetwork()) return Log::Warning("LoadUserData() SignedInAnyNetwork false");
  try {
    API::EmitGetUserData().Then(Merge::HandleReply).Catch(OnLoadFailed);
  } catch (const SocketNotObtained& error) {
    OnLoadFailed(error);
  }
}

void PlayerManager::SaveUserData() {
  if (!ServisKontrol::SignedInAnyNetwork()) return Log::Warning("SaveUserData() SignedInAnyNetwork false");
  if (!Database::ServerDataParsed) return Log::Warning("SaveUserData() ServerDataParsed false");
  if (!Merge::savedInThisSession) return Log::Info("[REQUIRED] Get Data Required");
  API::EmitSetUserData().Then(OnUploaded);
}

void PlayerManager::GetClan(const std::string& clanId) {
  if (clanId.empty()) return;
  API::EmitGetClanInfo({.clan_id = clanId}).Then([](const GetClanInfoResponse& reply) {
    // A refused request leaves the clan and rank cached earlier in place.
    if (!reply.Success()) return;
    ExternalDatabase::SetClanInfos(reply.clan);
    ExternalDatabase::clanRank = reply.user_rank;
  });
}

void PlayerManager::ReLoginIfAlreadyConnected() {
  if (!KVSocketManager::AlreadyConnected) return;
  LoadUserData();
  // The load has only been started here; its result is told by UserDataReceived or
  // UserDataReceiveFailed.
  reLoginIfAlready->Raise();
}

void PlayerManager::ResetDatabase() { Database::Reset("ResetDatabase"); }

void PlayerManager::FakeLogin() { ServisKontrol::Instance()->GirisYap(); }

void PlayerManager::OnPause(bool paused) {
  if (!ServisKontrol::SignedInAnyNetwork())
    return Log::Warning("No save on pause: the player is not signed in");
  if (!paused || !DVGameManager::AppStarted) return;
  // Keeps quick switching between apps from uploading each time: 4 seconds after the last success
  // nothing is sent, nor at exactly 10, but at 10.5 it is.
  if ((DateTime::UtcNow() - lastUserSavedTime).TotalSeconds() > kPauseUploadSeconds) return SaveUserData();
  Log::Info("10 saniye geçmediğinden kayıt yapılmadı");
}

void PlayerManager::OnQuit() {
  if (!ServisKontrol::SignedInAnyNetwork())
    return Log::Warning("No save on quit: the player is not signed in");
  // Unlike a pause, quitting doesn't look at the time since the last upload.
  SaveUserData();
}

}  // namespace Korvan::Managers
