#pragma once
#include <cstdint>
#include <vector>

#include "platform/Math.h"

namespace tn {

// Uniform hash grid over boxes kept by id, for finding the boxes near a box or a
// point. Each box is linked into every cell it covers. A box that would cover too
// many cells goes to a short list that every search looks through instead. Only
// boxes with a positive area belong here; the caller keeps the bounds.
class BoxGrid {
 public:
  using Id = int32_t;

  BoxGrid();

  // Puts a box in the grid.
  void Insert(Id id, const Rect& box);
  // Takes a box out of the grid.
  void Erase(Id id);
  // Follows a box to new bounds; nothing changes while it stays in the same cells.
  void Update(Id id, const Rect& box);
  // Whether the box is in the grid.
  bool Has(Id id) const { return id >= 0 && id < static_cast<Id>(entries_.size()) && entries_[id].inGrid; }

  // Calls f(id) for every box that shares a cell with `box` (the box itself too);
  // a box may come more than once.
  template <class F>
  void ForEachNear(const Rect& box, F&& f) const;
  // Calls f(id) once for every box whose cells hold the point.
  template <class F>
  void ForEachAt(Vec2 p, F&& f) const;

  // Re-picks the cell size when the boxes' typical size has drifted far from it,
  // and relinks every box. `boxes` holds the bounds by id.
  void Tune(const std::vector<Rect>& boxes);
  float CellSize() const { return cell_; }

 private:
  struct Range {
    int32_t x0, y0, x1, y1;
    int64_t Cells() const { return (int64_t(x1) - x0 + 1) * (int64_t(y1) - y0 + 1); }
    bool operator==(const Range&) const = default;
  };
  struct Entry {
    Range range{0, 0, -1, -1};
    int32_t firstNode = -1;    // chain of this box's nodes
    int32_t oversizeSlot = -1;  // index in oversize_, or -1
    float size = 0;             // what this box added to the size statistics
    float logSize = 0;
    bool counted = false;
    bool inGrid = false;
  };
  struct Node {
    Id id;
    int32_t x, y;     // the cell
    int32_t next;     // in the bucket
    int32_t prev;     // in the bucket, -1 at the head
    int32_t nextOwn;  // next node of the same box
    uint32_t bucket;
  };

  // A box covering more cells than this is kept in oversize_.
  static constexpr int64_t kMaxCells = 64;

  int32_t CellOf(float v) const;
  Range RangeOf(const Rect& box) const;
  uint32_t BucketOf(int32_t x, int32_t y) const;
  void Link(Id id);
  void Unlink(Id id);
  void Rebucket(size_t buckets);
  void Count(Entry& e, const Rect& box);
  void Uncount(Entry& e);

  float cell_ = 1;
  float inv_ = 1;
  int bucketBits_ = 0;
  std::vector<int32_t> heads_;
  std::vector<Node> nodes_;
  int32_t freeNode_ = -1;
  int64_t liveNodes_ = 0;
  std::vector<Entry> entries_;
  std::vector<Id> oversize_;
  double logSum_ = 0;
  int64_t logCount_ = 0;
};

template <class F>
void BoxGrid::ForEachNear(const Rect& box, F&& f) const {
  for (Id id : oversize_) f(id);
  const Range r = RangeOf(box);
  if (r.Cells() > kMaxCells) {
    // A huge search box: walking every box is cheaper than walking its cells.
    for (Id id = 0; id < static_cast<Id>(entries_.size()); ++id) {
      if (entries_[id].inGrid && entries_[id].oversizeSlot < 0) f(id);
    }
    return;
  }
  for (int32_t y = r.y0; y <= r.y1; ++y) {
    for (int32_t x = r.x0; x <= r.x1; ++x) {
      for (int32_t n = heads_[BucketOf(x, y)]; n >= 0; n = nodes_[n].next) {
        const Node& node = nodes_[n];
        if (node.x == x && node.y == y) f(node.id);
      }
    }
  }
}

template <class F>
void BoxGrid::ForEachAt(Vec2 p, F&& f) const {
  for (Id id : oversize_) f(id);
  if (p.x != p.x || p.y != p.y) return;
  const int32_t x = CellOf(p.x);
  const int32_t y = CellOf(p.y);
  for (int32_t n = heads_[BucketOf(x, y)]; n >= 0; n = nodes_[n].next) {
    const Node& node = nodes_[n];
    if (node.x == x && node.y == y) f(node.id);
  }
}

}  // namespace tn
