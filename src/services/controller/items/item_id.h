#pragma once

#include <string>

namespace Korvan {

// Names an item or a kind of ammunition. Empty is none.
using ItemId = std::string;

}  // namespace Korvan
