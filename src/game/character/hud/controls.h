#pragma once

#include "engine/ui/pointer.h"

namespace Korvan {

class DialogBox;
class Group;
class Text;
class VirtualButton;

// Whether the screen was touched more recently than a key or a mouse button was pressed.
bool PlaysByTouch();
// Once a frame, after the input.
void NoticeInputDevice();

// Fades the Group beside it by the device in use, times the alpha that the player chose for it in the HUD's
// layout editor. What is invisible can't be pressed.
class DeviceAlpha : public Component {
 public:
  KORVAN_FIELDS(keyboard, touch)

  void Wake() override;
  void Update() override;

  float Chosen() const { return chosen; }
  void SetChosen(float alpha);

 private:
  float keyboard = 1, touch = 1, chosen = 1;
  Ref<Group> group;
};

// A second place to press a virtual button.
class VirtualButtonAdditive : public Component, public PointerHandler {
 public:
  static void Describe(Type<VirtualButtonAdditive>& type);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  Ref<VirtualButton> virtualButton;
};

// Stops the game's time for as long as it is shown, unless others play in the same room: then it says that
// the game goes on.
class PausePanel : public Component {
 public:
  static void Describe(Type<PausePanel>& type);

  // Asks first when the start has cost energy, which leaving forfeits.
  void Leave();
  // For a match that is over: the panel closes and its button goes, so that nothing covers the end screen.
  void Withdraw();

  void OnEnable() override;
  void OnDisable() override;

  // After the panel has closed.
  Event<> onLeave;

 private:
  void GoOut();

  Ref<Object> button, onlineNote;
  Ref<Text> title;
  Ref<DialogBox> forfeitQuestion;
  std::optional<float> scaleBefore;
};

}  // namespace Korvan
