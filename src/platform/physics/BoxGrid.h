#pragma once
#include <cstdint>
#include <vector>

#include "platform/Math.h"

namespace tn {

// Uniform grid over boxes kept by id, for finding the boxes that overlap a box or
// hold a point. Each box is copied into every cell it covers; a cell keeps its
// boxes side by side so a search reads a few cache lines, not a linked chain.
// Cells map onto a table by their coordinates modulo its size, so neighbouring
// cells sit side by side too; far-apart cells may share a slot, which the searches
// sort out.
// A box that would cover too many cells goes to a short list that every search
// looks through instead. Only boxes with a positive area belong here.
class BoxGrid {
 public:
  using Id = int32_t;

  BoxGrid();

  // Puts a box in the grid.
  void Insert(Id id, const Rect& box);
  // Takes a box out of the grid.
  void Erase(Id id);
  // Follows a box to new bounds.
  void Update(Id id, const Rect& box);
  // Whether the box is in the grid.
  bool Has(Id id) const { return id >= 0 && id < static_cast<Id>(entries_.size()) && entries_[id].inGrid; }

  // Calls f(id) once for every box whose interior meets that of `box` (the box
  // itself too, when it is in the grid).
  template <class F>
  void ForEachOverlap(const Rect& box, F&& f) const;
  // Calls f(id) once for every box holding the point, edges included.
  template <class F>
  void ForEachAt(Vec2 p, F&& f) const;

  // Re-picks the cell size when the boxes' typical size has drifted far from it,
  // and relinks every box.
  void Tune();
  float CellSize() const { return cell_; }

 private:
  struct Range {
    int32_t x0, y0, x1, y1;
    bool operator==(const Range&) const = default;
  };
  struct Entry {
    Rect box;
    Range range{0, 0, -1, -1};
    bool linked = false;
    int32_t oversizeSlot = -1;  // index in oversize_, or -1
    float size = 0;             // what this box added to the size statistics
    float logSize = 0;
    bool counted = false;
    bool inGrid = false;
  };
  // One box in one cell; the bounds are copied here so a search reads no more.
  struct Node {
    Rect box;
    Id id;
  };

  // A box spanning more cells than this along either axis is kept in oversize_.
  // The table is wider than this, so no box is linked twice into one slot.
  static constexpr int32_t kMaxSpan = 8;

  static bool Oversize(const Range& r) {
    return int64_t(r.x1) - r.x0 >= kMaxSpan || int64_t(r.y1) - r.y0 >= kMaxSpan;
  }
  int32_t CellOf(float v) const;
  Range RangeOf(const Rect& box) const;
  uint32_t SlotOf(int32_t x, int32_t y) const {
    return (uint32_t(x) & maskX_) | ((uint32_t(y) & maskY_) << bitsX_);
  }
  void Link(Id id);
  void Unlink(Id id);
  void Resize(size_t slots);
  void Count(Entry& e, const Rect& box);
  void Uncount(Entry& e);

  float cell_ = 1;
  float inv_ = 1;
  int bitsX_ = 0;
  uint32_t maskX_ = 0, maskY_ = 0;
  std::vector<std::vector<Node>> slots_;
  int64_t liveNodes_ = 0;
  std::vector<Entry> entries_;
  std::vector<Id> oversize_;
  double logSum_ = 0;
  int64_t logCount_ = 0;
};

template <class F>
void BoxGrid::ForEachOverlap(const Rect& box, F&& f) const {
  for (Id id : oversize_) {
    if (box.Intersects(entries_[id].box)) f(id);
  }
  const Range r = RangeOf(box);
  if (Oversize(r)) {
    // A huge search box: walking every box is cheaper than walking its cells.
    for (Id id = 0; id < static_cast<Id>(entries_.size()); ++id) {
      const Entry& e = entries_[id];
      if (e.inGrid && e.oversizeSlot < 0 && box.Intersects(e.box)) f(id);
    }
    return;
  }
  for (int32_t y = r.y0; y <= r.y1; ++y) {
    for (int32_t x = r.x0; x <= r.x1; ++x) {
      for (const Node& node : slots_[SlotOf(x, y)]) {
        if (!box.Intersects(node.box)) continue;
        // Overlapping boxes share cells; report only in the lowest one.
        if (x != std::max(r.x0, CellOf(node.box.minX)) || y != std::max(r.y0, CellOf(node.box.minY))) continue;
        f(node.id);
      }
    }
  }
}

template <class F>
void BoxGrid::ForEachAt(Vec2 p, F&& f) const {
  for (Id id : oversize_) {
    if (entries_[id].box.Contains(p)) f(id);
  }
  if (p.x != p.x || p.y != p.y) return;
  for (const Node& node : slots_[SlotOf(CellOf(p.x), CellOf(p.y))]) {
    if (node.box.Contains(p)) f(node.id);
  }
}

}  // namespace tn
