/*
 * Turns each step of a player into a text command for its korvan-drive process. Most steps go
 * through Do, which throws when the program refuses, while Until looks at the refusal itself and
 * may try again. Start builds the options from the setup and the journey. Quit and Kill first note
 * the game's clock, so that the next Start doesn't go back in time. CheckFaults reads the log and
 * needs no running process.
 */
#include "journeys/harness/player.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/pacer.h"
#include "engine/core/strings.h"
#include "journeys/harness/journey.h"

namespace Korvan {
namespace {

// At speed, the 60 s of game time that an `until` waits are too few real ones for a starved server.
constexpr double kRealPatienceSeconds = 30;

}  // namespace

Player::Player(Journey& journey, const std::string& name, PlayerSetup setup)
    : Steered(name, journey.Home() + '/' + name + ".log"), setup(std::move(setup)), journey(journey) {}

Player& Player::Do(std::string_view command) {
  Ask(command);
  return *this;
}

Player& Player::Wait(double seconds) { return Do(fmt::format("wait {}", seconds)); }

Player& Player::Until(std::string_view condition) {
  const std::string command = fmt::format("until {}", condition);
  // At speed 0 the deadline is now, so the first timeout is final. With frames running all the
  // time, timeouts are tried again for 30 real seconds, and any other refusal fails at once.
  const double deadline = SteadySeconds() + (journey.Speed() > 0 ? kRealPatienceSeconds : 0);
  for (;;) {
    const Answer answer = Try(command);
    if (answer.ok) return *this;
    if (!answer.error.starts_with("timed out") || SteadySeconds() >= deadline) Fail(answer.error);
  }
}

Player& Player::Await(std::string_view what, const std::function<bool()>& holds) {
  // The Wait between two checks is also what runs the frames in a journey at speed 0, where the
  // condition could otherwise never come true.
  for (const double deadline = SteadySeconds() + kRealPatienceSeconds; !holds(); Wait(0.2)) {
    if (SteadySeconds() > deadline) Fail("never saw " + std::string(what));
  }
  return *this;
}

Player& Player::Hold(const std::string& key, double seconds) {
  return Do("key " + key + " down").Wait(seconds).Do("key " + key + " up");
}

Player& Player::SetPref(const std::string& key, const Json& value) {
  return Do(fmt::format("set-pref \"{}\" {}", key, value.Dump()));
}

bool Player::Sees(std::string_view text) {
  return std::ranges::any_of(Texts(),
                             [&](const std::string& shown) { return shown.find(text) != shown.npos; });
}

std::vector<std::string> Player::Buttons(std::string_view part) {
  auto paths = FromJson<std::vector<std::string>>(Ask("buttons"));
  std::erase_if(paths, [&](const std::string& path) { return path.find(part) == path.npos; });
  return paths;
}

Player& Player::ExpectCleanTexts() {
  if (const Json problems = Ask("text-problems"); !problems.AsList().empty())
    Fail("its texts have problems: " + problems.Dump());
  return *this;
}

Player& Player::TookTodaysGift() {
  // Counts whole days by the journey's date and not the machine's, so skipped days are included.
  // Dump makes a text of the list, so the pref holds a string such as "[20000]".
  const auto today = static_cast<int>(journey.Now().ticks / TimeSpan::kTicksPerDay);
  return SetPref("DailyRewardCounter", Json(Json::List{today}).Dump());
}

Player& Player::PastTheGifts() {
  // The prefs come first and keep later loads quiet; the loop below deals with popups that are
  // open by now.
  GiftedForThisVersion().TookTodaysGift();
  // Both may be open, and only the one on top can be claimed.
  for (int round = 0; round < 2; ++round) {
    for (const auto& [title, claim] :
         {std::pair{"NEW VERSION", "ClaimUpdate"}, {"DAILY GIFTS", "TodaySide/Claim"}}) {
      // If the daily gifts lie on top, the first round finds no claim button for the new version,
      // passes it over and claims the daily gift. The second round then claims the version's.
      if (Sees(title) && !Buttons(claim).empty())
        Do(fmt::format("tap {}", claim)).Until(fmt::format("gone {}", title));
    }
  }
  return *this;
}

Player& Player::Start() {
  // The clock is the later of the journey's date and the player's last one, as a game's own clock
  // may have run ahead of the journey.
  std::vector<std::string> arguments{ProgramPath("korvan-drive"), "--profile=" + Name(),
                                     fmt::format("--seed={}", setup.seed),
                                     "--clock=" + std::max(journey.Now(), lastClock).ToIso()};
  if (journey.Speed() > 0) arguments.push_back(fmt::format("--speed={}", journey.Speed()));
  if (!setup.scene.empty()) arguments.push_back("--scene=" + setup.scene);
  arguments.insert(arguments.end(), setup.options.begin(), setup.options.end());
  auto environment = journey.Environment();
  // The setup wins over the journey, which is how one player gets a proxy's address as its
  // KORVAN_RELAY.
  for (const auto& [name, value] : setup.environment) environment[name] = value;

  Launch(std::move(arguments), std::move(environment));
  if (!setup.newcomer) SetPref("PrivacyPolicy", "1");
  // Launch doesn't wait for an answer, and a newcomer has had no command yet. This one makes Start
  // return only when the program answers.
  return Wait(0);
}

Player& Player::Quit() {
  // Has to come before the exit, since AwaitExit drops the process and nobody is left to ask.
  RememberClock();
  if (process) process->WriteLine("quit");
  AwaitExit();
  return *this;
}

Player& Player::Kill() {
  RememberClock();
  Steered::Kill();
  return *this;
}

std::string Player::ProfileFolder() const { return journey.Home() + "/profiles/" + Name(); }

void Player::RememberClock() {
  // Doesn't use Ask, which would throw if the game ended without an answer; the last known clock
  // then stays.
  if (!process || !process->WriteLine("clock")) return;
  // A game that is on its way out gives no answer.
  if (const auto answer = process->ReadLine()) lastClock = FromJson<DateTime>(Json::Parse(*answer)["value"]);
}

// By the log, which also covers killed runs and the way out.
void Player::CheckFaults() const {
  std::string faults;
  int count = 0;
  for (const std::string& line : Split(Log(), '\n')) {
    // The count goes up only for lines that match, and goes on past ten, while just the first ten
    // are quoted.
    if (line.find("Fault in ") != line.npos && ++count <= 10) faults += '\n' + line;
  }
  // The number must match exactly: a test that expects two faults also fails when only one shows
  // up.
  if (count != expectedFaults) Fail(fmt::format("had {} faults and not {}{}", count, expectedFaults, faults));
}

void PrintTo(const Json& json, std::ostream* stream) { *stream << json.Dump(); }

}  // namespace Korvan
