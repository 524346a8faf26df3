/*
 * Resolves the authored fields once into a frame of anchors, pivot, position and size delta, and
 * from then on works on that frame. Setters of position, size and offsets come down to Reframe,
 * which updates the frame and moves the object. While a layout imposes a size, Size returns that
 * and Reframe leaves the object where it is.
 */
#include "engine/ui/rect.h"

namespace Korvan {

using Kind = Extent::Kind;

void Rect::Describe(Type<Rect>& type) {
  type.Field("at", &Rect::at).Field("pivot", &Rect::pivot);
  type.Field("size", &Rect::size).Field("width", &Rect::width).Field("height", &Rect::height);
  type.Field("margin", &Rect::margin).Field("offset", &Rect::offset);
  type.Field("min", &Rect::min).Field("max", &Rect::max).Field("grow", &Rect::grow);
  type.Field("frame", &Rect::frame).Operation("SetSize", &Rect::SetSize);
}

void Rect::AfterLoad() {
  if (std::exchange(frame.resolved, true)) return;
  ResolveAxis(0);
  ResolveAxis(1);
}

void Rect::ResolveAxis(int axis) {
  Extent extent = axis == 0 ? width : height;
  if (extent.kind == Kind::Auto) extent = size.axes[axis];
  if (extent.kind == Kind::Auto && at) extent.kind = Kind::Fit;

  const bool stretches = extent.kind != Kind::Fixed && extent.kind != Kind::Fit;
  const float share = !stretches ? 0 : extent.kind == Kind::Share ? extent.value : 1;
  const float anchor = at.value_or(Anchor()).point[axis];
  frame.extents.axes[axis] = extent;
  frame.pivot[axis] = pivot ? (*pivot)[axis] : anchor;
  frame.anchorMin[axis] = anchor * (1 - share);
  frame.anchorMax[axis] = frame.anchorMin[axis] + share;
  frame.sizeDelta[axis] = stretches ? -margin.Total()[axis] : extent.value;
  const float side = stretches ? frame.pivot[axis] : anchor;
  frame.position[axis] = margin.low[axis] - margin.Total()[axis] * side + offset[axis];
}

void Rect::SetAnchors(Vec2 low, Vec2 high) {
  // Read before the anchors change, since the position may be worked out from them.
  const Vec2 position = imposed ? frame.position : AnchoredPosition();
  Change(frame.anchorMin, low);
  Change(frame.anchorMax, high);
  Reframe(position, frame.sizeDelta);
}

void Rect::SetPivot(Vec2 value) { Change(frame.pivot, value); }

Vec2 Rect::AnchoredPosition() const {
  const Box2 parent = ParentBox();
  // Y points up, so places below the parent's top edge are negative.
  return imposed ? frame.placedAt - Vec2(parent.min.x, parent.max.y) : Position(parent);
}

void Rect::SetAnchoredPosition(Vec2 value) { Reframe(value, frame.sizeDelta); }
void Rect::SetSizeDelta(Vec2 value) { Reframe(AnchoredPosition(), value); }

Vec2 Rect::OffsetMin() const { return AnchoredPosition() - frame.sizeDelta * frame.pivot; }
Vec2 Rect::OffsetMax() const { return OffsetMin() + frame.sizeDelta; }

// The opposite corner stays: with the pivot at 0.5, a shift of 10 moves the position by 5 and
// takes 10 off the size.
void Rect::SetOffsetMin(Vec2 value) {
  const Vec2 shift = value - OffsetMin();
  Reframe(AnchoredPosition() + shift * (1.f - frame.pivot), frame.sizeDelta - shift);
}

void Rect::SetOffsetMax(Vec2 value) {
  const Vec2 shift = value - OffsetMax();
  Reframe(AnchoredPosition() + shift * frame.pivot, frame.sizeDelta + shift);
}

Vec2 Rect::Size() const {
  if (imposed) return *imposed;
  return ParentBox().Size() * (frame.anchorMax - frame.anchorMin) + frame.sizeDelta;
}

void Rect::SetSize(Vec2 value) {
  if (!imposed) return SetSizeDelta(frame.sizeDelta + value - Size());
  // With both anchors in one point the parent adds nothing, so the size delta is the whole size.
  // `imposed` changes too, so that Size gives the new value at once.
  frame.anchorMin = frame.anchorMax = frame.pivot;
  frame.extents = {{{Kind::Fixed}, {Kind::Fixed}}};
  frame.sizeDelta = *imposed = value;
  Changed();
}

Box2 Rect::LocalBox() const {
  const Vec2 extent = Size();
  return {-extent * frame.pivot, extent * (1.f - frame.pivot)};
}

std::array<Vec3, 4> Rect::WorldCorners() const {
  const auto [low, high] = LocalBox();
  return {Self().ToWorld({low, 0}), Self().ToWorld({low.x, high.y, 0}), Self().ToWorld({high, 0}),
          Self().ToWorld({high.x, low.y, 0})};
}

// Drops depth, so it holds where world x and y are screen pixels.
Vec2 Rect::ToLocal(Vec2 screenPoint) const {
  const Mat4& world = Self().WorldMatrix();
  return Affine{Vec2(world[0]), Vec2(world[1]), Vec2(world[3])}.Undo(screenPoint);
}

Box2 Rect::ParentBox() const {
  // A parent that has yet to be given its Rect will fill its own parent.
  for (Ref<Object> above = Self().Parent(); above; above = above->Parent()) {
    const Ref<Rect> rect = above->Get<Rect>();
    if (!rect) continue;
    const Box2 box = rect->LocalBox();
    // A box from farther up is centred on zero, as the parent in between would have its pivot in
    // the middle.
    return above == Self().Parent() ? box : Box2{-box.Size() / 2.f, box.Size() / 2.f};
  }
  return {};
}

Vec2 Rect::AnchorPoint(const Box2& parent) const {
  return parent.min + parent.Size() * glm::mix(frame.anchorMin, frame.anchorMax, frame.pivot);
}

// The anchored position, which follows the object when something else has moved that.
Vec2 Rect::Position(const Box2& parent) const {
  const Vec2 local = Self().LocalPosition();
  // If the object is no longer where PlaceObject put it, its own position wins over the stored
  // one.
  return local == frame.placedAt ? frame.position : local - AnchorPoint(parent);
}

void Rect::Reframe(Vec2 position, Vec2 sizeDelta) {
  for (const int axis : {0, 1}) {
    Kind& kind = frame.extents.axes[axis].kind;
    // Must compare before the new size delta is stored. Moving alone keeps an axis fitting.
    if (kind == Kind::Fit && sizeDelta[axis] != frame.sizeDelta[axis]) kind = Kind::Fixed;
  }
  Change(frame.sizeDelta, sizeDelta);
  if (imposed) return;
  Change(frame.position, position);
  PlaceObject(AnchorPoint(ParentBox()) + position);
}

void Rect::PlaceObject(Vec2 position) {
  // Noted even if the object is already there, so that Position trusts the frame again. Depth is
  // left as it was.
  frame.placedAt = position;
  const Vec3 local = Self().LocalPosition();
  if (Vec2(local) != position) Self().SetLocalPosition({position, local.z});
}

}  // namespace Korvan
