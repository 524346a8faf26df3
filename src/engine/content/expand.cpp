/*
 * Turns a written document into plain data by resolving its variables, `use`, `repeat`, `when` and
 * `unless`. ExpandValue sends maps, lists and strings their separate ways, and the first two come
 * back to it for what they hold. Once a map with `use` is expanded, Use splits its keys into
 * arguments and changes, ExpandFile binds the arguments as variables, and Merge lays the changes
 * over the result. Names are sought from the innermost scope outward and last among the theme's
 * constants. Values carry their source along, so that an error can point to a place.
 */
#include "engine/content/expand.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include "engine/core/math.h"

namespace Korvan {
namespace {

constexpr int kDeepestUse = 32;

// Variables by name. What no scope has may still be a constant of the theme.
struct Scope {
  // A reference, so the map has to outlive the scope. ExpandFile also relies on it to see
  // parameters that are added after the scope is made.
  const Json::Map& variables;
  const Scope* outer = nullptr;
  // A round of a repeat inherits the depth of the scope around it, so repeating doesn't reset the
  // count that stops endless use.
  int useDepth = outer ? outer->useDepth : 0;
};

// Lives as long as the program, because a Scope refers to its map and would be left dangling by a
// temporary.
const Json::Map kNoVariables;

// Gives a value the source of another place, so that a later failure is reported there.
Json At(const Json& place, Json value) {
  value.source = place.source;
  return value;
}

std::string_view LeadingWord(std::string_view text) {
  const auto end =
      std::ranges::find_if_not(text, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
  return text.substr(0, end - text.begin());
}

// Takes "name.key.key" off the text, for as long as the keys lead into maps.
const Json* PopVariable(std::string_view& text, const Json::Map& variables) {
  const Json* value = variables.Find(LeadingWord(text));
  if (!value) return nullptr;
  text.remove_prefix(LeadingWord(text).size());
  // Of "color.action/38%" this takes "color", then "action", and leaves "/38%". After a value that
  // isn't a map the dot stays in the text, so a sentence can end in "$name."
  if (!value->IsMap() || !text.starts_with('.')) return value;
  text.remove_prefix(1);
  return PopVariable(text, value->AsMap());
}

const Json* PopVariable(std::string_view& text, const Scope* scope) {
  if (!scope) return PopVariable(text, Index::Constants());
  // A copy is shortened, since a failed lookup may already have taken part of the name off, and
  // the outer scope needs the text whole.
  std::string_view rest = text;
  const Json* value = PopVariable(rest, scope->variables);
  // A parameter named `color` doesn't hide $color.action.
  if (!value || (rest.starts_with('.') && Index::Constants().Contains(LeadingWord(text)))) {
    return PopVariable(text, scope->outer);
  }
  text = rest;
  return value;
}

// Takes "name" or "(name)" off the text.
const Json& PopReference(std::string_view& text, const Scope& scope, const Json& written) {
  // Brackets set a name apart from letters that follow it, as in "$(size)px". Removing a prefix of
  // `bracketed` characters takes off one or none.
  const bool bracketed = text.starts_with('(');
  text.remove_prefix(bracketed);
  const std::string_view name = text;
  const Json* value = PopVariable(text, &scope);
  if (!value) written.Fail("unknown name \"$" + std::string(name) + '"');
  if (bracketed && !text.starts_with(')')) written.Fail("a bracket after $ is not closed");
  text.remove_prefix(bracketed);
  return *value;
}

// "/38%" after a colour gives it that opacity: `$color.good/38%`. After anything else it is plain text.
std::optional<Json> PopOpacity(std::string_view& text, const Json& colour, const Json& written) {
  if (!text.starts_with('/') || text.size() < 2 || !std::isdigit(static_cast<unsigned char>(text[1])) ||
      !colour.IsString())
    return std::nullopt;
  const std::optional<Color> parsed = Color::Parse(colour.AsString());
  float percent = 0;
  const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), percent);
  // The percent sign must follow the number directly; otherwise nothing is taken off and the slash
  // stays plain text.
  if (!parsed || error != std::errc() || end == text.data() + text.size() || *end != '%') return std::nullopt;
  if (percent > 100) written.Fail("an opacity is at most 100%");
  text.remove_prefix(end + 1 - text.data());
  // It keeps the colour's source, so that it still counts as the theme's.
  Json faded(parsed->WithAlpha(percent / 100).Hex());
  faded.source = colour.source;
  return faded;
}

// A string that is nothing but one reference yields the value itself, with its type, so "$items"
// can give a list. In "Level $n" the value is turned into text and joined to the rest.
Json Substitute(const Json& written, const Scope& scope) {
  const std::string whole = written.AsString();
  std::string_view rest = whole;
  std::string text;
  for (std::size_t dollar; (dollar = rest.find('$')) != rest.npos;) {
    // True only for a dollar at the very start of the string, before anything has been taken off.
    const bool first = rest.size() == whole.size() && dollar == 0;
    text += rest.substr(0, dollar);
    rest.remove_prefix(dollar + 1);
    // A dollar that begins no name is text: "$$" gives "$", and "$5" stays "$5".
    if (rest.empty() || !(std::isalpha(static_cast<unsigned char>(rest[0])) || rest[0] == '(')) {
      rest.remove_prefix(rest.starts_with('$'));
      text += '$';
      continue;
    }
    const Json* value = &PopReference(rest, scope, written);
    const std::optional<Json> faded = PopOpacity(rest, *value, written);
    if (faded) value = &*faded;
    // A value that knows its file keeps that source; one that doesn't takes the place of the
    // reference.
    if (first && rest.empty()) return value->source.file ? *value : At(written, *value);
    if (!value->IsNull()) text += At(written, *value).AsString();
  }
  return At(written, text.append(rest));
}

// Null, false, 0, an empty string and an empty list are untrue. An empty map is true, and so is
// the text "false".
bool IsTrue(const Json& value) {
  if (value.IsList()) return !value.AsList().empty();
  if (value.IsString()) return !value.AsString().empty();
  return !value.IsNull() && value != Json(false) && value != Json(0);
}

// A descendant by a path whose first name may lie at any depth; the shallowest wins.
Json* FindNode(Json& root, std::string_view path) {
  const std::size_t slash = path.find('/');
  // Searched level by level, which is what lets the shallowest win. The list grows during the
  // loop, so it is walked by index. The root itself never matches. For "Arm/Hand", an Arm with no
  // Hand below it is passed over and the search goes on.
  std::vector<Json*> nodes{&root};
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    Json& node = *nodes[i];
    if (!node.IsMap()) continue;
    if (i > 0 && !node["name"].IsNull() && node["name"].AsString() == path.substr(0, slash)) {
      if (Json* found = slash == path.npos ? &node : FindNode(node, path.substr(slash + 1))) return found;
    }
    if (Json* children = node.AsMap().Find("children")) {
      for (Json& child : children->AsList()) nodes.push_back(&child);
    }
  }
  return nullptr;
}

Json& NodeAt(Json& root, const std::string& path, const Json& written) {
  Json* node = FindNode(root, path);
  if (!node) written.Fail("unknown object \"" + path + '"');
  return *node;
}

void AddChildren(Json& node, Json children) {
  // A slot names the descendant that receives the children. That node may have a slot of its own,
  // which is followed in turn.
  if (const Json* slot = node.Find("slot"))
    return AddChildren(NodeAt(node, slot->AsString(), *slot), std::move(children));
  Json::List& own = node.AsMap()["children"].AsList();
  std::ranges::move(children.AsList(), std::back_inserter(own));
}

// Maps merge key by key and children add up; anything else replaces what was there.
void Merge(Json& base, Json changes) {
  if (!base.IsMap() || !changes.IsMap()) {
    // A null change leaves an existing value alone, so it can't be used to clear one.
    if (!changes.IsNull() || base.IsNull()) base = std::move(changes);
    return;
  }
  // The children go into the old slot, and may bring the new one.
  if (Json* children = changes.AsMap().Find("children")) AddChildren(base, std::move(*children));
  for (auto& [key, value] : changes.AsMap()) {
    // Each path under `override` leads to a descendant of the base, and its changes are merged
    // there instead of at this level. An unknown path fails.
    if (key == "override") {
      for (auto& [path, inner] : value.AsMap()) Merge(NodeAt(base, path, inner), inner);
    } else if (key != "children") {
      Merge(base.AsMap()[key], std::move(value));
    }
  }
}

Index::File& FileNamed(const Json& name) {
  Index::File* file = Index::FindYaml(name.AsString());
  if (!file) name.Fail("unknown file \"" + name.AsString() + '"');
  file->used = true;
  return *file;
}

// A file also takes the parameters of the file that its root uses.
bool Takes(const Json& written, std::string_view parameter, int depth = 0) {
  if (written["params"].Find(parameter)) return true;
  const Index::File* inner = written["use"].IsString() ? Index::FindYaml(written["use"].AsString()) : nullptr;
  // The depth limit ends the search when files use each other in a circle.
  return inner && depth < kDeepestUse && Takes(inner->Parsed(), parameter, depth + 1);
}

Json ExpandValue(const Json& written, const Scope& scope);
Json ExpandMap(const Json& written, const Scope& scope, Json::Map passedOn = {});

Json ExpandFile(const Json& written, const Json::Map& row, Json::Map arguments, int useDepth,
                const Json& user) {
  if (useDepth > kDeepestUse) user.Fail("files use each other without end");
  Json::Map variables = row;
  // There is no outer scope, so a file sees its row, its parameters and the constants, but not the
  // variables of whoever uses it.
  const Scope scope{variables, nullptr, useDepth};
  if (!written.IsMap()) return ExpandValue(written, scope);

  if (const Json& parameters = written["params"]; !parameters.IsNull()) {
    // Parameters are bound in the order they are written, so a fallback can refer to the ones
    // above it. A parameter also replaces a row's column of the same name.
    for (const auto& [name, fallback] : parameters.AsMap()) {
      const Json* given = arguments.Find(name);
      if (!given && fallback == Json("required")) user.Fail("the parameter \"" + name + "\" is missing");
      // A null argument gives way to the fallback, so a wrapper can hand on a parameter that was
      // left empty. For a required parameter there is no fallback, and null is accepted as given.
      Json value =
          given && (!given->IsNull() || fallback == Json("required")) ? *given : ExpandValue(fallback, scope);
      variables[name] = std::move(value);
      // What remains after the loop wasn't declared here, and goes on to the file that this one's
      // root uses.
      arguments.Erase(name);
    }
  }
  // A list with parameters stands under `list`.
  if (const Json* list = written.Find("list")) return ExpandValue(*list, scope);
  return ExpandMap(written, scope, std::move(arguments));
}

Json Use(Json changes, const Scope& scope) {
  const Json name = changes["use"];
  const Index::File& file = FileNamed(name);
  Json::Map arguments, others;
  for (auto& [key, value] : changes.AsMap()) {
    // If the file declares `label` but not `position`, then `label` becomes an argument and
    // `position` is merged over the finished result.
    if (key != "use") (Takes(file.Parsed(), key) ? arguments : others).Append(key, std::move(value));
  }
  Json used = ExpandFile(file.Parsed(), file.row, std::move(arguments), scope.useDepth + 1, name);
  if (others.empty()) return used;
  // Changes need a map to be merged into. When the file gives a list or a plain value, a leftover
  // key can only be a mistaken parameter.
  if (!used.IsMap()) name.Fail("unknown parameter \"" + others.begin()->first + '"');
  Merge(used, std::move(others));
  return used;
}

bool IsWanted(const Json& written, const Scope& scope) {
  const Json *when = written.Find("when"), *unless = written.Find("unless");
  return (!when || IsTrue(ExpandValue(*when, scope))) && (!unless || !IsTrue(ExpandValue(*unless, scope)));
}

std::vector<Json::Map> RowsOf(const Json& repeating, const Scope& scope) {
  Json table = ExpandValue(repeating["repeat"], scope);
  // A string names a file that holds the table. It counts as a use, so a file that repeats over
  // itself still meets the depth limit.
  if (table.IsString()) {
    const Json name = table;
    table = ExpandFile(FileNamed(name).Parsed(), {}, {}, scope.useDepth + 1, name);
  }
  // `repeat: 3` gives rows with index 0 to 2 and number 1 to 3. A negative count gives no rows.
  if (table.IsNumber()) table = Json::List(std::max<std::int64_t>(table.AsInt(), 0));

  std::vector<Json::Map> rows;
  for (const Json& item : table.AsList()) {
    Json::Map row{{"index", rows.size()}, {"number", rows.size() + 1}, {"item", item}};
    if (item.IsMap()) {
      // Set after the built-in names, so a column called `index`, `number` or `item` replaces the
      // built-in one.
      for (const auto& [column, value] : item.AsMap()) row[column] = value;
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

// Calls `take` with the expansion of each wanted round of a map.
void ForEachRound(const Json& written, const Scope& scope, const auto& take) {
  const auto expand = [&](const Scope& round) {
    // Tested anew for each round and before expanding it, so `when` can depend on the row and a
    // skipped round's contents are never resolved.
    if (IsWanted(written, round)) take(ExpandMap(written, round));
  };
  if (!written.Find("repeat")) return expand(scope);
  for (const Json::Map& row : RowsOf(written, scope)) expand({row, &scope});
}

Json ExpandMap(const Json& written, const Scope& scope, Json::Map passedOn) {
  Json map = At(written, Json::Map());
  for (const auto& [key, value] : written.AsMap()) {
    // These keys steer the expansion and don't belong in the result. ForEachRound and ExpandFile
    // read them from the written map.
    if (key == "repeat" || key == "when" || key == "unless" || key == "params") continue;
    // Keys may hold variables too: with `repeat: 2`, a key "lamp$number" becomes "lamp1" and then
    // "lamp2", which survive side by side in the merge.
    const std::string name = key.find('$') == key.npos ? key : Substitute(At(value, key), scope).AsString();
    if (value.IsMap()) {
      // The rounds of a repeated map merge into one.
      if (value.Find("repeat")) map.Set(name, At(value, Json::Map()));
      // An unwanted map without `repeat` leaves its key out altogether, while a repeat without
      // rounds leaves an empty map.
      ForEachRound(value, scope, [&](Json round) { Merge(map.AsMap()[name], std::move(round)); });
    } else {
      map.Set(name, ExpandValue(value, scope));
    }
  }
  // These values are already expanded, so they are added after the loop. They win over the file's
  // own keys, and they must be in place before Use sorts the keys for the inner file.
  for (auto& [key, value] : passedOn) map.Set(key, std::move(value));
  if (map.Find("use")) return Use(std::move(map), scope);
  return map;
}

Json ExpandList(const Json& written, const Scope& scope) {
  Json::List list;
  const auto add = [&list](Json value, bool splice) {
    if (!splice) return list.push_back(std::move(value));
    std::ranges::move(value.AsList(), std::back_inserter(list));
  };
  for (const Json& entry : written.AsList()) {
    if (entry.IsMap()) {
      ForEachRound(entry, scope, [&](Json round) {
        // Looked up before the call, because `round` is moved from among the same arguments.
        const bool splice = round.IsList();
        add(std::move(round), splice);
      });
    } else {
      // A variable that holds objects or calls is spliced in; one that holds a vector is not.
      Json value = ExpandValue(entry, scope);
      // An empty list counts as a list of maps as well, so such a variable adds no entry at all.
      const bool splice =
          entry.IsString() && value.IsList() && std::ranges::all_of(value.AsList(), &Json::IsMap);
      add(std::move(value), splice);
    }
  }
  return At(written, std::move(list));
}

Json ExpandValue(const Json& written, const Scope& scope) {
  if (written.IsMap()) return ExpandMap(written, scope);
  if (written.IsList()) return ExpandList(written, scope);
  // Numbers, booleans and null have nothing to resolve and pass through unchanged.
  return written.IsString() ? Substitute(written, scope) : written;
}

}  // namespace

Json Expand(const Json& written) { return ExpandFile(written, {}, {}, 0, written); }
Json Expand(const Index::File& file) { return ExpandFile(file.Parsed(), file.row, {}, 0, file.Parsed()); }

bool HasRequiredParameter(const Json& written) {
  const Json& parameters = written["params"];
  return parameters.IsMap() && std::ranges::any_of(parameters.AsMap(), [](const auto& entry) {
           return entry.second == Json("required");
         });
}

std::vector<Json::Map> RowsOf(const Json& repeating) { return RowsOf(repeating, {kNoVariables}); }

void AddConstants(Json& constants, const Json& written) {
  for (const auto& [name, value] : written.AsMap()) {
    Json expanded = ExpandValue(value, {kNoVariables});
    // Writing a constant again merges into the earlier one, so a map can be changed key by key
    // while its other keys stay.
    Merge(constants.AsMap()[name], std::move(expanded));
  }
}

const Json* FindConstant(std::string_view name) {
  const Json* value = PopVariable(name, Index::Constants());
  // The whole name has to lead somewhere. If `color.action` is a string, "color.action.x" leaves
  // ".x" over and gives null.
  return name.empty() ? value : nullptr;
}

}  // namespace Korvan
