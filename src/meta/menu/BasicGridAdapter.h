#pragma once
#include <vector>

#include "meta/menu/InfoLevel.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

class ItemLevel;
namespace tn {
class GameObject;
class RecyclingGrid;
}  // namespace tn

// One item of the level list.
struct MyGridItemModel {
  InfoLevel infoLevel;
};

// One cell of the level list: collects the cell's ItemLevel at "itemLevelView".
class MyGridItemViewsHolder : public tn::Component {
 public:
  tn::Ref<ItemLevel> itemLevel;
  // Finds the cell's views (once).
  void CollectViews();
};

// The level list's adapter (on the object with the RecyclingGrid): owns the items,
// fills them once, a moment after the list first shows (scrolled to the current
// level), and binds every cell the grid makes or reuses to its item.
class BasicGridAdapter : public tn::Component {
 public:
  std::vector<MyGridItemModel> Data;
  // Seconds the list waits before filling, so the popup opens smoothly.
  float fillDelay = 0.5f;

  void Start() override;
  void OnEnable() override;

  // Shows item `index` in a cell.
  void UpdateViewsHolder(tn::GameObject& cell, int index);
  // Shows a chapter's number, name and first picture in a section header (its labels
  // "Name" and picture "Icon").
  static void ShowChapterHeader(tn::GameObject& header, int section);
  bool filled() const { return filled_; }

 private:
  tn::RecyclingGrid* Grid() const;
  tn::Routine FillLater();
  void Fill();
  bool started_ = false;
  bool filled_ = false;
};
