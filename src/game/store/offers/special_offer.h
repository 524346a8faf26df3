#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/shell/serialized_dictionary.h"

// A pop-up in the menu that offers one store pack, when the server has switched offers on.
namespace Korvan {

class Image;

enum class SpecialOfferType { None, InApp, Link };
KORVAN_ENUM(SpecialOfferType, None, InApp, Link)

struct SpecialOfferInfo {
  std::string imagePath;
  Ref<Image> imageObject;
  SpecialOfferType offerType = SpecialOfferType::None;
  KORVAN_FIELDS(imagePath, imageObject, offerType)
};

struct SpecialOfferSceneInfo {
  std::string sceneName;
  bool isOnline = false;
  bool operator==(const SpecialOfferSceneInfo&) const = default;
  KORVAN_FIELDS(sceneName, isOnline)
};

// After returning from one of the listed scenes.
struct SpecialOfferShowWithScenes {
  float showSpecialOfferDelay = 1;
  std::vector<SpecialOfferSceneInfo> sceneList;
  int randomMaxValue = 5, showRandomValue = 1;
  KORVAN_FIELDS(showSpecialOfferDelay, sceneList, randomMaxValue, showRandomValue)
};

struct SpecialOfferShowWithTimer {
  float showSpecialOfferDelay = 1;
  bool showSpecialOfferTimer = false;
  float currentShowTimer = 0, showTimer = 10;
  KORVAN_FIELDS(showSpecialOfferDelay, showSpecialOfferTimer, currentShowTimer, showTimer)
};

// Which of the two rules is in force.
enum class SpecialOfferRule { None, Scenes, Timer };
KORVAN_ENUM(SpecialOfferRule, None, Scenes, Timer)

class SpecialOffer : public Component {
 public:
  // The scene that was left last. Each other scene's SpecialOfferScene sets it.
  static inline SpecialOfferSceneInfo backtoSceneName;

  static void Describe(Type<SpecialOffer>& type);

  void ShowSpecialOfferControl();
  void RandomShowSpecialOffer();
  void SpecialOfferButtonListener(const std::string& name);
  void ResetSystem();
  void SpecialOfferShowTimerControl();
  void InAppPurchasedPackEventListener(const std::string& /*pack*/) { ResetSystem(); }

  void Wake() override;

 private:
  SpecialOfferShowWithScenes offerScene;
  SpecialOfferShowWithTimer offerTimer;
  SpecialOfferRule specialOfferShowInfo = SpecialOfferRule::None;
  Ref<Object> specialOfferPanel;
  SerializedDictionary<std::string, SpecialOfferInfo> specialOffer;
};

// Tells the menu's offer which scene the player is leaving.
class SpecialOfferScene : public Component {
 public:
  static void Describe(Type<SpecialOfferScene>& /*type*/) {}
  void Wake() override;
};

}  // namespace Korvan
