/*
 * Implements the controls that react to taps: the usable and look rules, the button, the toggle
 * and the set of tabs. A tap reaches Button::Click, which runs the virtual Act and then onClick. A
 * toggle's Act changes its state, and below a Tabs it also reports to that parent, which turns the
 * other toggles off and switches the page.
 */
#include "engine/ui/button.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/content/resources.h"
#include "engine/ui/text.h"

namespace Korvan {

void Control::Describe(Type<Control>& type) {
  type.Field("interactable", &Control::interactable).Operation("SetInteractable", &Control::SetInteractable);
  type.Field("silent", &Control::silent).Field("plain", &Control::plain);
}

// One enabled group that is not interactable, on this object or any above it, is enough to block
// the control.
bool Control::IsUsable() const {
  for (Ref<Object> object = Self(); object; object = object->Parent()) {
    const Ref<Group> group = object->Get<Group>();
    if (group && group->Enabled() && !group->Interactable()) return false;
  }
  return interactable && IsActiveAndEnabled();
}

Control::Look Control::CurrentLook(bool groupsAllow) const {
  if (!interactable || !groupsAllow) return Look::Disabled;
  if (plain) return Look::Normal;
  // Counts rather than flags, because several pointers may be on one control: it stays pressed
  // until the last lets go.
  return presses > 0 ? Look::Pressed : hovers > 0 ? Look::Hovered : Look::Normal;
}

void Control::PlayClick() const {
  if (!silent) Audio::Play(Resources::Load<AudioClip>("sounds/click"));
}

void Button::Describe(Type<Button>& type) {
  type.Base<Control>().Field("onClick", &Button::onClick).Operation("Click", &Button::Click);
}

void Button::Click() {
  if (!IsUsable()) return;
  // Act may run listeners that destroy this button, so onClick is reached through a reference that
  // can be tested afterwards.
  const Ref<Button> alive = this;
  PlayClick();
  Act();
  if (alive) onClick();
}

void Toggle::Describe(Type<Toggle>& type) {
  type.Base<Button>().Field("isOn", &Toggle::isOn).Operation("SetIsOn", &Toggle::SetIsOn);
  type.Field("onValueChanged", &Toggle::onValueChanged);
  type.Field("whenOn", &Toggle::whenOn).Field("whenOff", &Toggle::whenOff);
  type.Field("onColor", &Toggle::onColor).Field("offColor", &Toggle::offColor);
}

void Toggle::SetIsOn(bool value) {
  if (isOn == value) return;
  SetIsOnSilently(value);
  // Tabs::Select calls back into SetIsOn for every tab. This ends because isOn and `selected` are
  // set before the calls, so the second visit finds no change. Going from tab 0 to tab 2, tab 0
  // reports false, then the Tabs reports 2, then tab 2 reports true.
  if (const Ref<Tabs> tabs = Set(); tabs && value) tabs->Choose(*this);
  onValueChanged(value);
}

void Toggle::SetIsOnSilently(bool value) {
  isOn = value;
  Show();
}

Ref<Tabs> Toggle::Set() const { return Self().Parent() ? Self().Parent()->Get<Tabs>() : nullptr; }

// In a set a tap can only turn a toggle on, so tapping the chosen tab changes nothing.
void Toggle::Act() { SetIsOn(Set() || !isOn); }

void Toggle::Show() {
  if (whenOn) whenOn->SetActive(isOn);
  if (whenOff) whenOff->SetActive(!isOn);
  const std::optional<Color>& ink = isOn ? onColor : offColor;
  if (!ink) return;
  for (const Ref<Object>& child : Self().Children()) {
    if (child->Get<Text>() || child->Get<Icon>()) child->Get<Graphic>()->SetColor(*ink);
  }
}

void Tabs::Describe(Type<Tabs>& type) {
  type.Field("selected", &Tabs::selected).Operation("Select", &Tabs::Select);
  type.Field("pages", &Tabs::pages).Field("onValueChanged", &Tabs::onValueChanged);
}

void Tabs::Wake() {
  int index = 0;
  // Silent, so that waking up notifies nobody.
  for (const Ref<Toggle>& tab : Toggles()) tab->SetIsOnSilently(index++ == selected);
  ShowPage();
}

void Tabs::Select(int index) {
  // An index without a toggle is accepted: it turns all of them off and hides every page.
  if (std::exchange(selected, index) == index) return;
  int other = 0;
  for (const Ref<Toggle>& tab : Toggles()) tab->SetIsOn(other++ == index);
  ShowPage();
  onValueChanged(index);
}

void Tabs::Choose(const Toggle& tab) {
  const std::vector<Ref<Toggle>> tabs = Toggles();
  Select(static_cast<int>(std::ranges::find(tabs, &tab, &Ref<Toggle>::Get) - tabs.begin()));
}

std::vector<Ref<Toggle>> Tabs::Toggles() const {
  std::vector<Ref<Toggle>> tabs;
  for (const Ref<Object>& child : Self().Children()) {
    if (const Ref<Toggle> tab = child->Get<Toggle>()) tabs.push_back(tab);
  }
  return tabs;
}

void Tabs::ShowPage() {
  for (int index = 0; index < std::ssize(pages); ++index) {
    if (pages[index]) pages[index]->SetActive(index == selected);
  }
}

}  // namespace Korvan
