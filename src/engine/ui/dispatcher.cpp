/*
 * Follows each pointer from frame to frame in a Track and turns its movement into hover, press,
 * drag, click and wheel notices. For each pointer, Aim lays out the UI and finds the object below
 * it, and the later steps work from that result, so it has to come first. Press remembers who was
 * told, so that the same handlers hear of the release even if the pointer has moved on. Track
 * state is changed before the handlers it concerns are called, because they may run any code.
 */
#include "engine/ui/dispatcher.h"

#include <algorithm>

#include "engine/core/fault.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/tree.h"

namespace Korvan::Ui {
namespace {

// How far, in units, a press on a child may wander before a parent takes it for a drag.
constexpr float kDragThreshold = 10;

template <class Handler = PointerHandler>
std::vector<Ref<Handler>> HandlersOf(const Ref<Object>& object) {
  std::vector<Ref<Handler>> handlers;
  if (!object) return handlers;
  for (const auto& component : object->Components()) {
    auto* handler = dynamic_cast<Handler*>(component.get());
    if (handler && component->IsActiveAndEnabled() && handler->HandlesPointer()) {
      handlers.emplace_back(handler, *component);
    }
  }
  return handlers;
}

template <class Handler>
void Tell(const std::vector<Ref<Handler>>& handlers, void (Handler::*notice)(const PointerEvent&),
          const PointerEvent& event) {
  for (const Ref<Handler>& handler : handlers) {
    // Tested one by one, because an earlier handler may have destroyed a later one.
    if (handler) Faults::Guard(handler, [&] { ((*handler).*notice)(event); });
  }
}

// Moves one of a pointer's counts from the control that had it to the object's.
void Recount(Ref<Control>& counted, const Ref<Object>& object, void (Control::*count)(int)) {
  if (counted) ((*counted).*count)(-1);
  counted = object ? object->Get<Control>() : nullptr;
  if (counted) ((*counted).*count)(1);
}

}  // namespace

Ref<Object> ReceiverOf(Ref<Object> object) {
  while (object && HandlersOf(object).empty()) object = object->Parent();
  return object;
}

Dispatcher& Dispatcher::Get() {
  static Dispatcher dispatcher;
  return dispatcher;
}

void Dispatcher::Update() {
  // A pointer that is gone without a release, such as a captured mouse, clicks nothing.
  std::erase_if(tracks, [](Track& track) {
    if (std::ranges::count(Input::Pointers(), track.event.id, &Input::Pointer::id) > 0) return false;
    Release(track, false);
    Hover(track, nullptr);
    return true;
  });

  // Handlers may capture the cursor, which changes the list.
  for (std::size_t index = 0; index < Input::Pointers().size(); ++index) {
    // A copy, since a handler may change the list while this pointer is still being dealt with.
    const Input::Pointer pointer = Input::Pointers()[index];
    Track& track = TrackOf(pointer);
    Aim(track, FlipY(pointer.position));
    Hover(track, track.receiver);
    if (pointer.pressed) {
      Press(track);
    } else if (track.event.delta != Vec2(0)) {
      Drag(track);
    }
    // A press and its release may arrive in the same frame; both are then handled here, and the
    // click still happens. For an idle mouse this runs every frame and finds nothing to let go of.
    if (!pointer.held) Release(track, pointer.released);
    // A lifted finger has not left what it was on.
    if (!pointer.held && !pointer.IsMouse()) track.hovered = nullptr;
    if (pointer.IsMouse() && Input::Wheel() != Vec2(0)) Scroll(track, Input::Wheel());
  }

  // After the pointers, so that a press elsewhere in this frame has already taken the focus away.
  if (const Ref<InputField> field = InputField::Focused())
    Faults::Guard(field, [&] { field->ReadKeyboard(); });
}

bool Dispatcher::IsOverUi() const {
  // A press that began on the UI counts until it ends, even if the pointer is dragged off it.
  return std::ranges::any_of(tracks, [](const Track& track) { return track.hit || track.beganOnUi; });
}

Dispatcher::Track& Dispatcher::TrackOf(const Input::Pointer& pointer) {
  const auto found = std::ranges::find(tracks, pointer.id, [](const Track& track) { return track.event.id; });
  if (found != tracks.end()) return *found;
  // Starts at the pointer's own position, so the first delta is zero and not a jump from the
  // origin.
  return tracks.emplace_back(Track{{pointer.id, pointer.IsMouse(), FlipY(pointer.position)}});
}

void Dispatcher::Aim(Track& track, Vec2 position) {
  track.event.delta = position - std::exchange(track.event.position, position);
  LayOut();
  // A pointer that rests over an unchanged UI keeps its last hit and receiver. The layout above
  // has to run before this, as it may raise the version.
  if (std::exchange(track.testedVersion, Tree::version) == Tree::version && track.event.delta == Vec2(0))
    return;
  const Depth depth = HitDepth(position);
  track.hit = depth ? depth.GetNode().object : nullptr;

  // The nodes know who has handlers, so a still pointer over an animated screen allocates nothing.
  Depth up = depth;
  while (up && !up.GetNode().handlesPointer) up.node = up.GetNode().parent;
  track.receiver = up ? up.GetNode().object : nullptr;
}

void Dispatcher::Hover(Track& track, const Ref<Object>& over) {
  if (track.hovered == over) return;
  const Ref<Object> left = std::exchange(track.hovered, over);
  // Only a mouse lights a control up; a finger still causes the enter and exit notices.
  if (track.event.isMouse) Recount(track.lit, over, &Control::CountHover);
  Tell(HandlersOf(left), &PointerHandler::OnPointerExit, track.event);
  Tell(HandlersOf(over), &PointerHandler::OnPointerEnter, track.event);
}

void Dispatcher::Press(Track& track) {
  track.event.pressPosition = track.event.position;
  track.event.delta = {};
  // Taken from the hit, not the receiver: a panel without handlers still counts as UI.
  track.beganOnUi = static_cast<bool>(track.hit);
  track.pressed = track.receiver;
  if (const Ref<InputField> field = InputField::Focused(); field && track.pressed != Ref(field->Self())) {
    field->Unfocus();
  }
  Recount(track.pushed, track.pressed, &Control::CountPress);
  track.holders = HandlersOf(track.pressed);
  Tell(track.holders, &PointerHandler::OnPointerDown, track.event);
}

void Dispatcher::BeginDrag(Track& track) {
  const float distance =
      glm::distance(track.event.position, track.event.pressPosition) / Canvas::ScaleFactor();
  for (Ref<Object> object = track.pressed; object; object = object->Parent()) {
    const bool takesOver = object != track.pressed;
    // The pressed object may drag at once, but those above it have to wait for 10 units, which are
    // 15 pixels at a scale of 1.5. Until someone takes the drag, each further movement asks again.
    if (takesOver && distance < kDragThreshold) return;
    track.draggers = HandlersOf<DragHandler>(object);
    std::erase_if(track.draggers, [&](const auto& handler) { return !handler->TakesDrag(track.event); });
    if (track.draggers.empty()) continue;

    if (takesOver) {
      // The parent gets the whole way since the press, so what it moves catches up with the
      // pointer.
      track.event.delta = track.event.position - track.event.pressPosition;
      // Clears the pressed object, so a drag taken over by a parent ends without a click. An
      // object that drags itself keeps its press and can still be clicked.
      LetGo(track);
    }
    return Tell(track.draggers, &DragHandler::OnDragBegin, track.event);
  }
}

void Dispatcher::Drag(Track& track) {
  if (track.draggers.empty()) BeginDrag(track);
  Tell(track.draggers, &DragHandler::OnDrag, track.event);
}

void Dispatcher::LetGo(Track& track) {
  track.pressed = nullptr;
  Recount(track.pushed, nullptr, &Control::CountPress);
  // The list is emptied before anyone is told, so each holder hears of the release once.
  Tell(std::exchange(track.holders, {}), &PointerHandler::OnPointerUp, track.event);
}

void Dispatcher::Release(Track& track, bool mayClick) {
  // Decided before LetGo clears the pressed object. A click needs the pointer to be over the same
  // receiver as at the press. The handlers then hear of the release, the click and the end of the
  // drag, in that order.
  const Ref<Object> clicked = mayClick && track.pressed == track.receiver ? track.pressed : nullptr;
  track.beganOnUi = false;
  LetGo(track);
  Tell(HandlersOf(clicked), &PointerHandler::OnClick, track.event);
  Tell(std::exchange(track.draggers, {}), &DragHandler::OnDragEnd, track.event);
}

void Dispatcher::Scroll(const Track& track, Vec2 notches) {
  for (Ref<Object> object = track.receiver; object; object = object->Parent()) {
    for (const Ref<PointerHandler>& handler : HandlersOf(object)) {
      // The innermost handler is asked first, and the wheel goes on upwards until one returns
      // true.
      if (handler->OnWheel(notches)) return;
    }
  }
}

}  // namespace Korvan::Ui
