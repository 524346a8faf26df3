/*
 * Sizes the nodes of a tree, and places those in a layout, one axis per call of Solve. Measure
 * works from the children up and leaves in each node a Need, its least and best length; the
 * arrange functions then work from the parents down and turn room into lengths. A child in a
 * layout is sized by its parent's ArrangeAlong, ArrangeAcross or ArrangeCells, the others by
 * ArrangeFree.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/ui/tree.h"

namespace Korvan {

void Layout::Describe(Type<Layout>& type) {
  type.Field("align", &Layout::align).Field("padding", &Layout::padding).Field("gap", &Layout::gap);
}

void Grid::Describe(Type<Grid>& type) {
  type.Base<Layout>().Field("cell", &Grid::cell).Field("columns", &Grid::columns).Field("rows", &Grid::rows);
}

namespace Ui {

using Kind = Extent::Kind;

template <class Visit>
void Tree::ForChildren(const Node& node, Visit visit) {
  // Each node is followed by its whole subtree, and end is the index just past it: from a node at
  // 2 with end 7, children at 3 (end 5) and 5 (end 7) are visited and 4 is skipped. The node must
  // be the element of nodes itself, not a copy, as its index comes from its address.
  for (int index = static_cast<int>(&node - nodes.data()) + 1; index < node.end; index = nodes[index].end) {
    visit(nodes[index]);
  }
}

template <class Visit>
void Tree::ForLaidOut(const Node& node, Visit visit) {
  ForChildren(node, [&](Node& child) {
    if (child.inLayout) visit(child, *child.rect);
  });
}

bool Tree::RunsAlong(const Layout& layout, int axis) {
  return layout.flow == (axis == 0 ? Layout::Flow::Across : Layout::Flow::Down);
}

// Needs go up the tree, then room comes down. Widths are solved first, since a text's height depends on one.
void Tree::Solve(int axis) {
  // Children stand after their parent, so walking backwards measures them first, while the forward
  // loop below settles a parent's size before its children need it.
  for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) Measure(*node, axis);
  for (Node& node : nodes) {
    if (!node.inLayout) ArrangeFree(node, node.parent < 0 ? nullptr : &nodes[node.parent], axis);
    if (!node.layout) continue;
    if (node.layout->flow == Layout::Flow::Cells) {
      ArrangeCells(node, axis);
    } else if (RunsAlong(*node.layout, axis)) {
      ArrangeAlong(node, axis);
    } else {
      ArrangeAcross(node, axis);
    }
  }
}

void Tree::Measure(Node& node, int axis) {
  const Rect& rect = *node.rect;
  if (rect.frame.extents.axes[axis].kind == Kind::Fixed) {
    node.need = Need() + rect.SizeDelta()[axis];
    return;
  }
  Need need;
  for (Graphic* graphic : Graphics(node)) need = need.Max(graphic->Measure(axis, node.size.x));
  if (node.layout) {
    need = need.Max(MeasureLayout(node, axis));
  } else {
    ForChildren(node, [&](Node& child) { need = need.Max(child.need + child.rect->margin.Total()[axis]); });
  }
  // What a mask cuts off needn't fit, so the node may be squeezed to nothing unless rect.min
  // forbids it.
  if (node.masks) need.least = 0;
  const auto limited = [&](float length) {
    // The minimum is applied last and wins a conflict: with min 50 and max 30 the length is 50.
    return std::max(rect.min[axis], std::min(length, rect.max[axis]));
  };
  node.need = {limited(need.least), limited(need.best)};
}

Need Tree::MeasureLayout(const Node& node, int axis) {
  const Layout& layout = *node.layout;
  const float padding = layout.padding.Total()[axis], gap = layout.gap[axis];
  if (layout.flow == Layout::Flow::Cells) {
    // The width isn't known while it is being measured, so 0 goes in, and a grid that fits its
    // columns to the width asks for just one. Three columns of 100 with gap 8 need 3 * 108 - 8 =
    // 316.
    const float count = static_cast<float>(CountCells(node, axis == 0 ? 0 : node.size.x)[axis]);
    return Need() + std::max(0.f, count * (static_cast<const Grid&>(layout).cell[axis] + gap) - gap) +
           padding;
  }

  Need total;
  float gaps = -gap, grow = 0, bestShare = 0;
  ForLaidOut(node, [&](const Node& child, const Rect& rect) {
    Need need = child.need;
    const float margin = rect.margin.Total()[axis];
    if (!RunsAlong(layout, axis)) {
      total = total.Max(need + margin);
      return;
    }
    // Filling children get equal shares, so the neediest of them sets the share.
    if (rect.frame.extents.axes[axis].kind == Kind::Fill && rect.grow > 0) {
      grow += rect.grow;
      // Fillers with grow 1 and 2 and best 100 and 120 want 100 and 60 a share; the larger, times
      // 3, makes 300.
      bestShare = std::max(bestShare, std::exchange(need.best, 0) / rect.grow);
    }
    total = total + need + margin;
    gaps += gap;
  });
  total.best += bestShare * grow;
  return total + padding + std::max(0.f, gaps);
}

void Tree::ArrangeFree(Node& node, const Node* parent, int axis) {
  Rect& rect = *node.rect;
  if (!parent && rect.imposed) {
    node.size[axis] = (*rect.imposed)[axis];
    return;
  }
  const float room = parent ? parent->size[axis] : 0;
  const float anchored = room * (rect.AnchorMax() - rect.AnchorMin())[axis];
  if (rect.frame.extents.axes[axis].kind == Kind::Fit) {
    // Text wraps at its parent's edge, but what scrolls behind a mask is as wide as it likes.
    const bool confined = axis == 0 && room > 0 && !parent->masks;
    const float limit = std::max(node.need.least, room - rect.margin.Total().x);
    // Chosen so that adding the anchored part back gives the wanted length: 280 wide across an
    // anchored 300 stores -20.
    rect.frame.sizeDelta[axis] = (confined ? std::min(node.need.best, limit) : node.need.best) - anchored;
  }
  node.size[axis] = std::max(0.f, anchored + rect.SizeDelta()[axis]);
}

void Tree::ArrangeAlong(const Node& node, int axis) {
  const Layout& layout = *node.layout;
  const float room = node.size[axis] - layout.padding.Total()[axis], gap = layout.gap[axis];
  const auto fills = [&](const Rect& rect) { return rect.frame.extents.axes[axis].kind == Kind::Fill; };

  // Starts one gap too large, because the loop takes a gap off for the last child too.
  float spare = room + gap, grow = 0, give = 0, fillersLeast = 0;
  ForLaidOut(node, [&](Node& child, const Rect& rect) {
    const Extent extent = rect.frame.extents.axes[axis];
    if (extent.kind == Kind::Share) child.need = Need() + room * extent.value;
    if (fills(rect)) {
      grow += rect.grow;
      fillersLeast += child.need.least;
    } else {
      spare -= child.need.best;
      give += child.need.best - child.need.least;
    }
    spare -= rect.margin.Total()[axis] + gap;
  });
  // The part of their give, from 0 to 1, that the other children surrender so that the fillers get
  // their least. Two texts with best 200 and least 100 in a room of 300 leave spare at -100, so
  // squeeze is 100 / 200 and each becomes 150.
  const float squeeze = give > 0 ? Clamp01((fillersLeast - spare) / give) : 0;
  spare += squeeze * give;
  const float share = grow > 0 ? std::max(0.f, spare) / grow : 0;
  spare -= share * grow;

  // Rows run from the left and columns from the top.
  const float lead = spare * (axis == 0 ? layout.align.point.x : 1 - layout.align.point.y);
  float cursor = lead + (axis == 0 ? layout.padding.low.x : layout.padding.high.y);
  ForLaidOut(node, [&](Node& child, const Rect& rect) {
    const float length = fills(rect) ? share * rect.grow : Lerp(child.need.best, child.need.least, squeeze);
    child.size[axis] = length;
    // y points up while cursor counts down from the top: in a height of 200, a first child of 40
    // has its corner at 160.
    child.corner[axis] =
        axis == 0 ? cursor + rect.margin.low.x : node.size.y - cursor - rect.margin.high.y - length;
    cursor += length + rect.margin.Total()[axis] + gap;
  });
}

void Tree::ArrangeAcross(const Node& node, int axis) {
  const Layout& layout = *node.layout;
  ForLaidOut(node, [&](Node& child, const Rect& rect) {
    const float room =
        std::max(0.f, node.size[axis] - layout.padding.Total()[axis] - rect.margin.Total()[axis]);
    const Extent extent = rect.frame.extents.axes[axis];
    float length = std::min(room, rect.max[axis]);
    if (extent.kind == Kind::Share) length = room * extent.value;
    if (extent.kind == Kind::Fixed || extent.kind == Kind::Fit) {
      // The least wins over the room, so such a child may stick out, and align then splits the
      // overhang.
      length = std::max(child.need.least, std::min(room, child.need.best));
    }
    child.size[axis] = length;
    child.corner[axis] =
        layout.padding.low[axis] + rect.margin.low[axis] + (room - length) * layout.align.point[axis];
  });
}

// Columns and rows.
glm::ivec2 Tree::CountCells(const Node& node, float width) {
  const auto& grid = static_cast<const Grid&>(*node.layout);
  int count = 0;
  ForLaidOut(node, [&](const Node&, const Rect&) { ++count; });
  // Rounds up, so 7 cells in lines of 3 make 3 lines.
  const auto linesOf = [&](int cells) { return (count + cells - 1) / cells; };
  if (grid.rows > 0) return {linesOf(grid.rows), grid.rows};

  int columns = grid.columns;
  if (columns <= 0 && grid.cell.x > 0) {
    // The 0.01 keeps a rounding error from losing a column that just fits: a width of 424 holds
    // 432 / 108 = 4 cells of 100 with gap 8.
    columns =
        static_cast<int>((width - grid.padding.Total().x + grid.gap.x + 0.01f) / (grid.cell.x + grid.gap.x));
  }
  columns = std::max(1, columns);
  return {columns, linesOf(columns)};
}

void Tree::ArrangeCells(const Node& node, int axis) {
  const auto& grid = static_cast<const Grid&>(*node.layout);
  const glm::ivec2 counts = CountCells(node, node.size.x);
  // An empty grid can count 0 lines, which would divide by zero below.
  const float count = static_cast<float>(std::max(1, counts[axis]));
  const float room = node.size[axis] - grid.padding.Total()[axis], gap = grid.gap[axis];
  const float cell = grid.cell[axis] > 0 ? grid.cell[axis] : std::max(0.f, (room + gap) / count - gap);
  const float start = grid.padding.low[axis] + (room + gap - count * (cell + gap)) * grid.align.point[axis];

  int index = 0;
  ForLaidOut(node, [&](Node& child, const Rect&) {
    const auto [column, row] = grid.rows > 0 ? std::pair(index / counts.y, index % counts.y)
                                             : std::pair(index % counts.x, index / counts.x);
    child.size[axis] = cell;
    // Row 0 is at the top, so it stands counts.y - 1 steps above the start.
    child.corner[axis] = start + static_cast<float>(axis == 0 ? column : counts.y - 1 - row) * (cell + gap);
    ++index;
  });
}

}  // namespace Ui
}  // namespace Korvan
