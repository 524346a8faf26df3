#pragma once

#include <vector>

#include "engine/input/input.h"
#include "engine/ui/button.h"

namespace Korvan::Ui {

// The nearest object, from this one up, that has pointer handlers.
Ref<Object> ReceiverOf(Ref<Object> object);

// Turns the frame's pointers into the events of pointer.h.
class Dispatcher {
 public:
  static Dispatcher& Get();

  void Update();
  bool IsOverUi() const;

 private:
  // What one pointer is doing.
  struct Track {
    PointerEvent event;
    std::uint64_t testedVersion = 0;
    Ref<Object> hit, receiver;

    Ref<Object> hovered;
    Ref<Control> lit;

    Ref<Object> pressed;
    Ref<Control> pushed;
    std::vector<Ref<PointerHandler>> holders;
    std::vector<Ref<DragHandler>> draggers;
    bool beganOnUi = false;
  };

  Track& TrackOf(const Input::Pointer& pointer);
  static void Aim(Track& track, Vec2 position);
  static void Hover(Track& track, const Ref<Object>& over);
  static void Press(Track& track);
  static void BeginDrag(Track& track);
  static void Drag(Track& track);
  static void LetGo(Track& track);
  static void Release(Track& track, bool mayClick);
  static void Scroll(const Track& track, Vec2 notches);

  std::vector<Track> tracks;
};

}  // namespace Korvan::Ui
