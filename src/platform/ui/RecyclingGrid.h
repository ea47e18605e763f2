#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace tn {

class GameObject;
class ScrollRect;

// A grid of cells inside a scroll view (on the object with the ScrollRect) that makes
// only the cells in sight and binds them to item indices; a cell scrolled out of sight
// is reused for an item coming into sight. Cells fill rows left to right from the top.
class RecyclingGrid : public Component {
 public:
  // Makes one cell under the content (a UI object); a prefab name is used when unset.
  std::function<GameObject*(GameObject* parent)> makeCell;
  std::string cellPrefab;
  // Shows item `index` in a cell; called whenever a cell is made or reused for it.
  std::function<void(GameObject& cell, int index)> bindCell;
  int columns = 4;
  Vec2 cellSize{200, 200};
  Vec2 spacing{20, 20};
  float paddingTop = 20;
  float paddingBottom = 20;
  // Rows may come in sections of this many rows, each under a header of its own
  // (0: no sections). Headers are made and reused like cells.
  int rowsPerSection = 0;
  float headerHeight = 0;
  std::function<GameObject*(GameObject* parent)> makeHeader;
  // Shows section `section` (0-based) in a header.
  std::function<void(GameObject& header, int section)> bindHeader;

  void Start() override;
  void LateUpdate() override;

  // Sets how many items there are and rebinds every cell in sight (the list changed).
  void SetItemCount(int n);
  int itemCount() const { return count_; }
  // Rebinds the cells in sight to their items.
  void RefreshCells();
  // The cell in sight bound to an item, or null.
  GameObject* CellFor(int index) const;
  int visibleCellCount() const { return static_cast<int>(bound_.size()); }
  // Cells made so far (in sight or waiting for reuse).
  int createdCellCount() const { return created_; }
  // Scrolls so the item's row is at the top of the view (as far as the list allows).
  void ScrollToItem(int index);
  // The header in sight for a section, or null.
  GameObject* HeaderFor(int section) const;
  // Distance from the content's top to a row's top, and to a section header's top.
  float RowTop(int row) const;
  float HeaderTop(int section) const;

 private:
  ScrollRect* Scroll() const;
  void Layout();
  void Place(GameObject& cell, int index) const;
  // Makes the bound set match the rows in sight.
  void Sync(bool rebindAll);
  void SyncHeaders(int firstRow, int lastRow, bool rebindAll);
  bool Sectioned() const { return rowsPerSection > 0 && headerHeight > 0; }
  // The row at a distance from the content's top (a header counts to the row under it).
  int RowAt(float y) const;

  int count_ = 0;
  int created_ = 0;
  std::map<int, Ref<GameObject>> bound_;
  std::vector<Ref<GameObject>> spare_;
  std::map<int, Ref<GameObject>> headers_;
  std::vector<Ref<GameObject>> spareHeaders_;
};

}  // namespace tn
