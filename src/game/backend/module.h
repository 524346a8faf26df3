#pragma once

namespace Korvan {

void InstallBackend();

}  // namespace Korvan
