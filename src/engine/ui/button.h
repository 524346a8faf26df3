#pragma once

#include "engine/ui/element.h"
#include "engine/ui/pointer.h"

namespace Korvan {

// Something the player operates. It and its children lighten under the mouse, darken while pressed and
// fade while disabled.
class Control : public Element {
 public:
  enum class Look { Normal, Hovered, Pressed, Disabled };
  static void Describe(Type<Control>& type);

  bool Interactable() const { return interactable; }
  void SetInteractable(bool value) { Change(interactable, value); }
  // Also asks the groups above it.
  bool IsUsable() const;
  bool IsPressed() const { return presses > 0; }

  // The pointer's dispatch keeps these counts.
  void CountHover(int change) { Change(hovers, hovers + change); }
  void CountPress(int change) { Change(presses, presses + change); }

 protected:
  friend class Ui::Tree;
  virtual Look CurrentLook(bool groupsAllow) const;
  void PlayClick() const;

 private:
  bool interactable = true;
  bool silent = false;
  // No hover or press look, for a backdrop that takes taps.
  bool plain = false;
  int hovers = 0;
  int presses = 0;
};

class Button : public Control, public PointerHandler {
 public:
  static void Describe(Type<Button>& type);

  // As a tap does: nothing happens unless it is usable.
  void Click();

  Event<> onClick;

 protected:
  virtual void Act() {}

 private:
  void OnClick(const PointerEvent&) override { Click(); }
};

// A button that is on or off. Directly below a Tabs, it is one of a set of which one is on.
class Toggle : public Button {
 public:
  static void Describe(Type<Toggle>& type);

  bool IsOn() const { return isOn; }
  // Notifies if that is a change.
  void SetIsOn(bool value);
  void SetIsOnSilently(bool value);

  Event<bool> onValueChanged;

  void Wake() override { Show(); }

 private:
  Ref<class Tabs> Set() const;
  void Act() override;
  void Show();

  bool isOn = false;
  Ref<Object> whenOn, whenOff;
  // For the texts and icons directly below it.
  std::optional<Color> onColor, offColor;
};

// Keeps one of its child toggles on, and shows the page of the same index.
class Tabs : public Component {
 public:
  static void Describe(Type<Tabs>& type);

  int Selected() const { return selected; }
  // Notifies if that is a change.
  void Select(int index);
  void Choose(const Toggle& tab);

  Event<int> onValueChanged;

  void Wake() override;

 private:
  std::vector<Ref<Toggle>> Toggles() const;
  void ShowPage();

  int selected = 0;
  std::vector<Ref<Object>> pages;
};

}  // namespace Korvan
