/*
 * Reads files and turns YAML text into a Json tree whose values know their file and line. The
 * parser reports events; containers wait on a stack until they end, and each finished value goes
 * into the container on top or becomes the root. Parser errors are rethrown as DataError with
 * their place.
 */
#include "engine/content/yaml.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "engine/core/number_format.h"

namespace Korvan {
namespace {

// Sources hold a bare pointer to the file name, so the names live in a set that is never destroyed
// and whose nodes do not move.
const char* Intern(const std::string& fileName) {
  static auto& names = *new std::set<std::string>;
  return names.insert(fileName).first->c_str();
}

// Whole numbers are tried first, so "12" does not become a double. "+5" would be written back as
// "5", so it stays text.
Json PlainScalar(const std::string& text) {
  if (text == "true" || text == "false") return text == "true";
  if (const auto whole = ParseLong(text); whole && ToText(*whole) == text) return *whole;
  if (const auto real = ParseDouble(text); real && ToText(*real) == text) return *real;
  return text;
}

// Builds the tree straight from the parser's events, which is several times faster than through its nodes.
class TreeBuilder : public YAML::EventHandler {
 public:
  explicit TreeBuilder(const char* file) : file(file) {}

  Json root;

 private:
  using Mark = YAML::Mark;
  using Anchor = YAML::anchor_t;

  // A list or map whose end has not come yet. In a map, `key` is set while its value is awaited.
  struct Open {
    Json value;
    Anchor anchor;
    std::optional<Json> key;
  };

  void OnDocumentStart(const Mark&) override {}
  void OnDocumentEnd() override {}
  void OnNull(const Mark& mark, Anchor anchor) override { Add(At(mark, {}), anchor); }
  // Repeats the value recorded for the anchor and records nothing new.
  void OnAlias(const Mark&, Anchor anchor) override { Add(anchors[anchor], YAML::NullAnchor); }
  void OnScalar(const Mark& mark, const std::string& tag, Anchor anchor, const std::string& text) override {
    // The parser gives the tag "?" to plain scalars only, so a quoted "true" or "12" stays text.
    Add(At(mark, tag == "?" ? PlainScalar(text) : text), anchor);
  }
  void OnSequenceStart(const Mark& mark, const std::string&, Anchor anchor,
                       YAML::EmitterStyle::value) override {
    open.push_back({At(mark, Json::List()), anchor});
  }
  void OnMapStart(const Mark& mark, const std::string&, Anchor anchor, YAML::EmitterStyle::value) override {
    open.push_back({At(mark, Json::Map()), anchor});
  }
  void OnSequenceEnd() override { Close(); }
  void OnMapEnd() override { Close(); }

  Json At(const Mark& mark, Json value) const {
    // The parser counts lines from zero.
    value.source = {file, mark.line + 1};
    return value;
  }

  // Popped before it is added, so that Add finds the enclosing container on top.
  void Close() {
    Open closed = std::move(open.back());
    open.pop_back();
    Add(std::move(closed.value), closed.anchor);
  }

  // For `a: [1, 2]`, "a" becomes the open map's key, 1 and 2 go into the list, and the closed list
  // is then stored under "a". The anchor's copy is taken first, since the value is moved away
  // after it.
  void Add(Json value, Anchor anchor) {
    if (anchor != YAML::NullAnchor) anchors[anchor] = value;
    if (open.empty()) {
      root = std::move(value);
    } else if (Open& parent = open.back(); parent.value.IsList()) {
      parent.value.AsList().push_back(std::move(value));
    } else if (const auto key = std::exchange(parent.key, std::nullopt)) {
      if (parent.value.Find(key->AsString())) key->Fail("\"" + key->AsString() + "\" stands twice");
      // An error in a block or an empty value is best shown at its key.
      value.source = key->source;
      parent.value.AsMap().Append(key->AsString(), std::move(value));
    } else {
      parent.key = std::move(value);
    }
  }

  const char* file;
  std::vector<Open> open;
  std::map<Anchor, Json> anchors;
};

}  // namespace

Json ParseYaml(std::string_view text, const std::string& fileName) {
  const char* file = Intern(fileName);
  std::istringstream stream{std::string(text)};
  TreeBuilder builder(file);
  try {
    // Reads the first document only. Text without one leaves the root as a default Json.
    YAML::Parser(stream).HandleNextDocument(builder);
  } catch (const YAML::Exception& error) {
    throw DataError(error.msg, {file, error.mark.line + 1});
  }
  return std::move(builder.root);
}

std::string ReadFile(const std::string& file) {
  // Binary, so the bytes arrive unchanged. An empty file gives an empty string.
  const std::ifstream stream(file, std::ios::binary);
  if (!stream) throw DataError("cannot read " + file);
  std::ostringstream text;
  text << stream.rdbuf();
  return std::move(text).str();
}

}  // namespace Korvan
