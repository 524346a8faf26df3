/*
 * Owns a game that advances only through Step, along with its UTC clock, log and timings. Step
 * moves the clock, runs the world once and measures the CPU time; the constructor, StepUntil and
 * Deliver all go through it. While filming, logic time gathers until the next Draw, which adds it
 * to the time of the drawing.
 */
#include "drive/session.h"

#include <algorithm>
#include <ctime>

#include "app/signals.h"
#include "engine/content/folders.h"
#include "engine/content/resources.h"
#include "engine/content/scenes.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/drawing.h"
#include "engine/render/graphics.h"
#include "services/device/share_sheet.h"

namespace Korvan::Drive {
namespace {

constexpr int kPatienceSeconds = 60;

double Milliseconds(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

// Takes a copy because nth_element reorders it. The index is rounded down: of 5 values, a share of
// 0.5 gives index 2, the median, and 1 gives the largest. The share must lie between 0 and 1.
double Percentile(std::vector<float> values, double share) {
  if (values.empty()) return 0;
  const auto nth = values.begin() + static_cast<std::ptrdiff_t>(share * (values.size() - 1));
  std::ranges::nth_element(values, nth);
  return *nth;
}

// Rounded down from the start, not frame by frame, so that the error doesn't add up. With 100
// ticks a second, the first three frames would add 1, 2 and 2, together exactly the 5 of a
// twentieth of a second.
std::int64_t TicksAfter(std::int64_t frames) {
  return frames * TimeSpan::kTicksPerSecond / Session::kFrameRate;
}

}  // namespace

double Percentile(const std::vector<DrawnFrame>& frames, double DrawnFrame::* figure, double share) {
  std::vector<float> values;
  for (const DrawnFrame& frame : frames) values.push_back(static_cast<float>(frame.*figure));
  return Percentile(std::move(values), share);
}

Session::Session(const SessionOptions& options)
    : speed(options.speed),
      utcTicks(options.clock.value_or(DateTime::UtcNow()).ticks),
      tap([this](Log::Level, std::string_view line) {
        const std::scoped_lock lock(logMutex);
        logLines.push_back({frames, std::string(line)});
      }) {
  // The clock and the seed are in place before the game is made, so what it reads while starting
  // is already under control.
  DateTime::ReplaceClock([this] { return DateTime::FromTicks(utcTicks); });
  if (options.seed) Random::Seed(*options.seed);
  Screen::SetSize(options.width, options.height);
  game.emplace(Settings::Load(options.settings));
  // A share draws the frame, as a phone's screenshot would.
  Device::screenshot.Connect([this] { return Capture(); });

  if (!options.scene.empty()) Resources::Mount(ProjectFolder() + "/tests/content");
  Scenes::LoadNow(options.scene.empty() ? Game::kFirstScene : options.scene);
  // Nothing has started or been laid out before the first frame.
  Step();
}

// The callbacks capture this session, so they are taken back before its members go. The clock goes
// last, because the game may still ask for the time while it is destroyed.
Session::~Session() {
  Device::screenshot.Connect({});
  game.reset();
  DateTime::ReplaceClock({});
}

void Session::Step(int count) {
  for (; count > 0 && !ShouldQuit(); --count) {
    if (speed > 0) pacer.Await(1 / (kFrameRate * speed));
    utcTicks += TicksAfter(frames + 1) - TicksAfter(frames);
    ++frames;
    const double start = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
    World::Step(1.f / kFrameRate);
    const double spent = Milliseconds(CLOCK_THREAD_CPUTIME_ID) - start;
    timings[timedFrames++ % timings.size()] = static_cast<float>(spent);
    if (!filming) continue;
    undrawnMilliseconds += spent;
    if (frames % 2 == 0) Draw();
  }
}

void Session::StepUntil(std::string_view awaited, const std::function<bool()>& holds) {
  for (int waited = 0; !holds(); ++waited) {
    if (ShouldQuit()) Refuse("the game quit before {}", awaited);
    // That is 3600 steps. The condition is tested before each step, so one that already holds
    // costs no frame.
    if (waited == kPatienceSeconds * kFrameRate)
      Refuse("timed out after {} s before {}", kPatienceSeconds, awaited);
    Step();
  }
}

void Session::Deliver(Input::Happening happening) {
  Input::Inject(std::move(happening));
  while (Input::HasPending() && !ShouldQuit()) Step();
}

std::optional<double> Session::NextFrameIn() const {
  if (speed <= 0) return std::nullopt;
  // A late frame counts as due now, and Serve compares with exactly 0.
  return std::max(pacer.Remaining(), 0.0);
}

Window& Session::OpenWindow() {
  if (!window) window.emplace(Window::Mode::Offscreen, Screen::Width(), Screen::Height());
  return *window;
}

Pixels Session::Capture() {
  OpenWindow();
  return Drawing::Capture();
}

void Session::SetFilming(bool on) {
  filming = on;
  // So that a minute of it allocates nothing.
  drawnFrames.reserve(1800);
}

void Session::Draw() {
  Window& screen = OpenWindow();
  // Taken and reset together, so each logic step is charged to one drawn frame.
  const double logic = std::exchange(undrawnMilliseconds, 0);
  const double start = Milliseconds(CLOCK_MONOTONIC), cpuStart = Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
  screen.Present();
  // Waits until GL has carried out its commands, so that their time is measured too.
  Gl::Finish();
  const auto [drawCalls, triangles] = Drawing::Stats();
  drawnFrames.push_back({logic + Milliseconds(CLOCK_MONOTONIC) - start,
                         logic + Milliseconds(CLOCK_PROCESS_CPUTIME_ID) - cpuStart,
                         static_cast<double>(drawCalls), static_cast<double>(triangles)});
}

int Session::Logged(std::string_view text) const {
  const std::scoped_lock lock(logMutex);
  return static_cast<int>(std::ranges::count_if(
      logLines, [&](const LogLine& line) { return line.text.find(text) != line.text.npos; }));
}

std::optional<std::int64_t> Session::LoggedAt(std::string_view text) const {
  const std::scoped_lock lock(logMutex);
  const auto first = std::ranges::find_if(
      logLines, [&](const LogLine& line) { return line.text.find(text) != line.text.npos; });
  if (first == logLines.end()) return std::nullopt;
  return first->frame;
}

void Session::ClearLog() {
  const std::scoped_lock lock(logMutex);
  logLines.clear();
}

double Session::LogicMilliseconds(double share) const {
  // Before the ring is full, the slots past timedFrames hold zeros or old values, which would
  // distort the result.
  return Percentile({timings.begin(), timings.begin() + std::min(timedFrames, timings.size())}, share);
}

void Session::ClearTimings() {
  timedFrames = 0;
  drawnFrames.clear();
}

}  // namespace Korvan::Drive
