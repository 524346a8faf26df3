#pragma once

namespace Korvan {

void InstallCharacter();

}  // namespace Korvan
