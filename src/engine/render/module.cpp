#include "engine/render/module.h"

namespace Korvan {

void InstallRender() {}

}  // namespace Korvan
