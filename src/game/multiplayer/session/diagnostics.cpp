/*
 * Offers two aids for trying the network out: a progress display that glides after a scene load,
 * and a remote call that carries the player's name and logs its arrival. The display does nothing
 * until a load has been assigned to it.
 */
#include "game/multiplayer/session/diagnostics.h"

#include "engine/content/scenes.h"
#include "engine/core/number_format.h"
#include "engine/core/strings.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace Korvan {

void LoadScenePhoton::Describe(Type<LoadScenePhoton>& type) {
  using Self = LoadScenePhoton;
  type.Field("FilledImage", &Self::filledImage)
      .Field("LoadBarSlider", &Self::loadBarSlider)
      .Field("ProgressText", &Self::progressText)
      .Field("SceneSmoothLoad", &Self::sceneSmoothLoad)
      .Field("LoadingTextFormat", &Self::loadingTextFormat)
      .Field("useTimeScale", &Self::useTimeScale)
      .Operation("UpdateUI", &Self::UpdateUI);
}

void LoadScenePhoton::UpdateUI() {
  if (!async) return;
  const float seconds = useTimeScale ? Time::Delta() : Time::UnscaledDelta();
  // Moves a share of the remaining way, so the bar slows as it gets close. At a speed of 3 and a
  // frame of 0.02 seconds the share is 0.06: from 0 towards 0.5 the first step reaches 0.03.
  lerpValue = Lerp(lerpValue, async->progress, seconds * sceneSmoothLoad);
  if (filledImage) filledImage->SetFill(lerpValue);
  if (loadBarSlider) loadBarSlider->SetValue(lerpValue);
  if (progressText)
    progressText->SetText(ReplaceAll(loadingTextFormat, "{0}", FormatNumber(lerpValue * 100, "0")));
}

void PhotonTest::Describe(Type<PhotonTest>& type) {
  type.Field("view", &PhotonTest::view)
      .Operation("AddComponent", &PhotonTest::AddComponent)
      .Operation("SendRPC", &PhotonTest::SendRPC)
      .Operation("RPCTest", &PhotonTest::RPCTest);
}

// Run this before SendRPC unless the scene has already filled in the view, since the call goes
// through it.
void PhotonTest::AddComponent() {
  view = Self().Add<NetworkView>();
  view->TransferOwnership(Rooms::LocalActor());
}

void PhotonTest::SendRPC() {
  // The text has to match the operation name registered in Describe. Only the name is passed; the
  // receiver gets the sender as an extra first argument.
  view->Call("RPCTest", Rooms::To::AllBuffered(), Rooms::LocalPlayer().nickName);
  Log::Info("RPC gönderildi.");
}

void PhotonTest::RPCTest(const Rooms::Sender& sender, const std::string& name) {
  Log::Info("Gelen RPC {} ActorNumber {}", name, sender.actor);
}

}  // namespace Korvan
