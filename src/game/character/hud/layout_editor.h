#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/geometry.h"
#include "engine/ui/pointer.h"
#include "game/backend/data/saved/settings.h"

namespace Korvan {

class Graphic;
class Group;
class Rect;
class Slider;
class Text;
class Button;
class VirtualControls;

enum class UIBackPropertyType { Position = 0, Scale = 1, Transparent = 2 };
KORVAN_ENUM(UIBackPropertyType, Position, Scale, Transparent)

// One editable element of the HUD, as the editor sees it.
struct UIPropertyReference {
  std::string key;
  // Moved and scaled.
  Ref<Rect> uiParent;
  // The selection frame; also what must stay on the screen.
  Ref<Rect> borderObject;
  // Shown only while editing.
  Ref<Object> uiPropertyButton;
  // Its alpha is the element's; without it, every image's is.
  Ref<Group> uiCanvasGroup;
  std::vector<Ref<Graphic>> uiImageList;
  // The scene's layout, taken when the editor starts.
  Vec3 defaultPos{0}, defaultScale{1};
  float defaultTransparentVal = 1;
  // Current while the element is selected.
  Vec3 pos{0}, scale{1};
  float transparentVal = 1;
  KORVAN_FIELDS(key, uiParent, borderObject, uiPropertyButton, uiCanvasGroup, uiImageList, defaultPos,
                defaultScale, defaultTransparentVal, pos, scale, transparentVal)

  float Alpha() const;
  void SetAlpha(float alpha) const;
  void SetScale(float uniform);
  Vec2 Anchored() const;
  void SetAnchored(Vec2 at) const;
};

// One step that undo can take back.
struct UIBackProperty {
  std::string key;
  UIBackPropertyType uiType = UIBackPropertyType::Position;
  bool isFirstData = false;
  UIPropertyDB::Vector pos, scale;
  float transparentVal = 0;
  UIPropertyReference uiProperty;
};

// On each element that the player may move, scale and fade.
class UIProperty : public Component {
 public:
  static void Describe(Type<UIProperty>& type);

  void GetDefaultInfo();
  // On pointer press of the handle, so that a drag that starts at once already has its element.
  void SelectUI();
  void DragUI(const PointerEvent& event);
  void EndDrag();
  // True when the frame lies wholly on the screen as it is now.
  bool UIOutScreen() const;
  void SetPosForTouchControl() const;
  void ResetUI();

  UIPropertyReference reference;
  Vec3 tempPos{0};
  bool isChangingPos = false, isJoystickButton = false, setPosForTouchControl = false;

 private:
  void FollowTouchControl() const;
};

// The HUD's layout editor: one a HUD. Edits go to a working layout that Save stores.
class UIPropertySystem : public Component {
 public:
  // Empty when no editor has woken, or its object is gone.
  static Ref<UIPropertySystem> Instance() { return instance; }
  static void Describe(Type<UIPropertySystem>& type);
  static constexpr int kUndoSteps = 3;

  void Wake() override;
  void OnDestroy() override;

  void StartUIPropertySystem();
  void StopUIPropertySystem();
  void SetCurrentUI(const Ref<UIProperty>& element);
  void SetCurrentUIPosition(float x, float y, float z, const UIPropertyReference& reference);
  bool UIHasDatabase(const std::string& key, const UIPropertyReference& reference);
  void AddNewUIInfoDB(const std::string& key, const UIPropertyReference& reference);
  void LoadCurrentUIScaleTransparent();
  void SaveProperty(const UIPropertyDB& db, UIBackPropertyType type, const UIPropertyReference& reference,
                    bool isFirstData);
  void SliderBackSaveProperty(UIBackPropertyType type, float value);
  void SetCurrentUIScale(float percent);
  void SetCurrentUIColorTransparentVal(float alpha);
  void BackProperty();
  void Reset();
  void Save();
  void Back();
  void GetDB();
  void SetDB();
  // The rectangle drops are tested against: the screen as it is now, which may have changed since the start.
  Box2 ScreenBox();

  // Bound to the sliders' change events.
  void ScaleSliderChanged();
  void TransparentSliderChanged();
  void SliderReleased() { transparentScaleBackFlag = true; }

  struct UIInfo {
    Ref<Object> uiObject;
    bool state = false;
    KORVAN_FIELDS(uiObject, state)
  };

  std::vector<Ref<UIProperty>> uiPropertiesReference;
  OrderedMap<std::string, UIPropertyDB> uiPropertiesDB, uiPropertiesLastDB;
  // The selected element, if any.
  Ref<UIProperty> currentProperty;
  std::vector<UIBackProperty> uiBackInfo;
  bool isSaveProperty = true;
  Ref<VirtualControls> touchControlPanel;
  Ref<Button> optionsButton;
  Ref<Object> touchPanel, uiPropertyPanel;
  Ref<Slider> transparentSlider, scaleSlider;
  // What the panel says of the selection: each slider's value, and what to do next.
  Ref<Text> scaleValue, transparentValue, selectionHint;
  Box2 canvas;
  bool isChangingSlider = false, transparentScaleBackFlag = true;
  std::vector<UIInfo> uiList;
  UIBackProperty newBackInfo;

 private:
  // Claimed on waking, not on creation, so that a template never holds it.
  static inline Ref<UIPropertySystem> instance;

  Ref<UIProperty> ElementOf(const std::string& key) const;
  void ApplyStored(UIProperty& element, const UIPropertyDB& db);
  void SetSliderQuietly(const Ref<Slider>& slider, float value);
  // With nothing chosen the sliders are disabled, and the hint says how to choose.
  void ShowSelection();
  UIPropertyReference* Current() const { return currentProperty ? &currentProperty->reference : nullptr; }
  bool HasSelection() const { return currentProperty && !currentProperty->reference.key.empty(); }
};

// On each of the editor's sliders: one press-drag-release is one undo step.
class UIPropertySliderDragListener : public Component, public PointerHandler {
 public:
  static void Describe(Type<UIPropertySliderDragListener>& described);
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;

  UIBackPropertyType type = UIBackPropertyType::Scale;
};

}  // namespace Korvan
