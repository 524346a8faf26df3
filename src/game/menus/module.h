#pragma once

namespace Korvan {

void InstallMenus();

}  // namespace Korvan
