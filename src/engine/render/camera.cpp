/*
 * Converts between world, viewport and screen points, and builds the matrices for drawing. Both
 * work from the object's position and rotation and from the half extent visible at a distance, so
 * that picking agrees with the picture.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "engine/render/graphics.h"

namespace Korvan {
namespace {

// Half the width and height of what the camera shows at a distance.
Vec2 HalfExtent(const Camera& camera, float distance) {
  // At 60 degrees and a distance of 10 this is 10 * tan(30), about 5.77; an orthographic camera
  // ignores the distance.
  const float height = camera.orthographic ? camera.orthographicSize
                                           : distance * std::tan(glm::radians(camera.fieldOfView / 2));
  return {height * camera.Aspect(), height};
}

Vec3 ViewportToWorld(const Camera& camera, Vec2 point, float distance) {
  return camera.Self().Position() +
         camera.Self().Rotation() * Vec3((2.f * point - 1.f) * HalfExtent(camera, distance), distance);
}

}  // namespace

void Camera::Describe(Type<Camera>& type) {
  using Self = Camera;
  KORVAN_FIELD_LIST(type, fieldOfView, orthographic, orthographicSize, nearClip, farClip, cullingMask, layers,
                    hiddenLayers);
  KORVAN_FIELD_LIST(type, depth, clear, background, shadows, fog, target, filter);
}

void Camera::AfterLoad() {
  if (!layers.empty()) cullingMask = 0;
  // Layers 1 and 3 give binary 1010. Hidden layers are cleared afterwards, so they win over listed
  // ones. Emptying both lists keeps a second call from undoing later changes to the mask.
  for (const int layer : std::exchange(layers, {})) cullingMask |= 1 << (layer & 31);
  for (const int layer : std::exchange(hiddenLayers, {})) cullingMask &= ~(1 << (layer & 31));
}

Ref<Camera> Camera::Main() {
  Camera* first = nullptr;
  for (Camera* camera : All()) {
    if (camera->Self().tag == "MainCamera") return camera;
    // The strict comparison keeps the earlier camera when depths are equal. Without a candidate
    // the result is null.
    if (!camera->target && (!first || camera->depth < first->depth)) first = camera;
  }
  return first;
}

Vec2 Camera::PixelSize() const { return target ? target->size : Screen::Size(); }

float Camera::Aspect() const { return PixelSize().x / PixelSize().y; }

Mat4 Camera::View() const { return glm::inverse(Compose(Self().Position(), Self().Rotation(), Vec3(1))); }

Mat4 Camera::Projection() const {
  const Vec2 half = HalfExtent(*this, nearClip);
  return orthographic ? glm::ortho(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                      : glm::perspective(glm::radians(fieldOfView), Aspect(), nearClip, farClip);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
  const Vec3 seen = glm::conjugate(Self().Rotation()) * (point - Self().Position());
  // A point level with the camera would divide by zero in perspective, so a tiny distance stands
  // in; the returned z stays 0.
  return {Vec2(seen) / HalfExtent(*this, seen.z == 0 ? 1e-6f : seen.z) / 2.f + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Vec3(PixelSize(), 1); }

Vec3 Camera::ScreenToWorld(Vec3 point) const {
  return ViewportToWorld(*this, Vec2(point) / PixelSize(), point.z);
}

Camera::Ray Camera::ViewportRay(Vec2 point) const {
  const Vec3 origin = ViewportToWorld(*this, point, nearClip);
  // Using two points on the line of sight serves both projections: orthographic rays come out
  // parallel.
  return {origin, Normalized(ViewportToWorld(*this, point, farClip) - origin)};
}

}  // namespace Korvan
