/*
 * Scrolls by shifting the content's anchored position inside its parent. Drag, wheel, glide and
 * SetNormalizedPosition all end in MoveBy, which alone keeps the content within its limits.
 * AfterLayout then clamps once more against the new sizes, places the bar and reports a changed
 * position, so listeners hear of a move at the next layout and not from the call that made it.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/ui/canvas.h"

namespace Korvan {
namespace {

constexpr float kUnitsPerNotch = 72;
// What is left of a flick's speed after a second.
constexpr float kGlide = 0.04f;
constexpr float kRestingSpeed = 8;
constexpr float kShortestBar = 0.1f;

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
  type.Field("content", &ScrollView::content).Field("bar", &ScrollView::bar);
  type.Field("horizontal", &ScrollView::horizontal).Field("vertical", &ScrollView::vertical);
  type.Field("onValueChanged", &ScrollView::onValueChanged);
  type.Operation("SetHorizontalPosition", &ScrollView::SetHorizontalPosition);
  type.Operation("SetVerticalPosition", &ScrollView::SetVerticalPosition);
}

// Lays out first so that pending changes count. AfterLayout, already inside a layout, calls
// Progress directly.
Vec2 ScrollView::NormalizedPosition() const {
  Ui::LayOut();
  return Progress();
}

void ScrollView::SetNormalizedPosition(Vec2 value) {
  Ui::LayOut();
  velocity = {};
  MoveBy(Hidden() - value * Range());
}

void ScrollView::Update() {
  const float seconds = Time::UnscaledDelta();
  if (dragging) {
    // Blends in this frame's drag speed, by a fifth at 0.01 seconds. A pointer held still adds
    // zeros, so the speed dies away before release. With no time passed, `dragged` is kept for the
    // next frame.
    if (seconds > 0) velocity = Lerp(velocity, std::exchange(dragged, {}) / seconds, seconds * 20);
  } else if (glm::length(velocity) > kRestingSpeed) {
    // The power makes the slowing independent of frame rate: half a second leaves 0.2 of the
    // speed, however many frames it took.
    velocity *= std::pow(kGlide, seconds);
    MoveBy(velocity * seconds);
  }
}

void ScrollView::OnDisable() {
  dragging = false;
  velocity = {};
}

void ScrollView::AfterLayout() {
  if (!content) return;
  MoveBy({});
  PlaceBar();
  const Vec2 position = content->AnchoredPosition();
  if (std::exchange(reportedAt, position) != position) onValueChanged(Progress());
}

bool ScrollView::OnWheel(Vec2 notches) {
  if (Range() == Vec2(0)) return false;
  velocity = {};
  // A plain wheel also scrolls a view that is only horizontal.
  MoveBy((vertical ? -notches : Vec2(notches.y - notches.x, 0)) * kUnitsPerNotch);
  return true;
}

bool ScrollView::TakesDrag(const PointerEvent& event) const {
  const Vec2 moved = glm::abs(event.position - event.pressPosition);
  // The longer direction of the drag decides, and a tie counts as vertical. An axis that is off or
  // has nothing hidden has no range, so the drag is refused.
  return Range()[moved.x > moved.y ? 0 : 1] > 0;
}

void ScrollView::OnDragBegin(const PointerEvent&) {
  dragging = true;
  dragged = velocity = {};
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const Ref<Rect> viewport = Viewport();
  const Vec2 units = viewport->ToLocal(event.position) - viewport->ToLocal(event.position - event.delta);
  dragged += units;
  MoveBy(units);
}

Ref<Rect> ScrollView::Viewport() const { return Rect::Of(content->Self().Parent()); }

// How far the content can move.
Vec2 ScrollView::Range() const {
  return glm::max(content->Size() - Viewport()->Size(), 0.f) * Vec2(horizontal, vertical);
}

// How much of the content lies to the left of the viewport and below it.
Vec2 ScrollView::Hidden() const {
  return Viewport()->LocalBox().min - content->LocalBox().min - Vec2(content->Self().LocalPosition());
}

Vec2 ScrollView::Progress() const {
  const Vec2 range = Range(), hidden = Hidden();
  // Content with no vertical range counts as being at the top, which also avoids dividing by zero.
  return {InverseLerp(0, range.x, hidden.x), range.y > 0 ? Clamp01(hidden.y / range.y) : 1};
}

void ScrollView::MoveBy(Vec2 units) {
  // Content that is smaller than the viewport rests by its pivot.
  const Vec2 spare = glm::max(Viewport()->Size() - content->Size(), 0.f);
  const Vec2 hidden = Hidden();
  // Moving right or up lowers what is hidden. With a range of 300 and 50 hidden, a move of 80
  // gives -30, is clamped to 0 and shifts the content by only 50.
  const Vec2 allowed = glm::clamp(hidden - units, Vec2(0), Range()) - spare * content->Pivot();
  const Vec2 shift = (hidden - allowed) * Vec2(horizontal, vertical);
  if (glm::length(shift) > 1e-2f) content->SetAnchoredPosition(content->AnchoredPosition() + shift);
}

void ScrollView::PlaceBar() {
  if (!bar) return;
  const int axis = vertical ? 1 : 0;
  bar->Self().SetActive(Range()[axis] > 0.5f);
  if (!bar->Self().ActiveSelf()) return;
  // A viewport of 200 over content of 500 gives a length of 0.4; halfway along, the bar spans 0.3
  // to 0.7.
  const float length = std::max(kShortestBar, Viewport()->Size()[axis] / content->Size()[axis]);
  Vec2 low(0), high(1);
  low[axis] = Progress()[axis] * (1 - length);
  high[axis] = low[axis] + length;
  bar->SetAnchors(low, high);
}

void ListStates::Describe(Type<ListStates>& type) {
  type.Field("waiting", &ListStates::waiting).Operation("SetWaiting", &ListStates::SetWaiting);
  type.Field("rows", &ListStates::rows);
  type.Field("whenEmpty", &ListStates::whenEmpty).Field("whenWaiting", &ListStates::whenWaiting);
}

void ListStates::AfterLayout() {
  // Rows that are switched off count as absent.
  const bool empty =
      std::ranges::none_of(rows->Children(), [](const Ref<Object>& row) { return row->ActiveSelf(); });
  if (whenEmpty) whenEmpty->SetActive(empty && !waiting);
  if (whenWaiting) whenWaiting->SetActive(waiting);
}

}  // namespace Korvan
