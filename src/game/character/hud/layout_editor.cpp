/*
 * Lets the player move, scale and fade the HUD's controls, with undo, saving and a return to the
 * defaults. Each UIProperty passes its pointer events to the single UIPropertySystem, which holds
 * the selection, the working copy uiPropertiesDB and the undo list. Edits change the live control
 * and the working copy together and reach the database through SetDB. An element must be selected
 * before it is dragged or a slider is moved, because selecting fills in the values that the later
 * steps read.
 */
#include "game/character/hud/layout_editor.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/render/graphics.h"
#include "engine/ui/button.h"
#include "engine/ui/rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/backend/data/database.h"
#include "game/character/hud/controls.h"
#include "game/shell/language/translate.h"
#include "services/controller/input/virtual_controls.h"

namespace Korvan {
namespace {

UIPropertyDB::Vector ToDb(Vec3 value) { return {value.x, value.y, value.z}; }
UIPropertyDB::Vector Uniform(float scale) { return {scale, scale, scale}; }

// As the settings pages show their sliders: whole numbers, a hundred for full.
std::string WholeNumber(float value) { return std::to_string(static_cast<int>(std::nearbyint(value))); }

void ShowSlider(const Ref<Slider>& slider, const Ref<Text>& value, bool usable, float shown) {
  if (slider) slider->SetInteractable(usable);
  if (value) value->SetText(usable ? WholeNumber(shown) : "–");
}

// A group that fades by the device keeps the player's alpha apart, or its next frame would undo it.
Ref<DeviceAlpha> DeviceFadeOf(const Ref<Group>& group) {
  return group ? group->Self().Get<DeviceAlpha>() : Ref<DeviceAlpha>();
}

}  // namespace

// A group with a DeviceAlpha holds the product of the device's factor and the player's alpha, so
// the player's part is read from the DeviceAlpha. Next come the group's own alpha, the first
// image's, and 1 when there is nothing to ask.
float UIPropertyReference::Alpha() const {
  if (const auto fade = DeviceFadeOf(uiCanvasGroup)) return fade->Chosen();
  if (uiCanvasGroup) return uiCanvasGroup->Alpha();
  if (!uiImageList.empty() && uiImageList.front()) return uiImageList.front()->GetColor().a;
  return 1;
}

void UIPropertyReference::SetAlpha(float alpha) const {
  if (const auto fade = DeviceFadeOf(uiCanvasGroup)) {
    fade->SetChosen(alpha);
    return;
  }
  if (uiCanvasGroup) {
    uiCanvasGroup->SetAlpha(alpha);
    return;
  }
  // Images all take the same alpha, although Alpha reads back just the first one.
  for (const Ref<Graphic>& image : uiImageList)
    if (image) image->SetAlpha(alpha);
}

// The value is kept in scale even without a parent to apply it to. SetCurrentUIScale reads it
// later as the old value for undo.
void UIPropertyReference::SetScale(float uniform) {
  scale = Vec3(uniform);
  if (uiParent) uiParent->Self().SetLocalScale(scale);
}

Vec2 UIPropertyReference::Anchored() const { return uiParent ? uiParent->AnchoredPosition() : Vec2(0); }

void UIPropertyReference::SetAnchored(Vec2 at) const {
  if (uiParent) uiParent->SetAnchoredPosition(at);
}

void UIProperty::Describe(Type<UIProperty>& type) {
  using Self = UIProperty;
  KORVAN_FIELD_LIST(type, reference, isJoystickButton, setPosForTouchControl)
  type.Operation("SelectUI", &UIProperty::SelectUI)
      .Operation("DragUI", &UIProperty::DragUI)
      .Operation("EndDrag", &UIProperty::EndDrag);
}

// Takes the live values as the defaults, so it must run before a stored layout is applied; Wake
// keeps that order.
void UIProperty::GetDefaultInfo() {
  const Vec2 at = reference.Anchored();
  reference.defaultPos = Vec3(at, 0);
  if (reference.uiParent) reference.defaultScale = reference.uiParent->Self().LocalScale();
  reference.defaultTransparentVal = reference.Alpha();
  Log::Info("Key {}", reference.key);
}

void UIProperty::SelectUI() {
  const auto system = UIPropertySystem::Instance();
  if (!system) return;
  // tempPos is where the control stood before the drag. EndDrag goes back to it when the drop
  // isn't allowed, records it for undo and then clears it, so each drag needs a selection first.
  tempPos = Vec3(reference.Anchored(), 0);
  reference.pos = tempPos;
  if (reference.uiParent) reference.scale = reference.uiParent->Self().LocalScale();
  reference.transparentVal = reference.Alpha();
  system->SetCurrentUI(Ref<UIProperty>(this));
  // Has to follow the copies into reference above, since a new entry is built from its pos, scale
  // and transparentVal.
  system->UIHasDatabase(reference.key, reference);
  system->LoadCurrentUIScaleTransparent();
}

void UIProperty::DragUI(const PointerEvent& event) {
  const auto system = UIPropertySystem::Instance();
  if (!system || !reference.uiParent) return;
  isChangingPos = true;
  Object& moved = reference.uiParent->Self();
  const Vec3 at = moved.Position();
  // The pointer's delta moves the world position and leaves the depth alone. What is recorded is
  // the anchored position that results.
  moved.SetPosition({at.x + event.delta.x, at.y + event.delta.y, at.z});
  const Vec2 anchored = reference.Anchored();
  system->SetCurrentUIPosition(anchored.x, anchored.y, 0, reference);
}

void UIProperty::EndDrag() {
  const auto system = UIPropertySystem::Instance();
  if (!system) return;
  // Despite its name, UIOutScreen returns true when the frame is inside the screen, so this puts a
  // control that was dropped partly outside back where it started.
  if (!UIOutScreen()) reference.SetAnchored(Vec2(tempPos));
  if (isChangingPos) {
    // The entry gets the old position just long enough for SaveProperty to copy it;
    // SetCurrentUIPosition below then writes the final one. For a drag from (10, 20) to (50, 20),
    // undo holds (10, 20) and the entry ends at (50, 20). A tap without a drag adds no undo step.
    UIPropertyDB& entry = system->uiPropertiesDB[reference.key];
    entry.uiAnchoredPosition = ToDb(tempPos);
    system->SaveProperty(entry, UIBackPropertyType::Position, reference, true);
  }
  isChangingPos = false;
  FollowTouchControl();
  const Vec2 anchored = reference.Anchored();
  system->SetCurrentUIPosition(anchored.x, anchored.y, 0, reference);
  tempPos = Vec3(0);
}

bool UIProperty::UIOutScreen() const {
  const auto system = UIPropertySystem::Instance();
  // The border is measured when there is one, as it may differ in size from the control. Without a
  // system or a frame the answer is true, which leaves the control where it is.
  const Ref<Rect> frame = reference.borderObject ? reference.borderObject : reference.uiParent;
  if (!system || !frame) return true;
  const Box2 screen = system->ScreenBox();
  for (const Vec3& corner : frame->WorldCorners()) {
    if (!screen.Contains(Vec2(corner))) {
      Log::Info("Ekran dışında {}", reference.key);
      return false;
    }
  }
  return true;
}

void UIProperty::SetPosForTouchControl() const {
  // A stick rests at the middle of its own rectangle, so one that moves needs only to let go of its knob.
  if (const auto stick = Self().Get<VirtualJoystick>(); stick && stick->IsActiveAndEnabled()) {
    stick->SetEnabled(false);
    stick->SetEnabled(true);
  }
}

void UIProperty::FollowTouchControl() const {
  if (isJoystickButton || setPosForTouchControl) SetPosForTouchControl();
}

void UIProperty::ResetUI() {
  reference.SetAnchored(Vec2(reference.defaultPos));
  // Scaling is uniform, so x stands for the whole default scale.
  reference.SetScale(reference.defaultScale.x);
  reference.SetAlpha(reference.defaultTransparentVal);
  if (reference.borderObject) reference.borderObject->Self().SetActive(false);
  FollowTouchControl();
}

void UIPropertySystem::Describe(Type<UIPropertySystem>& type) {
  using Self = UIPropertySystem;
  KORVAN_FIELD_LIST(type, uiPropertiesReference, isSaveProperty, touchControlPanel, optionsButton, touchPanel,
                    uiPropertyPanel, transparentSlider, scaleSlider, scaleValue, transparentValue,
                    selectionHint, uiList)
  type.Operation("StartUIPropertySystem", &Self::StartUIPropertySystem)
      .Operation("StopUIPropertySystem", &Self::StopUIPropertySystem)
      .Operation("SetCurrentUIScale", &Self::SetCurrentUIScale)
      .Operation("SetCurrentUIColorTransparentVal", &Self::SetCurrentUIColorTransparentVal)
      .Operation("ScaleSliderChanged", &Self::ScaleSliderChanged)
      .Operation("TransparentSliderChanged", &Self::TransparentSliderChanged)
      .Operation("SliderReleased", &Self::SliderReleased)
      .Operation("BackProperty", &Self::BackProperty)
      .Operation("Reset", &Self::Reset)
      .Operation("Save", &Self::Save)
      .Operation("Back", &Self::Back)
      .Operation("GetDB", &Self::GetDB)
      .Operation("SetDB", &Self::SetDB);
}

void UIPropertySystem::Wake() {
  // The first instance stays and a later one destroys its own object. OnDestroy compares the
  // pointers, so the duplicate's end doesn't clear the survivor's entry.
  if (instance && instance.Get() != this) {
    Destroy(Self());
    return;
  }
  instance = this;
  canvas = ScreenBox();
  // The defaults must be captured before the stored layout is applied below, or Reset would return
  // to the player's last layout.
  for (const Ref<UIProperty>& element : uiPropertiesReference)
    if (element) element->GetDefaultInfo();
  uiPropertiesDB = Database::GamePlayUIProperty.Get();
  uiPropertiesLastDB = Database::GamePlayUIProperty.Get();
  for (const auto& [key, db] : uiPropertiesDB)
    if (const Ref<UIProperty> element = ElementOf(key)) ApplyStored(*element, db);
  ShowSelection();
}

void UIPropertySystem::ShowSelection() {
  const bool chosen = HasSelection();
  // The scale slider already counts in percent, while the transparency slider runs on the alpha
  // itself and needs the factor of 100.
  ShowSlider(scaleSlider, scaleValue, chosen, scaleSlider ? scaleSlider->Value() : 0);
  ShowSlider(transparentSlider, transparentValue, chosen,
             transparentSlider ? transparentSlider->Value() * 100 : 0);
  if (selectionHint) {
    selectionHint->SetText(chosen ? Tr("Drag it to move it; size and fade it below.")
                                  : Tr("Tap a control to choose it."));
  }
}

void UIPropertySystem::OnDestroy() {
  if (instance.Get() == this) instance = {};
}

Box2 UIPropertySystem::ScreenBox() {
  // Measured again at each call, so a changed screen size counts from the next drop on.
  canvas = {Vec2(0), Vec2(float(Screen::Width()), float(Screen::Height()))};
  return canvas;
}

// The first match wins, so two elements with the same key would share one entry and just the first
// would get the stored layout.
Ref<UIProperty> UIPropertySystem::ElementOf(const std::string& key) const {
  for (const Ref<UIProperty>& element : uiPropertiesReference)
    if (element && element->reference.key == key) return element;
  return {};
}

void UIPropertySystem::ApplyStored(UIProperty& element, const UIPropertyDB& db) {
  UIPropertyReference& reference = element.reference;
  reference.SetAnchored({db.uiAnchoredPosition.x, db.uiAnchoredPosition.y});
  // Comes after the move, so that a joystick settles at its new place. It does nothing for an
  // element without an enabled one.
  element.SetPosForTouchControl();
  reference.SetAlpha(db.uiTransparentValue);
  reference.SetScale(db.uiScale.x);
}

void UIPropertySystem::StartUIPropertySystem() {
  Log::Info("The HUD's layout is being edited: {} elements", uiPropertiesReference.size());
  for (UIInfo& info : uiList) {
    if (!info.uiObject) continue;
    // StopUIPropertySystem restores this state. Starting again without a stop in between would
    // record the forced state in its place.
    info.state = info.uiObject->IsActive();
    info.uiObject->SetActive(true);
  }
  for (const Ref<UIProperty>& element : uiPropertiesReference)
    if (element && element->reference.uiPropertyButton) element->reference.uiPropertyButton->SetActive(true);
  if (uiPropertyPanel) uiPropertyPanel->SetActive(true);
  if (touchPanel) touchPanel->SetActive(false);
  if (touchControlPanel) touchControlPanel->SetEnabled(false);
  if (optionsButton) optionsButton->SetInteractable(false);
  ShowSelection();
}

void UIPropertySystem::StopUIPropertySystem() {
  for (const Ref<UIProperty>& element : uiPropertiesReference) {
    if (!element) continue;
    if (element->reference.uiPropertyButton) element->reference.uiPropertyButton->SetActive(false);
    if (element->reference.borderObject) element->reference.borderObject->Self().SetActive(false);
  }
  for (const UIInfo& info : uiList)
    if (info.uiObject) info.uiObject->SetActive(info.state);
  // Undo steps don't outlive the editing session, and neither does the selection. The borders were
  // hidden above, so the selection can simply be dropped.
  uiBackInfo.clear();
  currentProperty = {};
  if (uiPropertyPanel) uiPropertyPanel->SetActive(false);
  if (touchPanel) touchPanel->SetActive(true);
  if (touchControlPanel) touchControlPanel->SetEnabled(true);
  if (optionsButton) optionsButton->SetInteractable(true);
}

void UIPropertySystem::SetCurrentUI(const Ref<UIProperty>& element) {
  // The old border goes before the new one is shown, so choosing the same element again leaves its
  // border visible.
  if (HasSelection() && Current()->borderObject) Current()->borderObject->Self().SetActive(false);
  currentProperty = element;
  if (element && element->reference.borderObject) element->reference.borderObject->Self().SetActive(true);
  ShowSelection();
}

void UIPropertySystem::SetCurrentUIPosition(float x, float y, float z, const UIPropertyReference& reference) {
  // The position is written to the selected element; reference merely has to have a key. So the
  // element being dragged must be the selected one.
  if (!HasSelection() || reference.key.empty()) return;
  Current()->pos = {x, y, 0};
  uiPropertiesDB[Current()->key].uiAnchoredPosition = {x, y, 0};
  (void)z;
}

// Makes sure of a complete entry. Later edits set a single field through uiPropertiesDB[key], and
// on a missing key that would create an entry whose other fields never came from the control.
bool UIPropertySystem::UIHasDatabase(const std::string& key, const UIPropertyReference& reference) {
  if (!uiPropertiesDB.Contains(key)) AddNewUIInfoDB(key, reference);
  return true;
}

void UIPropertySystem::AddNewUIInfoDB(const std::string& key, const UIPropertyReference& reference) {
  uiPropertiesDB[key] = {ToDb(reference.pos), ToDb(reference.scale), reference.transparentVal};
}

void UIPropertySystem::SetSliderQuietly(const Ref<Slider>& slider, float value) {
  if (!slider) return;
  const bool was = isChangingSlider;
  // With the flag down, the two slider handlers return at once, so a value set by code is not
  // taken for the player's edit and adds no undo step.
  isChangingSlider = false;
  slider->SetValueSilently(value);
  isChangingSlider = was;
}

void UIPropertySystem::LoadCurrentUIScaleTransparent() {
  if (!currentProperty) return;
  // The slider shows percent of the default scale: a default of 1.5 and a scale of 1.2 give 80. A
  // default of zero is replaced by 1 to avoid the division.
  const float base = Current()->defaultScale.x != 0 ? Current()->defaultScale.x : 1;
  SetSliderQuietly(scaleSlider, Current()->scale.x * 100 / base);
  SetSliderQuietly(transparentSlider, Current()->Alpha());
  // From here on slider movements count as edits, now that both sliders show the selected
  // element's values.
  isChangingSlider = true;
  ShowSelection();
}

void UIPropertySystem::SaveProperty(const UIPropertyDB& db, UIBackPropertyType type,
                                    const UIPropertyReference& reference, bool isFirstData) {
  newBackInfo = {};
  if (!isSaveProperty) return;
  newBackInfo.key = currentProperty ? Current()->key : reference.key;
  // The whole entry is copied, but BackProperty restores just the part that uiType names.
  newBackInfo.pos = db.uiAnchoredPosition;
  newBackInfo.scale = db.uiScale;
  newBackInfo.transparentVal = db.uiTransparentValue;
  newBackInfo.uiType = type;
  newBackInfo.isFirstData = isFirstData;
  newBackInfo.uiProperty = reference;
  // At the limit the oldest step is dropped to make room for the new one.
  if (uiBackInfo.size() >= kUndoSteps) uiBackInfo.erase(uiBackInfo.begin());
  uiBackInfo.push_back(newBackInfo);
}

void UIPropertySystem::SliderBackSaveProperty(UIBackPropertyType type, float value) {
  if (!HasSelection()) return;
  UIPropertyDB& entry = uiPropertiesDB[Current()->key];
  // Puts the old value into the entry so that SaveProperty copies it. The caller must then store
  // the new one, as both slider handlers do.
  if (type == UIBackPropertyType::Scale) entry.uiScale = Uniform(value);
  if (type == UIBackPropertyType::Transparent) entry.uiTransparentValue = value;
  SaveProperty(entry, type, *Current(), true);
}

void UIPropertySystem::SetCurrentUIScale(float percent) {
  if (!HasSelection() || !isChangingSlider) return;
  // The flag is cleared by the first change, so the changes that follow while it is down add no
  // further undo steps. With a default of 1, a move from 100 to 150 and on to 160 leaves one step
  // that holds 1.
  if (transparentScaleBackFlag) {
    transparentScaleBackFlag = false;
    SliderBackSaveProperty(UIBackPropertyType::Scale, Current()->scale.x);
  }
  const float scale = percent / 100 * Current()->defaultScale.x;
  Current()->SetScale(scale);
  uiPropertiesDB[Current()->key].uiScale = Uniform(scale);
  ShowSelection();
}

void UIPropertySystem::SetCurrentUIColorTransparentVal(float alpha) {
  if (!HasSelection() || !isChangingSlider) return;
  Current()->SetAlpha(alpha);
  if (transparentScaleBackFlag) {
    transparentScaleBackFlag = false;
    // The live alpha has already changed, so the old value comes from transparentVal, which is
    // brought up to date at the end.
    SliderBackSaveProperty(UIBackPropertyType::Transparent, Current()->transparentVal);
  }
  uiPropertiesDB[Current()->key].uiTransparentValue = alpha;
  Current()->transparentVal = alpha;
  ShowSelection();
}

void UIPropertySystem::ScaleSliderChanged() {
  if (scaleSlider) SetCurrentUIScale(scaleSlider->Value());
}

void UIPropertySystem::TransparentSliderChanged() {
  if (transparentSlider) SetCurrentUIColorTransparentVal(transparentSlider->Value());
}

void UIPropertySystem::BackProperty() {
  if (uiBackInfo.empty()) {
    Log::Info("Geri alınacak bilgi yok! ");
    return;
  }
  const UIBackProperty entry = uiBackInfo.back();
  uiBackInfo.pop_back();
  const Ref<UIProperty> element = ElementOf(entry.key);
  UIPropertyDB& db = uiPropertiesDB[entry.key];
  if (element) {
    UIPropertyReference& reference = element->reference;
    switch (entry.uiType) {
      case UIBackPropertyType::Transparent:
        reference.SetAlpha(entry.transparentVal);
        // Kept in step by hand, since SetAlpha doesn't touch it and the next fade takes its undo
        // value from here. SetScale does the same for scale on its own.
        reference.transparentVal = entry.transparentVal;
        db.uiTransparentValue = entry.transparentVal;
        SetSliderQuietly(transparentSlider, entry.transparentVal);
        break;
      case UIBackPropertyType::Scale: {
        reference.SetScale(entry.scale.x);
        db.uiScale = entry.scale;
        const float base = reference.defaultScale.x != 0 ? reference.defaultScale.x : 1;
        SetSliderQuietly(scaleSlider, entry.scale.x * 100 / base);
        break;
      }
      case UIBackPropertyType::Position:
        Log::Info("Undo {}: ({}, {}) back to ({}, {})", entry.key, reference.Anchored().x,
                  reference.Anchored().y, entry.pos.x, entry.pos.y);
        reference.SetAnchored({entry.pos.x, entry.pos.y});
        db.uiAnchoredPosition = entry.pos;
        element->SetPosForTouchControl();
        break;
    }
  }
  // An undo also ends the selection, whichever element it concerned, so the player has to choose a
  // control again before using the sliders.
  if (currentProperty && Current()->borderObject) Current()->borderObject->Self().SetActive(false);
  currentProperty = {};
  ShowSelection();
}

void UIPropertySystem::Reset() {
  currentProperty = {};
  for (const Ref<UIProperty>& element : uiPropertiesReference) {
    // Selecting an element creates its entry, so one without an entry has not been edited and is
    // skipped.
    if (!element || !uiPropertiesDB.Contains(element->reference.key)) continue;
    const UIPropertyReference& reference = element->reference;
    uiPropertiesDB[reference.key] = {ToDb(reference.defaultPos), ToDb(reference.defaultScale),
                                     reference.defaultTransparentVal};
    element->ResetUI();
  }
  // The empty map is what gets stored, so the next Wake finds no layout to apply and the defaults
  // stand. The undo list goes too, which makes a reset final.
  uiPropertiesDB = {};
  SetDB();
  uiPropertiesLastDB = {};
  uiBackInfo.clear();
  ShowSelection();
}

void UIPropertySystem::Save() {
  // Stores before it reads back; the other way round, the edits would be overwritten by the old
  // layout.
  SetDB();
  GetDB();
  uiPropertiesLastDB = Database::GamePlayUIProperty.Get();
}

void UIPropertySystem::Back() {
  // Reading the stored layout discards the unsaved edits from the working copy. The loop below
  // then brings the live controls into line with it.
  GetDB();
  uiPropertiesLastDB = Database::GamePlayUIProperty.Get();
  StopUIPropertySystem();
  for (const Ref<UIProperty>& element : uiPropertiesReference) {
    if (!element) continue;
    const UIPropertyReference& reference = element->reference;
    if (const auto stored = uiPropertiesDB.Find(reference.key)) {
      ApplyStored(*element, *stored);
    } else {
      // An element that was edited but never saved has no stored entry, so it returns to its
      // defaults.
      ApplyStored(*element, {ToDb(reference.defaultPos), ToDb(reference.defaultScale),
                             reference.defaultTransparentVal});
    }
  }
}

void UIPropertySystem::GetDB() { uiPropertiesDB = Database::GamePlayUIProperty.Get(); }

void UIPropertySystem::SetDB() {
  Database::GamePlayUIProperty = uiPropertiesDB;
  Database::Save(true);
}

void UIPropertySliderDragListener::Describe(Type<UIPropertySliderDragListener>& described) {
  described.Field("type", &UIPropertySliderDragListener::type);
}

void UIPropertySliderDragListener::OnPointerDown(const PointerEvent&) { Log::Info("Slider'a basıldı."); }

void UIPropertySliderDragListener::OnPointerUp(const PointerEvent&) {
  Log::Info("Slider'ı bıraktı.");
  // Just the release is passed on. The values themselves arrive through ScaleSliderChanged and
  // TransparentSliderChanged.
  if (const auto system = UIPropertySystem::Instance()) system->SliderReleased();
}

}  // namespace Korvan
