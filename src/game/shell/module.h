#pragma once

namespace Korvan {

void InstallShell();

}  // namespace Korvan
