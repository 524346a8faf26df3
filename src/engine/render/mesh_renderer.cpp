/*
 * Ties a mesh to the objects that move it. Each section of the mesh is bound to the object named
 * by its joint, and SectionMatrix looks the binding up, renewing it when another mesh has been
 * assigned.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/batches.h"

namespace Korvan {

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
  using Self = MeshRenderer;
  KORVAN_FIELD_LIST(type, mesh, material, tint, paint, castShadows, skeleton);
}

void MeshRenderer::OnEnable() {
  Listed::OnEnable();
  Batches::Remember(*this);
}

void MeshRenderer::OnDisable() {
  // Undoes OnEnable in reverse, so the batches let go while the renderer is still listed.
  Batches::Release(*this);
  Listed::OnDisable();
}

const Mat4& MeshRenderer::SectionMatrix(std::size_t section) {
  if (boundMesh != mesh) BindJoints();
  // A section without a joint, or whose joint wasn't found, moves with the renderer's own object.
  return joints[section] ? joints[section]->WorldMatrix() : Self().WorldMatrix();
}

Bounds MeshRenderer::WorldBounds() {
  Bounds bounds;
  if (!mesh) return bounds;
  for (std::size_t index = 0; const MeshData::Section& section : mesh->Data().sections) {
    bounds.Add(section.bounds.Transformed(SectionMatrix(index++)));
  }
  return bounds;
}

void MeshRenderer::BindJoints() {
  boundMesh = mesh;
  joints.clear();
  for (const MeshData::Section& section : mesh->Data().sections) {
    // Added even for a section without a joint, so that both lists share their indices.
    Ref<Object>& joint = joints.emplace_back();
    if (section.joint.empty()) continue;
    joint = skeleton ? skeleton->Resolve(section.joint) : Self().Resolve(section.joint);
    if (!joint) Log::Error("{}: there is no joint named {}", Path(), section.joint);
  }
}

void Outline::Describe(Type<Outline>& type) {
  using Self = Outline;
  KORVAN_FIELD_LIST(type, color, width, mode);
}

}  // namespace Korvan
