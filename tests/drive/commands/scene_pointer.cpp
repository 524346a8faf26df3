#include "drive/session.h"
#include "drive/targets.h"
#include "engine/input/inject.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer.h"

namespace Korvan::Drive {
namespace {

// Whatever stands in front of the object gets the click, as it would from a player.
const Command kClick("click", "PATH", [](Session& game, Arguments& arguments) {
  const Ref<Object> target = RequireObject(arguments.Rest());
  const Ref<Collider> collider = target->Get<Collider>();
  const Ref<Camera> camera = Camera::Main();
  if (!camera) Refuse("there is no camera");
  const Vec3 point = camera->WorldToScreen(collider ? collider->WorldCenter() : target->Position());
  if (point.z <= 0) Refuse("it is behind the camera");
  Input::Inject(Input::MouseMove{Ui::FlipY(Vec2(point))});
  game.Deliver(Input::KeyChange{Key::MouseLeft, true});
  game.Deliver(Input::KeyChange{Key::MouseLeft, false});
});

}  // namespace
}  // namespace Korvan::Drive
