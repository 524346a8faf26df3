#pragma once

#include <memory>
#include <string>

#include "services/rooms/network_view.h"

// Parts for trying the network out. No scene of the game has them.
namespace Korvan {

class Image;
class Slider;
class Text;
struct SceneLoad;

// Shows a scene load's progress on whichever of its three displays it has.
class LoadScenePhoton : public Component {
 public:
  static void Describe(Type<LoadScenePhoton>& type);

  void UpdateUI();

  std::shared_ptr<SceneLoad> async;

 private:
  Ref<Image> filledImage;
  Ref<Slider> loadBarSlider;
  Ref<Text> progressText;
  float sceneSmoothLoad = 3;
  std::string loadingTextFormat = "{0}";
  bool useTimeScale = false;
  float lerpValue = 0;
};

// Sends the player's name to the whole room.
class PhotonTest : public Component {
 public:
  static void Describe(Type<PhotonTest>& type);

  void AddComponent();
  void SendRPC();

 private:
  void RPCTest(const Rooms::Sender& sender, const std::string& name);

  Ref<NetworkView> view;
};

}  // namespace Korvan
