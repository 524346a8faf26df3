#pragma once

namespace Korvan {

void InstallControllerNetwork();

}  // namespace Korvan
