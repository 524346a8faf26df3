#pragma once

namespace Korvan {

// Registers the components and assets of the drawing. Needs no context.
void InstallRender();

}  // namespace Korvan
