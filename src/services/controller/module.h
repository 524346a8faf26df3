#pragma once

namespace Korvan {

// Registers the components of the character controller; see docs/controller.md.
void InstallController();

}  // namespace Korvan
