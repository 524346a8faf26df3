/*
 * Answers what shows on the canvases and where a tap would land, by asking the laid-out node trees
 * and the hit test. Each query starts with AllNodes, which lays out and lists the nodes canvas by
 * canvas; ShownText then decides whether a node's text shows, and TryToTap probes an area for a
 * point that reaches the right receiver. The listed Depths are indices into those trees, so they
 * hold only until the trees are rebuilt.
 */
#include "engine/ui/inspect.h"

#include "engine/core/strings.h"
#include "engine/render/graphics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dispatcher.h"
#include "engine/ui/text.h"
#include "engine/ui/tree.h"

namespace Korvan::Ui {
namespace {

// Why a node can't be tapped, from the least to the most telling.
enum class Obstacle { Unknown, Hidden, Covered, Disabled, None };
// Indexed by Obstacle, so both must keep the same order. None has no word here, as TapPoint
// returns before it would look one up.
constexpr std::string_view kObstacleWords[] = {"not on the screen", "hidden", "covered", "disabled"};

struct Attempt {
  Obstacle obstacle = Obstacle::Unknown;
  Vec2 point{0};
  // Whether a tap there reaches a control.
  bool operates = false;

  // Pairs compare the obstacle first; operates only settles a tie between equal obstacles.
  auto Rank() const { return std::pair(obstacle, operates); }
};

std::vector<Depth> AllNodes() {
  LayOut();
  std::vector<Depth> all;
  for (int canvas = 0; canvas < std::ssize(Canvases()); ++canvas) {
    for (int node = 0; node < std::ssize(Canvases()[canvas]->Tree().Nodes()); ++node)
      all.push_back({canvas, node});
  }
  return all;
}

Box2 InkOf(const Text& text, const Node& node) { return node.transform(text.InkBox()); }

// The node's text, if it has one that shows.
Ref<Text> ShownText(Depth depth, Depth backmost) {
  const Node& node = depth.GetNode();
  const Ref<Text> text = node.object->Get<Text>();
  // The text's own alpha and its node's are multiplied, so either one at zero hides it.
  if (!text || !text->Enabled() || depth < backmost || node.alpha * text->GetColor().a <= 0) return nullptr;
  return IsBlank(text->PlainText()) || InkOf(*text, node).Intersection(node.clip).IsEmpty() ? nullptr : text;
}

// Tries the middle of the area first, then points around it.
Attempt TryToTap(Depth depth, const Box2& area) {
  const Node& node = depth.GetNode();
  if (Canvases()[depth.canvas]->IsInWorld() || area.IsEmpty()) return {Obstacle::Hidden};
  const Ref<Object> wanted = ReceiverOf(node.object);
  const Ref<Control> control = wanted ? wanted->Get<Control>() : nullptr;
  if (node.alpha <= 0 && !wanted) return {Obstacle::Hidden};

  // Up to 25 points are tried and the first that is reached ends the search, so a cover over the
  // middle alone doesn't make the node untappable.
  for (const float y : {0.5f, 0.25f, 0.75f, 0.03f, 0.97f}) {
    for (const float x : {0.5f, 0.25f, 0.75f, 0.03f, 0.97f}) {
      const Vec2 point = area.min + area.Size() * Vec2(x, y);
      const Depth hit = HitDepth(point);
      // With a receiver, the hit object may be another one as long as it leads to the same
      // receiver. Without one, it is enough that the hit isn't in front of the node's subtree: for
      // node 4 with end 7, a hit on node 7 of that canvas covers it.
      const bool reached =
          wanted ? hit && ReceiverOf(hit.GetNode().object) == wanted : hit < Depth{depth.canvas, node.end};
      if (!reached) continue;
      if (control && !control->IsUsable()) return {Obstacle::Disabled};
      return {Obstacle::None, point, control && wanted->Get<Canvas>() == nullptr};
    }
  }
  return {node.blocks ? Obstacle::Covered : Obstacle::Disabled};
}

// Without a leading slash, whole names must match from the end: "Shop/Buy" fits "/Menu/Shop/Buy"
// but not "/Menu/OldShop/Buy".
bool HasPath(const Object& object, std::string_view path) {
  return path.starts_with('/') ? object.Path() == path : object.Path().ends_with("/" + std::string(path));
}

}  // namespace

std::vector<std::string> VisibleTexts() {
  const std::vector<Depth> all = AllNodes();
  const Depth backmost = Backmost();
  std::vector<std::string> texts;
  for (const Depth depth : all) {
    if (const Ref<Text> text = ShownText(depth, backmost)) texts.push_back(text->PlainText());
  }
  return texts;
}

std::vector<Ref<Object>> Tappable() {
  std::vector<Ref<Object>> objects;
  for (const Depth depth : AllNodes()) {
    const Node& node = depth.GetNode();
    if (node.handlesPointer && TryToTap(depth, node.VisibleBox()).obstacle == Obstacle::None) {
      objects.emplace_back(node.object);
    }
  }
  return objects;
}

Vec2 TapPoint(std::string_view target) {
  const std::vector<Depth> all = AllNodes();
  const Depth backmost = Backmost();
  // Of several matches, the frontmost control wins: a window's title may read the same as its button.
  Attempt best;
  const auto consider = [&](const Attempt& attempt) {
    // Nodes come back to front, so on equal rank >= lets the later, nearer one win.
    if (attempt.Rank() >= best.Rank()) best = attempt;
  };
  for (const Depth depth : all) {
    const Node& node = depth.GetNode();
    if (const Ref<Text> text = ShownText(depth, backmost); text && text->PlainText() == target) {
      // A text is aimed at by its ink, since the middle of a wide box may be far from the letters.
      consider(TryToTap(depth, InkOf(*text, node).Intersection(node.VisibleBox())));
    } else if (HasPath(*node.object, target)) {
      consider(TryToTap(depth, node.VisibleBox()));
    }
  }
  if (best.obstacle == Obstacle::None) return best.point;
  throw std::runtime_error(
      fmt::format("\"{}\" is {}", target, kObstacleWords[static_cast<int>(best.obstacle)]));
}

std::vector<std::string> TextProblems() {
  const std::vector<Depth> all = AllNodes();
  const Depth backmost = Backmost();
  // The extra unit on each side lets ink cross the edge by a rounding error without a report.
  const Box2 screen = Box2{Vec2(0), Screen::Size()}.Grown(1);
  std::vector<std::string> problems;
  for (const Depth depth : all) {
    const Ref<Text> text = ShownText(depth, backmost);
    if (!text) continue;
    const Node& node = depth.GetNode();
    const auto report = [&](std::string_view problem) {
      problems.push_back(fmt::format("{}: \"{}\" {}", node.object->Path(), text->PlainText(), problem));
    };
    if (text->Overflows()) report("overflows its rectangle");
    if (text->SplitsWord()) report("breaks a line inside a word");
    if (text->LeavesLoneCharacter()) report("leaves a character alone on a line");
    if (!text->MissingCharacters().empty()) report("has no glyph for " + text->MissingCharacters());
    // What a mask cuts off can be scrolled to.
    if (!Canvases()[depth.canvas]->IsInWorld() && !screen.Contains(InkOf(*text, node)) &&
        !node.object->GetInParents<Mask>()) {
      report("is cut off by the screen");
    }
  }
  return problems;
}

}  // namespace Korvan::Ui
