#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace Korvan {

class Grid;
class Rect;
class ScrollView;

enum class GridType { Vertical, Horizontal };
KORVAN_ENUM(GridType, Vertical, Horizontal)

// Sits on a scroll view's content beside its Grid, and grows and shrinks it a cell at a time as rows come and
// go. A removed row goes back to the named pool at the end of the frame, or is destroyed if the name is
// empty.
class GridLayoutSizeFitterComponent : public Component {
 public:
  static void Describe(Type<GridLayoutSizeFitterComponent>& type);

  void Add(const Ref<Object>& row);
  // Takes a row from a pool of DvObjectPooler and adds it. Empty if the pool cannot serve.
  Ref<Object> AddFromPool(const std::string& poolName);
  // Makes a row from the template `objName`. Empty if that is missing.
  Ref<Object> AddObjForGrid() { return AddFromTemplate(objName); }
  void AddObj() { AddObjForGrid(); }
  void AddBlank();

  // The bookkeeping alone, for callers that take the row away themselves.
  void Remove();
  // Without a row, removes the last.
  void RemoveObj(Ref<Object> row, const std::string& poolName);
  void Clean(bool removeObjects, const std::string& poolName);

  int Count() const { return count; }
  bool IsVertical() const { return type == GridType::Vertical; }

  void Wake() override { GetComponents(); }

 private:
  void GetComponents();
  Ref<Object> AddFromTemplate(const std::string& name);
  std::vector<Ref<Object>> StayingRows() const;
  Routine RemoveByCor(Ref<Object> row, std::string poolName);
  Vec2 Step() const;
  bool RowsOverflow() const;
  bool ColumnsOverflow() const;
  void Grow(float steps);
  Routine CalculateColumnsAndRows();
  void CheckHorizontalExpanding(int rows);
  bool CanMoveHorizontally(int row) const;

  std::string objName;
  GridType type = GridType::Vertical;
  Vec2 forceScale{1};
  bool expandingNecessary = true;
  bool useMultipleRows = false;
  // Without it, an overflowing list is one row shorter than its rows.
  bool giveOnePanelGAP = false;

  Ref<Rect> rect;
  Ref<Grid> grid;
  Ref<ScrollView> scrollRect;
  Vec2 startSize{0};
  int count = 0;
  int columns = 0;
  std::vector<Ref<Object>> leaving;
};

}  // namespace Korvan
