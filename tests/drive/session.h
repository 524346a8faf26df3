#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>

#include "app/game.h"
#include "app/options.h"
#include "app/pacer.h"
#include "app/window.h"
#include "drive/command.h"
#include "engine/core/date_time.h"
#include "engine/input/inject.h"
#include "engine/render/texture.h"

namespace Korvan::Drive {

struct SessionOptions : Options {
  // In place of the first scene. It may be one of tests/content/, which is mounted only then.
  std::string scene;
  std::optional<std::uint64_t> seed;
  // Times real time; at 0, frames run as fast as they can.
  double speed = 0;
  // The UTC clock at the first frame; the system's unless given.
  std::optional<DateTime> clock;
};

struct DrawnFrame {
  // Since the last one, with the logic in between: on the wall clock, and on all the threads' together.
  double milliseconds, cpuMilliseconds;
  double drawCalls, triangles;
};

// What that share of the frames did not exceed.
double Percentile(const std::vector<DrawnFrame>& frames, double DrawnFrame::* figure, double share);

// The real game without a window, whose frames and clocks advance only when they are stepped.
class Session {
 public:
  static constexpr int kFrameRate = 60;

  explicit Session(const SessionOptions& options);
  ~Session();

  // One of korvan-drive's commands. Throws when it fails.
  Json Run(std::string_view line) { return Command::Run(*this, line); }

  // These keep to the speed, and stop early when the game quits.
  void Step(int frames = 1);
  // Refuses after 60 s of game time, naming what it `awaited`.
  void StepUntil(std::string_view awaited, const std::function<bool()>& holds);
  // Injects it, and steps until the game has seen it.
  void Deliver(Input::Happening happening);
  // In real seconds. Empty when frames run only on request.
  std::optional<double> NextFrameIn() const;

  void SkipClock(TimeSpan span) { utcTicks += span.ticks; }
  // These make the GL context at their first call.
  Pixels Capture();
  // Draws as the window would, and notes what that took.
  void Draw();
  // Every second frame is drawn from now on, which is a player's thirty a second.
  void SetFilming(bool on);
  const std::vector<DrawnFrame>& DrawnFrames() const { return drawnFrames; }

  // How many lines contain the text, since the start or the last ClearLog.
  int Logged(std::string_view text) const;
  // The frame of the first such line, if any.
  std::optional<std::int64_t> LoggedAt(std::string_view text) const;
  void ClearLog();

  std::int64_t Frames() const { return frames; }
  // The CPU time of a frame, which that share of the recent frames did not exceed.
  double LogicMilliseconds(double share) const;
  void ClearTimings();

 private:
  Window& OpenWindow();

  double speed;
  Pacer pacer{0.1};
  std::atomic<std::int64_t> utcTicks;
  std::atomic<std::int64_t> frames = 0;
  // A ring, so that stepping allocates nothing.
  std::vector<float> timings = std::vector<float>(1 << 16);
  std::size_t timedFrames = 0;
  bool filming = false;
  std::vector<DrawnFrame> drawnFrames;
  double undrawnMilliseconds = 0;

  mutable std::mutex logMutex;
  struct LogLine {
    std::int64_t frame;
    std::string text;
  };
  std::vector<LogLine> logLines;
  Log::Tap tap;

  std::optional<Window> window;
  std::optional<Game> game;
};

}  // namespace Korvan::Drive
