#pragma once

#include "engine/ui/element.h"

namespace Korvan {

// Places and sizes the active children, but for those whose Rect has an `at`.
class Layout : public Element {
 public:
  static void Describe(Type<Layout>& type);

  Vec2 Spacing() const { return gap; }
  void SetSpacing(Vec2 value) { Change(gap, value); }
  const Edges& Padding() const { return padding; }

 protected:
  friend class Ui::Tree;
  enum class Flow { Across, Down, Cells };
  Layout(Flow flow, Anchor align) : flow(flow), align(align) {}

  Flow flow;
  Anchor align;
  Edges padding;
  Vec2 gap{8};
};

class Row : public Layout {
 public:
  Row() : Layout(Flow::Across, {{0, 0.5f}}) {}
};

class Column : public Layout {
 public:
  Column() : Layout(Flow::Down, {{0.5f, 1}}) {}
};

// Equal cells, row by row; with `rows` set, column by column. A cell width of 0 shares the whole width
// among the `columns`. With neither count set, a row holds as many cells as fit.
class Grid : public Layout {
 public:
  Grid() : Layout(Flow::Cells, {{0, 1}}) {}
  static void Describe(Type<Grid>& type);

  Vec2 CellSize() const { return cell; }
  void SetCellSize(Vec2 value) { Change(cell, value); }

 private:
  friend class Ui::Tree;
  Vec2 cell{100};
  int columns = 0;
  int rows = 0;
};

}  // namespace Korvan
