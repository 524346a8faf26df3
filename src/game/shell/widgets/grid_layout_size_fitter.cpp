/*
 * Keeps the content's size in step with the number of rows it holds. A vertical list is tested and
 * resized within the call that adds a row, while a horizontal one waits for the Grid to place its
 * cells and then works out columns and rows from their positions. A removal has two halves: Remove
 * lowers the count and the size at once, and RemoveByCor takes the object away at the end of the
 * frame. In between, the row is still a child, and `leaving` keeps it from being removed twice.
 */
#include "game/shell/widgets/grid_layout_size_fitter.h"

#include <algorithm>

#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "game/shell/assets/resource_handler.h"
#include "game/shell/widgets/object_pooler.h"

namespace Korvan {

void GridLayoutSizeFitterComponent::Describe(Type<GridLayoutSizeFitterComponent>& type) {
  using Self = GridLayoutSizeFitterComponent;
  type.Field("objName", &Self::objName)
      .Field("ExpandingNecessary", &Self::expandingNecessary)
      .Field("type", &Self::type)
      .Field("forceScale", &Self::forceScale)
      .Field("useMultipleRows", &Self::useMultipleRows)
      .Field("giveOnePanelGAP", &Self::giveOnePanelGAP)
      .Field("count", &Self::count)
      .Operation("AddObj", &Self::AddObj)
      .Operation("AddBlank", &Self::AddBlank)
      .Operation("Remove", &Self::Remove);
}

// Rows may be added before the list first shows, and the start size is the one from before that.
void GridLayoutSizeFitterComponent::GetComponents() {
  // Without this return, a later call would take a size that has already grown for the start size.
  if (rect) return;
  rect = Rect::Of(Self());
  grid = Get<Grid>();
  scrollRect = Self().GetInParents<ScrollView>(Include::Inactive);
  startSize = rect->SizeDelta();
}

void GridLayoutSizeFitterComponent::Add(const Ref<Object>& row) {
  GetComponents();
  row->SetParent(Self());
  row->SetLocalPosition({});
  row->SetLocalScale({forceScale, 0});
  if (!IsVertical()) {
    RunTask(CalculateColumnsAndRows());
  } else if (RowsOverflow()) {
    Grow(1);
  }
  // Counted last, because RowsOverflow expects the number of rows before this one.
  ++count;
}

Ref<Object> GridLayoutSizeFitterComponent::AddFromPool(const std::string& poolName) {
  const Ref<Object> row = DvObjectPooler::Instance()->Instantiate(poolName, Self());
  // The pooler can return an empty row, which Add would use unchecked.
  if (row) Add(row);
  return row;
}

void GridLayoutSizeFitterComponent::AddBlank() {
  Log::Info("Adding blank obj");
  AddFromTemplate("EmptyGridObj");
}

Ref<Object> GridLayoutSizeFitterComponent::AddFromTemplate(const std::string& name) {
  const auto original = ResourceHandler::Get<Template>(RT::UIPrefabs, name);
  if (!original) return {};
  const Ref<Object> row = Instantiate(original, Self());
  row->SetActive(true);
  Add(row);
  return row;
}

void GridLayoutSizeFitterComponent::Remove() {
  // A call too many neither takes the count below zero nor shrinks the content.
  if (count <= 0) return;
  --count;
  if (IsVertical() ? RowsOverflow() : ColumnsOverflow()) Grow(-1);
}

void GridLayoutSizeFitterComponent::RemoveObj(Ref<Object> row, const std::string& poolName) {
  const std::vector<Ref<Object>> staying = StayingRows();
  // A row that is already leaving was counted off when it was first removed, so asking again
  // changes nothing.
  if (staying.empty() || (row && std::ranges::count(leaving, row) > 0)) return;
  RunTask(RemoveByCor(row ? row : staying.back(), poolName));
  Remove();
}

void GridLayoutSizeFitterComponent::Clean(bool removeObjects, const std::string& poolName) {
  GetComponents();
  // StayingRows returns a copy, so rows may lose their parent without disturbing the loop.
  for (const Ref<Object>& row : StayingRows()) {
    Remove();
    if (!removeObjects) return;
    RunTask(RemoveByCor(row, poolName));
  }
}

std::vector<Ref<Object>> GridLayoutSizeFitterComponent::StayingRows() const {
  std::vector<Ref<Object>> rows = Self().Children();
  std::erase_if(rows, [&](const Ref<Object>& row) { return std::ranges::count(leaving, row) > 0; });
  return rows;
}

// Run as a task, so that hiding the panel in the same frame leaves no row behind.
Routine GridLayoutSizeFitterComponent::RemoveByCor(Ref<Object> row, std::string poolName) {
  // Both parameters are taken by value, since the routine outlives the call that started it.
  leaving.push_back(row);
  co_await EndOfFrame();
  // Struck off before it goes back, because the pool may hand the same object to this list again,
  // and it must then count as staying.
  std::erase(leaving, row);
  if (poolName.empty()) {
    DestroyNow(row);
  } else if (row) {
    DvObjectPooler::Instance()->RemoveToPool(poolName, row);
  }
}

Vec2 GridLayoutSizeFitterComponent::Step() const { return grid->CellSize() + grid->Spacing(); }

// Asked before an add and after a removal, so that the two undo each other.
bool GridLayoutSizeFitterComponent::RowsOverflow() const {
  // With a step of 100, a start height of 250 and no gap, the third row asks 200 > 250 and changes
  // nothing, while the fourth asks 300 > 250 and adds a cell. With giveOnePanelGAP the third row
  // already asks 300.
  return Step().y * static_cast<float>(count + giveOnePanelGAP) > startSize.y;
}

bool GridLayoutSizeFitterComponent::ColumnsOverflow() const {
  // An exact fit counts as overflow here: three columns of 100 overflow a width of 300. Before the
  // first calculation `columns` is 0.
  return Step().x * static_cast<float>(columns) >= startSize.x;
}

// At the bottom edge, or the left.
void GridLayoutSizeFitterComponent::Grow(float steps) {
  // Only the minimum corner moves, so the opposite edges stay put. One step of 100 in a vertical
  // list lowers the bottom by 100, and a step of -1 raises it again.
  rect->SetOffsetMin(rect->OffsetMin() - steps * Step() * (IsVertical() ? Vec2(0, 1) : Vec2(1, 0)));
  if (!IsVertical() && scrollRect) scrollRect->SetNormalizedPosition({0, 0});
}

Routine GridLayoutSizeFitterComponent::CalculateColumnsAndRows() {
  // The positions read below are the Grid's work, so it gets time to place the new cell first.
  co_await Seconds(0.05f);
  const std::vector<Ref<Object>>& cells = Self().Children();
  if (cells.empty()) co_return;
  Log::Info("{}", cells.size());

  const auto left = [](const Ref<Object>& cell) { return Rect::Of(cell)->AnchoredPosition().x; };
  // Cells that share the first one's x form the first column, so their number is the number of
  // rows, and at least 1. The division rounds up: 7 cells in 3 rows give (7 + 3 - 1) / 3 = 3
  // columns.
  const int rows = static_cast<int>(std::ranges::count(cells, left(cells.front()), left));
  columns = (static_cast<int>(cells.size()) + rows - 1) / rows;
  Log::Info("column = {}row = {}", columns, rows);
  if (expandingNecessary) CheckHorizontalExpanding(rows);
}

void GridLayoutSizeFitterComponent::CheckHorizontalExpanding(int rows) {
  // The content widens only when the columns fill the start width and the height has no room for
  // another row.
  if (ColumnsOverflow() && !CanMoveHorizontally(rows)) Grow(1);
}

// Whether the start height has room for another row.
bool GridLayoutSizeFitterComponent::CanMoveHorizontally(int row) const {
  const auto rows = static_cast<float>(row);
  return startSize.y / (useMultipleRows ? rows : rows + 1) + grid->Spacing().y * rows >= Step().y;
}

}  // namespace Korvan
