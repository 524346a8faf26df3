/*
 * Remembers whether the last press was a touch, fades the on-screen controls by that, and runs the
 * pause panel. The pause panel owns the time scale between OnEnable and OnDisable, and hands
 * control on through onLeave.
 */
#include "game/character/hud/controls.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/ui/element.h"
#include "engine/ui/text.h"
#include "game/character/energy/energy.h"
#include "game/shell/language/translate.h"
#include "game/shell/panels/dialog_box.h"
#include "services/controller/input/virtual_controls.h"
#include "services/rooms/rooms.h"

namespace Korvan {
namespace {

bool byTouch = false;

}  // namespace

bool PlaysByTouch() { return byTouch; }

void NoticeInputDevice() {
  // A frame without a press keeps the last answer, so the controls don't flicker between presses.
  if (!Input::AnyPressed()) return;
  byTouch = std::ranges::any_of(Input::Pointers(),
                                [](auto& pointer) { return pointer.pressed && !pointer.IsMouse(); });
}

void DeviceAlpha::Wake() {
  group = Get<Group>();
  Update();
}

// May be called before Wake has found the group; Wake then applies the value.
void DeviceAlpha::SetChosen(float alpha) {
  chosen = alpha;
  if (group) Update();
}

void DeviceAlpha::Update() {
  // With touch at 0.8 and a chosen alpha of 0.5 the group gets 0.4. A zero in either factor also
  // stops it from taking presses.
  const float alpha = (byTouch ? touch : keyboard) * chosen;
  group->SetAlpha(alpha);
  group->SetBlocks(alpha > 0);
}

void VirtualButtonAdditive::Describe(Type<VirtualButtonAdditive>& type) {
  type.Field("virtualButton", &VirtualButtonAdditive::virtualButton);
}

void VirtualButtonAdditive::OnPointerDown(const PointerEvent& event) { virtualButton->OnPointerDown(event); }
void VirtualButtonAdditive::OnPointerUp(const PointerEvent& event) { virtualButton->OnPointerUp(event); }

void PausePanel::Describe(Type<PausePanel>& type) {
  using Self = PausePanel;
  KORVAN_FIELD_LIST(type, onLeave, button, title, onlineNote, forfeitQuestion)
  type.Operation("Leave", &Self::Leave).Operation("Withdraw", &Self::Withdraw);
}

void PausePanel::OnEnable() {
  const bool online = Rooms::InRoom();
  title->SetText(online ? Tr("MENU") : Tr("PAUSED"));
  onlineNote->SetActive(online);
  if (online) return;
  scaleBefore = Time::Scale();
  Time::SetScale(0);
}

void PausePanel::OnDisable() {
  // Empty after an online opening, so the scale is then left alone. The exchange makes sure that a
  // saved scale is put back once.
  if (const auto scale = std::exchange(scaleBefore, {})) Time::SetScale(*scale);
}

void PausePanel::Leave() {
  const auto energy = CharacterEnergyTestManager::Instance();
  if (forfeitQuestion && energy && energy->PaidForThisScene()) {
    return forfeitQuestion->Show([this] { GoOut(); });
  }
  GoOut();
}

void PausePanel::GoOut() {
  // Closing comes first so that OnDisable can give the time back before the onLeave handlers run.
  Self().SetActive(false);
  onLeave();
}

void PausePanel::Withdraw() {
  button->SetActive(false);
  Self().SetActive(false);
  if (forfeitQuestion) forfeitQuestion->Hide();
}

}  // namespace Korvan
