#include "engine/render/drawing.h"

#include <GLES3/gl3.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <memory>

#include "engine/core/heap.h"
#include "engine/render/graphics.h"
#include "engine/render/painter.h"

namespace Korvan::Drawing {
namespace {

std::unique_ptr<Painter> painter;
Gl::Counters lastFrame;

// Mesa's globals own memory that LeakSanitizer takes for lost once the driver has been unloaded.
void KeepDriverLoadedForSanitizer() {
#if __has_feature(address_sanitizer)
  for (const link_map* library = _r_debug.r_map; library; library = library->l_next) {
    dlopen(library->l_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
  }
#endif
}

bool DriverHasGpu() {
  const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return !renderer.starts_with("llvmpipe") && !renderer.starts_with("softpipe");
}

Painter& StartedPainter() {
  if (!painter) throw std::logic_error("drawing has not been started");
  return *painter;
}

void Paint(unsigned framebuffer) {
  Gl::counters = {};
  StartedPainter().Paint(framebuffer);
  lastFrame = Gl::counters;
}

}  // namespace

void Start(std::optional<bool> hasGpu) {
  KeepDriverLoadedForSanitizer();
  // A software driver takes and frees megabytes in each frame, whose pages would be faulted in anew.
  KeepFreedMemory();
  Gl::SetReady(true);
  painter = std::make_unique<Painter>(hasGpu.value_or(DriverHasGpu()));
}

void Stop() {
  painter.reset();
  Gl::SetReady(false);
}

bool HasGpu() { return StartedPainter().HasGpu(); }

void DrawFrame() { Paint(0); }

Pixels Capture() {
  Gl::Target target;
  target.Prepare(Screen::Size());
  Paint(target.Framebuffer());

  Pixels pixels = Pixels::Read(target);
  Gl::CheckErrors();
  // A screen counts its rows from the bottom, and has no transparency.
  const std::ptrdiff_t row = 4 * static_cast<std::ptrdiff_t>(pixels.width);
  for (auto top = pixels.bytes.begin(), bottom = pixels.bytes.end() - row; top < bottom;
       top += row, bottom -= row) {
    std::swap_ranges(top, top + row, bottom);
  }
  for (std::size_t alpha = 3; alpha < pixels.bytes.size(); alpha += 4) pixels.bytes[alpha] = 255;
  return pixels;
}

Gl::Counters Stats() { return lastFrame; }
bool ShowedWorld() { return StartedPainter().ShowedWorld(); }

}  // namespace Korvan::Drawing
