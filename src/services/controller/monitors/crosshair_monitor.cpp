/*
 * Redraws the crosshair once a frame, in LateUpdate. A ray along the character's aim decides the
 * colour of the ticks, and the active gun's spread, eased over time, decides how far apart they
 * stand. The hit marker works apart from this: a weapon's event lights it, and LateUpdate fades
 * it.
 */
#include "services/controller/monitors/crosshair_monitor.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "services/controller/camera/camera_controller.h"
#include "services/controller/easing.h"
#include "services/controller/items/inventory.h"
#include "services/controller/items/shootable_weapon.h"

namespace Korvan {
namespace {

constexpr float kSmallestGap = 5;
constexpr float kMarkerSeconds = 0.22f;

}  // namespace

void CrosshairMonitor::Describe(Type<CrosshairMonitor>& type) {
  type.Base<CharacterMonitor>()
      .Field("defaultColor", &CrosshairMonitor::defaultColor)
      .Field("targetColor", &CrosshairMonitor::targetColor)
      .Field("ticks", &CrosshairMonitor::ticks)
      .Field("group", &CrosshairMonitor::group)
      .Field("hitMarker", &CrosshairMonitor::hitMarker);
}

void CrosshairMonitor::Wake() {
  marks = ticks->Self().GetAllInChildren<Graphic>();
  ShootableWeapon::OnHitSound.Add(this, [this] { hitMarker->SetAlpha(1); });
}

// LateUpdate calls this only once it has a character and a camera controller, and the lines below
// rely on both. Anything but a gun in hand gives 0.
float CrosshairMonitor::SpreadRadius() const {
  const Ref<Item> item = Character()->Get<Inventory>()->ActiveItem();
  const auto gun = item ? item->Usable().As<ShootableWeapon>() : nullptr;
  const Ref<Camera> camera = CameraController::Current()->Get<Camera>();
  if (!gun || !camera) return 0;
  const float halfHeight = camera->PixelSize().y / Canvas::ScaleFactor() / 2;
  // The edge of the view lies half the field of view from its middle, so the ratio of the tangents
  // turns degrees into units. With a half height of 540, a field of view of 60 and a spread of 2:
  // 540 * 0.0349 / 0.577, about 33.
  return halfHeight * std::tan(glm::radians(gun->Spread())) / std::tan(glm::radians(camera->fieldOfView / 2));
}

void CrosshairMonitor::LateUpdate() {
  const Ref<CameraController> camera = CameraController::Current();
  const auto character = Character() && camera ? Character()->Get<Locomotion>() : nullptr;
  const bool shown = character && !character->AnyActive(&Ability::putsWeaponAway);
  group->SetAlpha(shown ? 1 : 0);
  // Comes before the return, so a marker goes on fading while the crosshair is hidden.
  hitMarker->SetAlpha(hitMarker->Alpha() - Time::Delta() / kMarkerSeconds);
  if (!shown) return;

  const Vec3 forward = character->LookRotation() * kForward;
  const auto hit = TraceShot(character->AimOrigin(), forward, camera->View().lookDistance, Character());
  const Ref<Health> health = hit ? HealthOf(*hit->collider) : nullptr;
  onTarget = health && health->CanTakeDamage();
  for (const Ref<Graphic>& mark : marks) mark->SetColor(onTarget ? targetColor : defaultColor);

  // A gap of 12.4 makes the square 2 * (5 + 12) = 34 units wide, with its edges 17 from the
  // middle.
  gap = Approach(gap, SpreadRadius(), 25, Time::Delta());
  // Whole units, so that the canvas comes to rest.
  ticks->SetSizeDelta(Vec2(2 * (kSmallestGap + std::round(gap))));
}

}  // namespace Korvan
