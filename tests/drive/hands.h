#pragma once

#include <optional>

#include "engine/input/inject.h"
#include "services/controller/movement/locomotion.h"

// A player's hands on the mouse and the keys.
namespace Korvan::Drive {

// The character that the camera follows.
Ref<Locomotion> Player();
Vec3 MiddleOf(const Ref<Object>& target);
// Moves the mouse by what should bring the look to that direction, and gives how many degrees it is off.
float TurnTowards(Vec3 direction);

// Held for as long as it lives, also when the command is refused.
class HeldKey {
 public:
  explicit HeldKey(Key key) : key(key) { Input::Inject(Input::KeyChange{key, true}); }
  ~HeldKey() { Input::Inject(Input::KeyChange{key, false}); }

 private:
  Key key;
};

// Presses the key or lets it go, if that is a change.
inline void Hold(std::optional<HeldKey>& finger, Key key, bool down) {
  if (!down) return finger.reset();
  if (!finger) finger.emplace(key);
}

// One frame of shooting: turns to the target, and pulls the trigger when no more than so many degrees off. It
// lets go every other frame, for the guns that fire once a pull.
void ShootAt(const Ref<Object>& target, std::optional<HeldKey>& trigger, float degrees = 2);

}  // namespace Korvan::Drive
