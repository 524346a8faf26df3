#pragma once

#include <string>

#include "engine/core/component.h"
#include "game/shell/serialized_dictionary.h"

namespace Korvan {

class Image;
class Text;

using StringTextDictionary = SerializedDictionary<std::string, Ref<Text>>;
using StringImageDictionary = SerializedDictionary<std::string, Ref<Image>>;

// Colours the label and the image of the open panel, and dims those of the others.
class ChangeUIElementColor : public Component {
 public:
  static void Describe(Type<ChangeUIElementColor>& type);

  void OnGameObjectEnable(const std::string& panelName);

 private:
  Color selectedColor, notSelectedColor;
  StringTextDictionary stringTextPair;
  StringImageDictionary stringImagePair;
};

// A hint that shows only the first time it starts on a device.
class ShowOneTime : public Component {
 public:
  static void Describe(Type<ShowOneTime>& type);

  void Start() override;

 private:
  std::string uniqueId;
};

// Writes the game's version into the text on its object.
class ShowVersion : public Component {
 public:
  static void Describe(Type<ShowVersion>& type);

  void OnCreate() override;

 private:
  std::string format = "v{0}";
};

// Turns its object about its forward axis by a fixed angle each frame.
class RotateSelf : public Component {
 public:
  static void Describe(Type<RotateSelf>& type);

  void OpenCloseRotation(bool turning) { SetEnabled(turning); }

  void Update() override;

 private:
  float rotateSpeed = -3;
};

// Keeps its object facing the main camera. The locks and the offset act on the quaternion's parts.
class LookAt : public Component {
 public:
  static void Describe(Type<LookAt>& type);

  void Wake() override;
  void Update() override;

 private:
  Vec3 offset{0};
  bool lockX = false, lockY = false, lockZ = false;
  Ref<Object> target;
};

// Logs each step of its object's life.
class SelectControl : public Component {
 public:
  void Start() override { Report("selectimagestarte"); }
  void OnEnable() override { Report("selectimageonenable "); }
  void OnDisable() override { Report("selectimageondisable"); }
  void OnDestroy() override { Report("selectimageondestroy"); }

 private:
  void Report(std::string_view step) const { Log::Error("{}{}", step, Self().name); }
};

// Markers. The pointer passes through whatever is inactive in any case.
class IgnoreUiRaycastWhenInactive : public Component {};
class ClickedWaveAnimation : public Component {};

}  // namespace Korvan
