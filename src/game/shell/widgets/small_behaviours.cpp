/*
 * Gives single objects small behaviours through the engine's callbacks. Text and visibility are
 * settled once, at creation or start, while turning and facing are redone each frame. The
 * components share no state; ShowOneTime keeps its mark in Preferences, under its own key.
 */
#include "game/shell/widgets/small_behaviours.h"

#include "engine/core/strings.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/device/device.h"
#include "services/device/preferences.h"

namespace Korvan {

void ChangeUIElementColor::Describe(Type<ChangeUIElementColor>& type) {
  using Self = ChangeUIElementColor;
  type.Field("selectedColor", &Self::selectedColor)
      .Field("notSelectedColor", &Self::notSelectedColor)
      .Field("stringTextPair", &Self::stringTextPair)
      .Field("stringImagePair", &Self::stringImagePair)
      .Operation("OnGameObjectEnable", &Self::OnGameObjectEnable);
}

void ChangeUIElementColor::OnGameObjectEnable(const std::string& panelName) {
  const auto recolor = [&](const auto& graphics) {
    // Every entry is coloured anew, so the panel selected before needs no remembering. A name
    // found in neither table dims them all.
    for (const auto& [name, graphic] : graphics) {
      graphic->SetColor(name == panelName ? selectedColor : notSelectedColor);
    }
  };
  recolor(stringTextPair);
  recolor(stringImagePair);
}

void ShowOneTime::Describe(Type<ShowOneTime>& type) { type.Field("UniqueId", &ShowOneTime::uniqueId); }

void ShowOneTime::Start() {
  // Hints with the same uniqueId share one mark, so the first to start hides the others from then
  // on.
  const std::string key = "1Time_Class_" + uniqueId;
  if (Preferences::GetInt(key) == 0) {
    Preferences::SetInt(key, 1);
  } else {
    Self().SetActive(false);
  }
}

void ShowVersion::Describe(Type<ShowVersion>& type) { type.Field("Format", &ShowVersion::format); }

void ShowVersion::OnCreate() { Get<Text>()->SetText(ReplaceAll(format, "{0}", Device::AppVersion())); }

void RotateSelf::Describe(Type<RotateSelf>& type) {
  type.Field("rotateSpeed", &RotateSelf::rotateSpeed)
      .Operation("OpenCloseRotation", &RotateSelf::OpenCloseRotation);
}

void RotateSelf::Update() {
  // The turn is multiplied on the right, which makes it about the object's own axis. Normalizing
  // keeps rounding errors from building up over the frames.
  Self().SetLocalRotation(glm::normalize(Self().LocalRotation() * Euler({0, 0, rotateSpeed})));
}

void LookAt::Describe(Type<LookAt>& type) {
  type.Field("offset", &LookAt::offset)
      .Field("LockX", &LookAt::lockX)
      .Field("LockY", &LookAt::lockY)
      .Field("LockZ", &LookAt::lockZ);
}

void LookAt::Wake() {
  if (const auto camera = Camera::Main()) target = camera->Self();
}

void LookAt::Update() {
  // The camera may come after this object in its scene.
  if (!target) Wake();
  if (!target) return;
  const Quat facing = LookRotation(target->Position() - Self().Position());
  const Vec3 axis = Vec3(lockX ? 0 : facing.x, lockY ? 0 : facing.y, lockZ ? 0 : facing.z) + offset;
  // Zeroing or shifting parts changes the quaternion's length, so it is normalized again. With all
  // four parts at 0.5, X and Z locked and no offset, w and y are left at 0.5 and become about
  // 0.707, a quarter turn about Y.
  Self().SetRotation(glm::normalize(Quat(facing.w, axis)));
}

}  // namespace Korvan
