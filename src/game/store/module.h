#pragma once

namespace Korvan {

// The store and the adverts.
void InstallStore();

}  // namespace Korvan
