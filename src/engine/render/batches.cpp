#include "engine/render/batches.h"

#include <algorithm>
#include <map>

#include "engine/render/graphics.h"

namespace Korvan {
namespace {

constexpr float kChunkMetres = 20;
constexpr double kSettleSeconds = 0.5;
constexpr std::size_t kWorthMerging = 32;
// In square metres: less than a texel or two of the shadow map.
constexpr float kSmallestCaster = 0.01f;
// However far a figure is, it keeps the triangles of this size, which make its outline.
constexpr float kSmallestLimb = 0.004f;
// Figures are watched far more closely than scenery, and are made of small triangles throughout.
constexpr float kFigureShare = 0.1f;
// About a dozen figures.
constexpr std::size_t kJointedCasterTriangles = 7000;

// Of the world in one view, with its moving shadows. The rest of a frame's 60,000 is for the still shadows,
// the sky and the overlay.
constexpr float kMostTriangles = 50000;
// How far the size of a speck may grow to keep to that, in area.
constexpr float kMostCoarseness = 8;

// Never destroyed: renderers leave their chunks as late as the end of the process.
std::map<Chunk::Key, Chunk>& Chunks() {
  static auto& chunks = *new std::map<Chunk::Key, Chunk>;
  return chunks;
}

bool IsOpaque(Surface surface) { return surface.blend == Material::Blend::Opaque; }

// Sections are sorted by joint, so a jointed mesh ends in one.
bool IsJointed(const Mesh& mesh) {
  const auto& sections = mesh.Data().sections;
  return !sections.empty() && !sections.back().joint.empty();
}

}  // namespace

void Batches::Remember(MeshRenderer& renderer) {
  const Material* material = renderer.material.get();
  renderer.look = {.mesh = renderer.mesh,
                   .texture = material ? material->texture : nullptr,
                   .tint = material ? renderer.tint * material->color : renderer.tint,
                   .paint = renderer.paint,
                   .placement = renderer.Self().PlacementVersion(),
                   .layer = renderer.Self().layer,
                   .blend = Surface::Of(material).blend,
                   .castShadows = renderer.castShadows,
                   .lit = !material || material->lit};
  renderer.changedAt = Time::RealNow();
}

bool Batches::Changed(const MeshRenderer& renderer) {
  const MeshRenderer::Look& look = renderer.look;
  const Material* material = renderer.material.get();
  return look.placement != renderer.Self().PlacementVersion() || look.mesh != renderer.mesh ||
         look.tint != (material ? renderer.tint * material->color : renderer.tint) ||
         look.paint != renderer.paint || look.layer != renderer.Self().layer ||
         look.castShadows != renderer.castShadows || look.lit != (!material || material->lit) ||
         Surface{look.blend, look.texture.get()} != Surface::Of(material);
}

// A scene that has just come is taken at its word: what has not moved in its first frame will stand still.
bool Batches::Settled(const MeshRenderer& renderer, bool newScene) {
  const bool rested =
      Time::RealNow() - renderer.changedAt >= kSettleSeconds || (newScene && !renderer.hasChanged);
  return !renderer.restless && rested && !IsJointed(*renderer.mesh) &&
         renderer.look.blend == Material::Blend::Opaque;
}

void Batches::Merge(MeshRenderer& renderer) {
  const glm::ivec3 cell(glm::floor(renderer.WorldBounds().Center() / kChunkMetres));
  const Chunk::Key key{cell.x, cell.z, renderer.Self().layer, renderer.castShadows,
                       Surface::Of(renderer.material.get())};
  Chunk& chunk = Chunks()[key];
  chunk.key = key;
  chunk.members.push_back(&renderer);
  chunk.stale = true;
  renderer.chunk = &chunk;
}

void Batches::Release(MeshRenderer& renderer) {
  Chunk* chunk = std::exchange(renderer.chunk, nullptr);
  if (!chunk) return;
  std::erase(chunk->members, &renderer);
  chunk->stale = true;
  renderer.restless = true;
}

void Batches::Update() {
  moving.clear();
  std::size_t merged = 0;
  for (MeshRenderer* renderer : MeshRenderer::All()) {
    if (Changed(*renderer)) {
      Release(*renderer);
      Remember(*renderer);
      renderer->hasChanged = true;
    }
    if (renderer->chunk) {
      ++merged;
    } else if (renderer->mesh) {
      moving.push_back(renderer);
    }
  }
  // Merging redraws the still shadows, which is not worth it for something dropped in a fight.
  const auto settled =
      std::ranges::partition(moving, [&](const MeshRenderer* one) { return !Settled(*one, merged == 0); });
  if (settled.size() >= std::min(merged / 10, kWorthMerging)) {
    for (MeshRenderer* renderer : settled) Merge(*renderer);
    moving.erase(settled.begin(), settled.end());
  }
  RebuildChunks();
}

void Batches::RebuildChunks() {
  for (const auto& [key, chunk] : Chunks())
    stillVersion += key.castShadows && (chunk.stale || !chunk.geometry);
  std::erase_if(Chunks(), [](const auto& entry) { return entry.second.members.empty(); });
  for (auto& [key, chunk] : Chunks()) {
    if (!chunk.stale && chunk.geometry) continue;
    buffer.Clear();
    chunk.bounds = {};
    for (MeshRenderer* member : chunk.members) {
      buffer.Add(*member);
      chunk.bounds.Add(member->WorldBounds());
    }
    chunk.detail = buffer.SortBySize();
    buffer.UploadTo(chunk.geometry);
    chunk.stale = false;
  }
}

void Batches::GatherChunks(const View& view) {
  visibleChunks.clear();
  for (const auto& [key, chunk] : Chunks()) {
    if (!view.camera.Sees(key.layer) || !view.frustum.Touches(chunk.bounds)) continue;
    visibleChunks.push_back({&chunk, Detail::Speck(view, chunk.bounds)});
  }
  // Near ones first and the ground, which casts no shadow, last: hidden pixels then fail the depth test.
  std::ranges::sort(visibleChunks, {}, [&](const VisibleChunk& visible) {
    const Chunk* chunk = visible.chunk;
    return std::tuple(chunk->key.surface, !chunk->key.castShadows,
                      glm::distance(chunk->bounds.Center(), view.position));
  });
}

// In a crowd only the nearest figures cast shadows.
void Batches::RationShadows() {
  std::ranges::sort(items, {}, &Item::order);
  std::size_t triangles = 0;
  for (Item& item : items) {
    if (!item.role.casts || !IsJointed(*item.renderer->mesh)) continue;
    triangles += item.renderer->mesh->Data().indices.size() / 3;
    item.role.casts = triangles <= kJointedCasterTriangles;
  }
  std::erase_if(items, [](const Item& item) { return !item.role.visible && !item.role.casts; });
}

std::size_t Batches::CountTriangles() const {
  std::size_t indices = 0;
  for (const auto& [chunk, speck] : visibleChunks) indices += chunk->detail.IndexCount(speck * coarseness);
  for (const Item& item : items)
    indices +=
        item.renderer->mesh->Data().IndexCount(SmallestOf(item)) * (item.role.visible + item.role.casts);
  return indices / 3;
}

float Batches::SmallestOf(const Item& item) const {
  return item.role.visible ? std::min(item.speck * coarseness * kFigureShare, kSmallestLimb) : kSmallestLimb;
}

// A crowded view leaves out larger specks. A finer screen than the budget's is taken for a faster machine.
void Batches::RationDetail() {
  const float most = kMostTriangles * std::max(Screen::Size().y / 720, 1.f);
  coarseness = 1;
  while (coarseness<kMostCoarseness&& static_cast<float>(CountTriangles())> most) coarseness *= 1.2f;
}

void Batches::Gather(const View& view, const Frustum* shadowed) {
  GatherChunks(view);
  items.clear();
  for (MeshRenderer* renderer : moving) {
    if (!view.camera.Sees(renderer->Self().layer)) continue;
    const Bounds bounds = renderer->WorldBounds();
    const Surface surface = Surface::Of(renderer->material.get());
    const bool casts = shadowed && renderer->castShadows && IsOpaque(surface) && shadowed->Touches(bounds);
    const bool visible = view.frustum.Touches(bounds);
    if (!visible && !casts) continue;
    const float distance = glm::distance(bounds.Center(), view.position);
    items.push_back({{surface, visible, casts},
                     IsOpaque(surface) ? distance : -distance,
                     renderer,
                     Detail::Speck(view, bounds)});
  }
  RationShadows();
  RationDetail();
  std::ranges::sort(items, {}, [](const Item& item) { return std::tie(item.role, item.order); });

  buffer.Clear();
  runs.clear();
  for (const Item& item : items) {
    if (runs.empty() || runs.back().role != item.role) runs.push_back({item.role, buffer.IndexCount()});
    buffer.Add(*item.renderer, SmallestOf(item));
    runs.back().count = buffer.IndexCount() - runs.back().first;
  }
  if (!runs.empty()) buffer.UploadTo(movingGeometry);
}

bool Batches::DrawStillCasters(const Camera& camera, const Frustum& shadowed, std::size_t first,
                               std::size_t count) const {
  std::size_t skip = 3 * first, room = 3 * count;
  for (const auto& [key, chunk] : Chunks()) {
    if (!key.castShadows || !camera.Sees(key.layer) || !shadowed.Touches(chunk.bounds)) continue;
    const std::size_t size = chunk.detail.IndexCount(kSmallestCaster);
    const std::size_t skipped = std::min(skip, size), drawn = std::min(room, size - skipped);
    chunk.geometry.Draw(skipped, drawn);
    if (skipped + drawn < size) return false;
    skip -= skipped;
    room -= drawn;
  }
  return true;
}

void Batches::DrawMovingCasters() const {
  for (const Run& run : runs) {
    if (run.role.casts) movingGeometry.Draw(run.first, run.count);
  }
}

void Batches::DrawOpaque(const Lighting& lighting) {
  DrawMoving(lighting, true);
  std::optional<Surface> current;
  for (const auto& [chunk, speck] : visibleChunks) {
    if (std::exchange(current, chunk->key.surface) != chunk->key.surface) UseMeshShader(lighting, *current);
    chunk->geometry.Draw(0, chunk->detail.IndexCount(speck * coarseness));
  }
}

void Batches::DrawTranslucent(const Lighting& lighting) { DrawMoving(lighting, false); }

void Batches::DrawMoving(const Lighting& lighting, bool opaque) {
  for (const Run& run : runs) {
    if (!run.role.visible || IsOpaque(run.role.surface) != opaque) continue;
    UseMeshShader(lighting, run.role.surface);
    movingGeometry.Draw(run.first, run.count);
  }
}

}  // namespace Korvan
