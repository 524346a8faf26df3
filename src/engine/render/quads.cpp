/*
 * Turns the sprites, lines and particles that a camera sees into quads, sorts them and draws each
 * run of equal style with one call. The Add overloads work out a middle and two half-axes in world
 * space; AddQuad drops what can't be seen and packs the corners. All of it is rebuilt for each
 * view, since facing, fog and order depend on the camera.
 */
#include "engine/render/quads.h"

#include <algorithm>

namespace Korvan {
namespace {

Color Along(std::span<const Color> colors, float t) {
  if (colors.empty()) return {};
  // With three colors and t = 0.75, place is 1.5, halfway between the second and the third. At t =
  // 1 the index is already the last, hence the min below.
  const float place = Clamp01(t) * static_cast<float>(colors.size() - 1);
  const auto index = static_cast<std::size_t>(place);
  return Lerp(colors[index], colors[std::min(index + 1, colors.size() - 1)], place - std::floor(place));
}

// The direction, at right angles to `along`, in which a ribbon is widest on the screen.
Vec3 Across(const View& view, Vec3 point, Vec3 along) {
  return Normalized(
      glm::cross(view.camera.orthographic ? view.rotation * kForward : point - view.position, along));
}

}  // namespace

void Quads::Draw(const View& view) {
  quads.clear();
  const auto addAll = [&](const auto& components) {
    for (const auto* component : components) {
      if (view.camera.Sees(component->Self().layer)) Add(view, *component);
    }
  };
  addAll(SpriteRenderer::All());
  addAll(LineRenderer::All());
  addAll(ParticleEmitter::All());
  if (quads.empty()) return;

  std::ranges::sort(quads, {}, [](const Quad& quad) {
    const Style& style = quad.style;
    // False sorts before true, so quads that ignore walls come last and lie on top. Adding gives
    // the same sum in any order, so additive quads leave distance out and group by texture, which
    // makes longer runs.
    return std::tuple(style.throughWalls, style.additive, style.additive ? 0 : -quad.distance, style.texture);
  });
  buffer.Clear();
  for (const Quad& quad : quads) buffer.AddFan(quad.corners);
  buffer.UploadTo(geometry);

  program.Use();
  program.Set("viewProjection", view.viewProjection);
  for (std::size_t first = 0, end = 0; first < quads.size(); first = end) {
    const Style style = quads[first].style;
    while (end < quads.size() && quads[end].style == style) ++end;
    Use(style);
    // A fan of four corners is two triangles, or 6 indices, so quads 2 to 4 start at index 12 and
    // take 18. This holds because the buffer was filled in sorted order.
    geometry.Draw(6 * first, 6 * (end - first));
  }
}

void Quads::Rehearse(const Gl::Geometry& polygons) {
  program.Use();
  // `additive` changes only the corner colors and not the GL state, so these two ways are enough.
  for (const bool throughWalls : {false, true}) {
    Use({throughWalls});
    polygons.Draw();
  }
}

void Quads::Use(const Style& style) {
  (style.texture ? style.texture : white.get())->Bind();
  Gl::SetBlending(true);
  Gl::SetCulling(false);
  Gl::SetDepth(style.throughWalls ? Gl::Depth::Off : Gl::Depth::Test);
}

void Quads::Add(const View& view, const SpriteRenderer& renderer) {
  if (!renderer.sprite) return;
  const Object& object = renderer.Self();
  Vec3 right = object.WorldMatrix()[0], up = object.WorldMatrix()[1];
  if (renderer.billboard) {
    // The length of each axis is kept, so a billboard still takes the object's scale.
    right = view.rotation * kRight * glm::length(right);
    up = view.rotation * kUp * glm::length(up);
  }
  Color color = renderer.color;
  if (renderer.lamp) color.a *= view.environment.GetSky().lamps;
  AddQuad(view, {renderer.throughWalls, renderer.additive, renderer.sprite.get()}, object.Position(),
          right * (renderer.size.x / 2), up * (renderer.size.y / 2), color, color);
}

void Quads::Add(const View& view, const LineRenderer& line) {
  const auto point = [&](std::size_t i) {
    return line.worldSpace ? line.points[i] : line.Self().ToWorld(line.points[i]);
  };
  const auto color = [&](std::size_t i) {
    // Called only from the loop below, which needs two points or more, so the divisor is at least
    // 1.
    return Lerp(line.startColor, line.endColor, i / (line.points.size() - 1.f));
  };
  for (std::size_t i = 1; i < line.points.size(); ++i) {
    const Vec3 half = (point(i) - point(i - 1)) / 2.f;
    const Vec3 middle = point(i) - half;
    AddQuad(view, {false, line.additive, line.sprite.get()}, middle, half,
            Across(view, middle, half) * (line.width / 2), color(i - 1), color(i));
  }
}

void Quads::Add(const View& view, const ParticleEmitter& emitter) {
  const Style style{false, emitter.additive, emitter.sprite.get()};
  // Particles that aren't local were already put in world space by Emit.
  const Mat4 toWorld = emitter.local ? emitter.Self().WorldMatrix() : Mat4(1);
  for (const ParticleEmitter::Particle& particle : emitter.Particles()) {
    const float t = particle.age / particle.life;
    const float radius = particle.size * Lerp(1, emitter.growth, t) / 2;
    const Vec3 middle = toWorld * Vec4(particle.position, 1);
    const Color color = Along(emitter.colors, t);
    if (emitter.stretch > 0) {
      // The w of 0 leaves out the translation. At speed 10 and stretch 0.1, way is 0.5 long, and
      // the streak runs from a radius behind the particle to a radius beyond the point 1 ahead of
      // it, if the object isn't scaled.
      const Vec3 way = toWorld * Vec4(particle.velocity * (emitter.stretch / 2), 0);
      AddQuad(view, style, middle + way, way + Normalized(way) * radius, Across(view, middle, way) * radius,
              color, color);
    } else {
      const Quat facing = view.rotation * glm::angleAxis(glm::radians(particle.angle), kForward);
      AddQuad(view, style, middle, facing * kRight * radius, facing * kUp * radius, color, color);
    }
  }
}

void Quads::AddQuad(const View& view, Style style, Vec3 middle, Vec3 right, Vec3 up, Color leftColor,
                    Color rightColor) {
  const Vec3 reach = glm::abs(right) + glm::abs(up);
  // Fog fades a quad out rather than tinting it, by one amount taken at its middle.
  const float clearness = style.throughWalls ? 1 : 1 - Clamp01(glm::dot(view.fogPlane, Vec4(middle, 1)));
  if (clearness * (leftColor.a + rightColor.a) <= 0 ||
      !view.frustum.Touches({middle - reach, middle + reach}))
    return;
  const auto corner = [&](float u, float v) {
    const Color color = Lerp(leftColor, rightColor, u);
    // The color is multiplied by alpha here, and an additive quad stores an alpha of 0 so that it
    // hides nothing behind it. That lets both kinds share one blending state and one program.
    const float alpha = color.a * clearness;
    return WorldVertex{.position = middle + right * (2 * u - 1) + up * (1 - 2 * v),
                       .color = WorldVertex::Pack(
                           {color.r * alpha, color.g * alpha, color.b * alpha, style.additive ? 0 : alpha}),
                       .uv = {u, v}};
  };
  quads.push_back({style,
                   glm::dot(middle - view.position, view.rotation * kForward),
                   {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)}});
}

}  // namespace Korvan
