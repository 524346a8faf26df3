#pragma once

namespace Korvan::Server {

// Tells when a server that was started for a game has no more use.
class IdleWatch {
 public:
  // `seconds` count from the server's start.
  bool IsOver(double seconds, bool visited, bool occupied) {
    if (occupied) emptySince = seconds;
    return seconds - emptySince > (visited ? kSecondsAfterTheLast : kSecondsForTheFirst);
  }

 private:
  // Longer than a client rests between two attempts, so that one that lost its connection finds the server.
  static constexpr double kSecondsAfterTheLast = 6;
  static constexpr double kSecondsForTheFirst = 120;

  double emptySince = 0;
};

}  // namespace Korvan::Server
