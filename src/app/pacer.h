#pragma once

namespace Korvan {

// Seconds on a clock that never jumps.
double SteadySeconds();

// Keeps frames to a rate. A late frame is made up for, but only by so much, so that a stall is not followed
// by a rush.
class Pacer {
 public:
  explicit Pacer(double maxArrears) : maxArrears(maxArrears) {}

  // Not positive once the next frame is due.
  double Remaining() const { return due - SteadySeconds(); }
  // Sleeps until the frame is due, and makes the next one due a period later.
  void Await(double period);

 private:
  double maxArrears;
  double due = SteadySeconds();
};

}  // namespace Korvan
