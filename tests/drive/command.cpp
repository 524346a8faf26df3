/*
 * Keeps the table of drive commands and runs a line of text against it. Each Command constant
 * enters itself through Add during start-up, and Run later finds the entry whose name begins the
 * line. The action receives the rest as Arguments, which it uses up piece by piece; any misuse
 * throws with the command's usage.
 */
#include "drive/command.h"

#include <cmath>
#include <map>

#include "engine/core/number_format.h"
#include "engine/core/strings.h"

namespace Korvan::Drive {
namespace {

struct Entry {
  std::string usage;
  Command::Action action;
};

std::map<std::string_view, Entry>& Table() {
  // Commands in other files are constructed in no fixed order, so the table is made on first use.
  // Its keys are views, and a name must outlive it, as a literal does.
  static std::map<std::string_view, Entry> table;
  return table;
}

std::string Unquoted(std::string_view text) {
  const bool quoted = text.size() > 1 && text.front() == '"' && text.back() == '"';
  return std::string(quoted ? text.substr(1, text.size() - 2) : text);
}

bool StartsWithWords(std::string_view line, std::string_view words) {
  // "until" fits "until 5" but not "untilled".
  return line.starts_with(words) && (line.size() == words.size() || line[words.size()] == ' ');
}

const Command kHelp("help", "", [](Session&, Arguments&) {
  Json::List usages;
  for (const auto& [name, entry] : Table()) usages.push_back(entry.usage);
  return usages;
});

}  // namespace

// The text stays a view of the caller's line, which must outlive this object.
Arguments::Arguments(std::string_view text, std::string usage) : text(Trim(text)), usage(std::move(usage)) {}

std::string Arguments::Word() {
  if (Empty()) Misused();
  // The blank that ends a quoted word is sought from its closing quote: "a b" 3 gives a b and
  // leaves 3.
  const std::size_t quote = text.front() == '"' ? text.find('"', 1) : 0;
  const std::string_view word = text.substr(0, text.find(' ', quote));
  text = Trim(text.substr(word.size()));
  return Unquoted(word);
}

std::string Arguments::LastWord() {
  if (Empty()) Misused();
  // Quotes mean nothing here; the last blank decides. Without a blank, the whole text is the word.
  const std::string_view word = text.substr(text.rfind(' ') + 1);
  text = Trim(text.substr(0, text.size() - word.size()));
  return std::string(word);
}

double Arguments::Number() {
  const auto number = ParseDouble(Word());
  if (!number || !std::isfinite(*number)) Misused();
  return *number;
}

bool Arguments::Choice(std::string_view yes, std::string_view no) {
  const std::string word = Word();
  if (word != yes && word != no) Misused();
  return word == yes;
}

std::string Arguments::Rest() {
  if (Empty()) Misused();
  return Unquoted(std::exchange(text, {}));
}

Json Arguments::RestAsJson() {
  if (Empty()) Misused();
  // A JSON string needs its quotes, so they are not taken off.
  return Json::Parse(std::exchange(text, {}));
}

void Arguments::Misused() const { Refuse("usage: {}", usage); }

void Command::Add(std::string_view name, std::string_view parameters, Action action) {
  const Entry entry{std::string(Trim(fmt::format("{} {}", name, parameters))), action};
  // Add runs before main, so a duplicate name ends the program at start-up.
  if (!Table().emplace(name, entry).second) Refuse("two commands are named \"{}\"", name);
}

Json Command::Run(Session& game, std::string_view line) {
  line = Trim(line);
  // Backwards, so that "until log" is tried before a plain "until".
  for (auto entry = Table().rbegin(); entry != Table().rend(); ++entry) {
    if (!StartsWithWords(line, entry->first)) continue;
    Arguments arguments(line.substr(entry->first.size()), entry->second.usage);
    return entry->second.action(game, arguments);
  }
  Refuse("unknown command \"{}\"; \"help\" lists them", line);
}

}  // namespace Korvan::Drive
