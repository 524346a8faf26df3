/*
 * Keeps the list of enabled canvases in drawing order, fits screen canvases to the window and runs
 * the layout of their trees. World canvases sort before all screen canvases, so searches for the
 * frontmost node walk the list from its end and stop at the first world canvas. Changes to the
 * list or its order raise Ui::Tree::version, which tells the pointer code that an earlier hit may
 * be out of date.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/render/graphics.h"
#include "engine/ui/tree.h"

namespace Korvan {
namespace {

std::vector<Ref<Canvas>> canvases;
std::uint64_t sortedAt = 0;

int Generations(const Object& object) { return object.Parent() ? 1 + Generations(*object.Parent()) : 0; }

// A parent comes before what is inside it, and siblings go by index. Otherwise the deeper of the
// two climbs to its parent, or `b` if they are level, until they are siblings; objects at the root
// share the null parent.
bool ComesEarlierInScene(const Object& a, const Object& b) {
  if (a.IsInside(b) || b.IsInside(a)) return !a.IsInside(b);
  if (a.Parent() == b.Parent()) return a.SiblingIndex() < b.SiblingIndex();
  return Generations(a) > Generations(b) ? ComesEarlierInScene(*a.Parent(), b)
                                         : ComesEarlierInScene(a, *b.Parent());
}

// The world's canvases are sorted by distance when they are drawn.
bool IsBehind(const Ref<Canvas>& a, const Ref<Canvas>& b) {
  if (a->IsInWorld() || b->IsInWorld()) return a->IsInWorld() && !b->IsInWorld();
  return a->Order() != b->Order() ? a->Order() < b->Order() : ComesEarlierInScene(a->Self(), b->Self());
}

void SortCanvases() {
  if (std::exchange(sortedAt, World::HierarchyVersion()) == World::HierarchyVersion()) return;
  // The hierarchy changes far more widely than the order of canvases, so the version is raised
  // only if sorting is really needed.
  if (std::ranges::is_sorted(canvases, IsBehind)) return;
  std::ranges::sort(canvases, IsBehind);
  ++Ui::Tree::version;
}

void ListChanged() {
  sortedAt = 0;
  ++Ui::Tree::version;
}

template <class Search>
Ui::Depth Frontmost(Search search) {
  for (int index = static_cast<int>(canvases.size()) - 1; index >= 0 && !canvases[index]->IsInWorld();
       --index) {
    if (const int node = search(canvases[index]->Tree()); node >= 0) return {index, node};
  }
  return {};
}

}  // namespace

Canvas::Canvas() : tree(std::make_unique<Ui::Tree>()) {}
Canvas::~Canvas() = default;

void Canvas::Describe(Type<Canvas>& type) {
  type.Field("order", &Canvas::order).Operation("SetOrder", &Canvas::SetOrder);
  type.Field("world", &Canvas::world).Field("billboard", &Canvas::billboard);
}

float Canvas::ScaleFactor() {
  // The tighter side decides: 1920 by 1080 gives 1.5, while 1600 by 720 gives 1 and a canvas 1600
  // units wide. The lower bound of one pixel keeps the scale above zero for a window without size.
  const Vec2 scale = glm::max(Screen::Size(), 1.f) / kReferenceSize;
  return std::min(scale.x, scale.y);
}

void Canvas::SetOrder(int value) {
  order = value;
  ListChanged();
}

void Canvas::OnEnable() {
  if (!world) FillScreen();
  canvases.emplace_back(this);
  tree->Invalidate();
  ListChanged();
}

void Canvas::OnDisable() {
  std::erase(canvases, Ref(this));
  ListChanged();
}

void Canvas::FillScreen() {
  const float scale = ScaleFactor();
  const Vec3 center(Screen::Size() / 2.f, 0);
  // Below a turned or moved parent the position is only nearly exact.
  if (screen == Screen::Size() && glm::distance(Self().Position(), center) < 0.01f) return;
  if (std::exchange(screen, Screen::Size()) != screen) tree->Invalidate();

  const Ref<Rect> rect = Rect::Of(Self());
  rect->imposed = screen / scale;
  rect->SetPivot(Vec2(0.5f));
  const float inherited = Self().Parent() ? Self().Parent()->WorldScale().x : 1;
  // Cancels the parent's scale: below a parent scaled by 2, a factor of 1.5 becomes a local 0.75.
  // A parent scaled to zero cannot be divided out.
  Self().SetLocalScale(Vec3(inherited != 0 ? scale / inherited : scale));
  Self().SetPosition(center);
  Self().SetRotation(Quat(1, 0, 0, 0));
}

void Canvas::LayOut() {
  if (world) return tree->Update(*this, {}, Box2().Grown(1e6f));
  FillScreen();
  const float scale = ScaleFactor();
  // Maps units around the canvas's centre to pixels. In a window of 1920 by 1080, the point (100,
  // 0) lands at (1110, 540).
  tree->Update(*this, {{scale, 0}, {0, scale}, screen / 2.f}, {Vec2(0), screen});
}

namespace Ui {

void LayOut() {
  // A listener that layout calls may ask for a layout; it gets the one under way.
  static bool busy = false;
  if (std::exchange(busy, true)) return;
  // Clears the flag on every way out, an exception included; otherwise no later layout would run.
  const std::unique_ptr<bool, void (*)(bool*)> done(&busy, [](bool* flag) { *flag = false; });

  // Such a listener may also change a canvas that has had its turn, and no tree may stay out of date.
  for (std::uint64_t seen = 0; std::exchange(seen, World::HierarchyVersion()) != World::HierarchyVersion();) {
    SortCanvases();
    // By index, since a listener may enable or disable a canvas and so change the list during the
    // loop.
    for (std::size_t i = 0; i < canvases.size(); ++i) canvases[i]->LayOut();
  }
}

const std::vector<Ref<Canvas>>& Canvases() { return canvases; }

const Node& Depth::GetNode() const { return canvases[canvas]->Tree().Nodes()[node]; }

Depth HitDepth(Vec2 screenPoint) {
  return Frontmost([&](const Tree& tree) { return tree.HitTest(screenPoint); });
}

Depth Backmost() {
  return Frontmost([](const Tree& tree) { return tree.LastOpaque({Vec2(0), Screen::Size()}); });
}

}  // namespace Ui
}  // namespace Korvan
