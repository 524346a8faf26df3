#pragma once

#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/core/log.h"

namespace Korvan::Drive {

class Session;

// Ends a command with {"ok": false} and this text.
template <class... Args>
[[noreturn]] void Refuse(fmt::format_string<Args...> format, Args&&... args) {
  throw std::runtime_error(fmt::vformat(format, fmt::make_format_args(args...)));
}

// What follows a command's name, taken a piece at a time. A piece that is missing or malformed refuses the
// command. Double quotes keep blanks together, but only a piece in the middle ever needs them.
class Arguments {
 public:
  Arguments(std::string_view text, std::string usage);

  std::string Word();
  std::string LastWord();
  double Number();
  // True for the first of the two words, false for the second.
  bool Choice(std::string_view yes, std::string_view no);
  // All that is left.
  std::string Rest();
  // The same with its quotes.
  Json RestAsJson();
  bool Empty() const { return text.empty(); }
  [[noreturn]] void Misused() const;

 private:
  std::string_view text;
  std::string usage;
};

// A constant of this type in any file of tests/drive/commands/ adds a command:
//
//   const Command kJump("jump", "HEIGHT", [](Session& game, Arguments& arguments) { ... });
//
// The name may be two words. What the function returns, if anything, is the answer's value.
class Command {
 public:
  template <class Function>
  Command(std::string_view name, std::string_view parameters, Function) {
    Add(name, parameters, [](Session& game, Arguments& arguments) -> Json {
      if constexpr (std::is_void_v<decltype(Function{}(game, arguments))>) {
        return Function{}(game, arguments), Json();
      } else {
        return Function{}(game, arguments);
      }
    });
  }

  // Throws when the command is unknown or fails.
  static Json Run(Session& game, std::string_view line);

  using Action = Json (*)(Session&, Arguments&);

 private:
  static void Add(std::string_view name, std::string_view parameters, Action action);
};

}  // namespace Korvan::Drive
