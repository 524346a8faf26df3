#include "engine/render/model_sprite.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/mesh_buffer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shader.h"
#include "engine/render/view.h"

namespace Korvan {
namespace {

constexpr float kLeastDensity = 0.125f, kMostDensity = 2;
constexpr int kSamples = 4;
constexpr int kRimCopies = 8;
constexpr Vec4 kAllFog{0, 0, 0, 100};

void Pose(Object& object) {
  object.Send("PoseForPicture");
  for (const Ref<Object>& child : object.Children()) Pose(*child);
}

void AddTree(MeshBuffer& buffer, const Object& object) {
  for (const Ref<MeshRenderer>& renderer : object.GetAll<MeshRenderer>()) {
    if (renderer->Enabled() && renderer->mesh) buffer.Add(*renderer);
  }
  for (const Ref<Object>& child : object.Children()) {
    if (child->ActiveSelf()) AddTree(buffer, *child);
  }
}

void AddMesh(MeshBuffer& buffer, const Shared<Mesh>& mesh) {
  const Ref<Object> stand = Object::Create("Stand");
  stand->Add<MeshRenderer>()->mesh = mesh;
  AddTree(buffer, *stand);
  DestroyNow(stand);
}

// The model posed for its picture, and the mesh.
MeshBuffer MeshesOf(const ModelSprite& sprite) {
  MeshBuffer buffer;
  if (sprite.model) {
    Pose(*sprite.model->Root());
    AddTree(buffer, *sprite.model->Root());
  }
  if (sprite.mesh) AddMesh(buffer, sprite.mesh);
  return buffer;
}

// The box around the model in the camera's space.
Bounds SeenBy(const Mat4& view, const MeshBuffer& buffer) {
  Bounds seen;
  for (const WorldVertex& vertex : buffer.Vertices()) seen.Add(Vec3(view * Vec4(vertex.position, 1)));
  return seen;
}

// Fits the box that the camera sees, with a margin, unless `focus` or `span` says otherwise.
Mat4 Framing(const ModelSprite& sprite, const Bounds& seen, const Mat4& view) {
  const float aspect = sprite.size.x / sprite.size.y;
  const Vec2 middle = sprite.focus ? Vec2(view * Vec4(*sprite.focus, 1)) : Vec2(seen.Center());
  const float fitted = std::max(seen.Size().y, seen.Size().x / aspect) / (1 - 2 * sprite.margin);
  const Vec2 half = Vec2(aspect, 1) * (sprite.span.value_or(fitted) / 2);
  const Vec2 low = middle - half, high = middle + half;
  return kUpsideDown * glm::ortho(low.x, high.x, low.y, high.y, seen.min.z - 1, seen.max.z + 1) * view;
}

// The rim is a ring of silhouettes, flattened against the far plane so that the model covers them.
Lighting RimCopy(const ModelSprite& sprite, Lighting lighting, int copy) {
  const float angle = glm::radians(360.f / kRimCopies) * static_cast<float>(copy);
  Mat4 aside(1);
  aside[2].z = 0;
  aside[3] = {Vec2(std::cos(angle), std::sin(angle)) * (2 * sprite.outline) / sprite.size, 0.99f, 1};
  lighting.viewProjection = aside * lighting.viewProjection;
  lighting.fogPlane = kAllFog;
  lighting.fogColor = sprite.outlineColor;
  return lighting;
}

}  // namespace

void ModelSprite::Describe(Type<ModelSprite>& type) {
  using Self = ModelSprite;
  KORVAN_FIELD_LIST(type, model, mesh, size, yaw, pitch, roll, focus, span, margin, brightness, silhouette,
                    outline, outlineColor);
}

void ModelSprite::Bind(int unit) {
  if (!image) Draw();
  image.Bind(unit);
}

// In half octaves, so that a window that is being resized doesn't draw it again in every frame.
void ModelSprite::ExpectPixels(Vec2 pixels) {
  const float needed =
      std::clamp(std::max(pixels.x / size.x, pixels.y / size.y), kLeastDensity, kMostDensity);
  if (density >= needed) return;
  density = std::exp2(std::ceil(std::log2(needed) * 2) / 2);
  image = {};
}

void ModelSprite::Draw() {
  const MeshBuffer buffer = MeshesOf(*this);
  const Quat eye = Euler({pitch, 180 + yaw, roll});
  const Mat4 view = glm::mat4_cast(glm::conjugate(eye));

  // A key light over the camera's left shoulder. A silhouette is all fog.
  Sky studio;
  studio.sunIntensity *= brightness;
  const Lighting lighting{.viewProjection = Framing(*this, SeenBy(view, buffer), view),
                          .sky = studio,
                          .towardsSun = eye * Normalized({-0.5f, 0.65f, -0.7f}),
                          .ambientIntensity = 1.15f * brightness,
                          .fogPlane = silhouette ? kAllFog : Vec4(0),
                          .fogColor = silhouette.value_or(Color{})};

  const Gl::Interruption interruption;
  Gl::Geometry geometry;
  buffer.UploadTo(geometry);
  Gl::Target target;
  target.Prepare(size * density.value_or(kMostDensity), kSamples);
  target.Bind();
  Gl::Clear(Color{0, 0, 0, 0});
  for (int copy = 0; outline > 0 && copy < kRimCopies; ++copy) {
    UseMeshShader(RimCopy(*this, lighting, copy), {});
    geometry.Draw();
  }
  UseMeshShader(lighting, {});
  geometry.Draw();
  image = std::move(target.Resolve());
  image.MakeMipmaps();
}

}  // namespace Korvan
