#pragma once

#include <array>
#include <cstddef>

#include "engine/render/graphics.h"

namespace Korvan {

// Where there is no GPU, gives up as much of the picture as thirty frames a second need, and takes it back
// when there is time to spare.
class Governor {
 public:
  // How long a frame kept the machine busy.
  void Note(double seconds);
  Graphics::Limits Limits() const;

 private:
  void Judge(double median);

  std::array<double, 15> recent{};
  std::size_t noted = 0;
  std::size_t step = 0;
  int easyRounds = 0;
  // Doubles at each step down, so that a machine on the edge settles.
  int patience = 2;
};

}  // namespace Korvan
