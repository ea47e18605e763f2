#pragma once
#include <cstdint>
#include <vector>

#include "platform/Math.h"

namespace tn {

// Grids over boxes kept by id, for finding the boxes that overlap a box or hold a
// point. Each box sits in one cell only, the one holding its lower corner, on the
// finest of a few levels (each with cells twice as wide as the one below) whose
// cells are at least as wide as the box. A search then looks one cell further
// down and left than its own corner. Boxes too big for every level go to a short
// list that every search looks through.
// A level keeps its cells in one flat table, each cell a cache line holding a few
// boxes (more spill into extra lines). Cells map onto the table by their
// coordinates modulo its size, so neighbouring cells sit side by side; far-apart
// cells may share a slot, which the searches sort out.
// The grid keeps no record per box: the caller hands back a box's bounds as it
// last gave them. Only boxes with a positive area belong here.
class BoxGrid {
 public:
  using Id = int32_t;

  BoxGrid();

  // Puts a box in the grid.
  void Insert(Id id, const Rect& box);
  // Takes a box, last given as `box`, out of the grid.
  void Erase(Id id, const Rect& box);
  // Follows a box from its last bounds to new ones.
  void Update(Id id, const Rect& from, const Rect& to);

  // Calls f(id) once for every box whose interior meets that of `box` (the box
  // itself too, when it is in the grid).
  template <class F>
  void ForEachOverlap(const Rect& box, F&& f) const;
  // Calls f(id) once for every box holding the point, edges included.
  template <class F>
  void ForEachAt(Vec2 p, F&& f) const;

  // Where the box's cell lies in memory, as a number: boxes taken in this order
  // read the grid front to back.
  uint32_t OrderOf(const Rect& box) const;
  // Asks the memory for the cells a search for `box` will read, ahead of it.
  void Prefetch(const Rect& box) const;

  // Re-picks the cell size when the boxes' typical size has drifted far from it,
  // and refiles every box.
  void Tune();
  float CellSize() const { return cell_; }

 private:
  static constexpr int kLevels = 8;
  static constexpr int kPerCell = 3;

  // A cell: a few boxes and a link to the next line of the same cell. Free places
  // hold a box that meets nothing, so searches need not skip them.
  struct alignas(64) Cell {
    Rect box[kPerCell];
    Id id[kPerCell];
    int32_t next;  // index in the level's spill, or -1
  };
  struct Level {
    float inv = 1;  // cells per unit
    int bitsX = 0;
    uint32_t maskX = 0, maskY = 0;
    int64_t boxes = 0;
    std::vector<Cell> cells;
    std::vector<Cell> spill;
    std::vector<int32_t> freeSpill;
  };
  struct Place {
    int level;  // -1: the oversize list
    int32_t x, y;
  };
  struct Node {
    Rect box;
    Id id;
  };

  // Cell indices are clamped so far-off or infinite bounds stay representable.
  static constexpr float kCellLimit = 1073741824.0f;  // 2^30
  static int32_t CellOf(float v, float inv) {
    const float c = v * inv;
    if (!(c > -kCellLimit)) return -static_cast<int32_t>(kCellLimit);
    if (c > kCellLimit) return static_cast<int32_t>(kCellLimit);
    // Floor without a library call: truncate, then step down for negative fractions.
    const int32_t t = static_cast<int32_t>(c);
    return t - (static_cast<float>(t) > c ? 1 : 0);
  }
  static uint32_t SlotOf(const Level& l, int32_t x, int32_t y) {
    return (uint32_t(x) & l.maskX) | ((uint32_t(y) & l.maskY) << l.bitsX);
  }
  Place PlaceOf(const Rect& box) const;
  void Link(Id id, const Rect& box, const Place& at);
  void Unlink(Id id, const Place& at);
  void Resize(Level& l, int bits);
  void Collect(std::vector<Node>& out);
  void Count(const Rect& box, int sign);
  template <class F>
  static void ScanLevel(const Level& l, const Rect& box, F& f);

  float cell_ = 1;
  Level levels_[kLevels];
  uint32_t used_ = 0;  // bit per level holding boxes
  std::vector<Node> oversize_;
  double logSum_ = 0;
  int64_t logCount_ = 0;
};

template <class F>
void BoxGrid::ScanLevel(const Level& l, const Rect& box, F& f) {
  const int64_t x0 = int64_t(CellOf(box.minX, l.inv)) - 1, x1 = CellOf(box.maxX, l.inv);
  const int64_t y0 = int64_t(CellOf(box.minY, l.inv)) - 1, y1 = CellOf(box.maxY, l.inv);
  auto visit = [&](const Cell* c) {
    for (;;) {
      for (int i = 0; i < kPerCell; ++i) {
        if (box.Intersects(c->box[i])) f(c->id[i]);
      }
      if (c->next < 0) return;
      c = &l.spill[size_t(c->next)];
    }
  };
  if (x1 - x0 > int64_t(l.maskX) || y1 - y0 > int64_t(l.maskY)) {
    // The search wraps round the table: read every slot once instead.
    for (const Cell& c : l.cells) visit(&c);
    return;
  }
  for (int64_t y = y0; y <= y1; ++y) {
    const uint32_t row = (uint32_t(y) & l.maskY) << l.bitsX;
    for (int64_t x = x0; x <= x1; ++x) visit(&l.cells[row | (uint32_t(x) & l.maskX)]);
  }
}

template <class F>
void BoxGrid::ForEachOverlap(const Rect& box, F&& f) const {
  for (const Node& n : oversize_) {
    if (box.Intersects(n.box)) f(n.id);
  }
  for (uint32_t used = used_; used != 0; used &= used - 1) {
    ScanLevel(levels_[__builtin_ctz(used)], box, f);
  }
}

template <class F>
void BoxGrid::ForEachAt(Vec2 p, F&& f) const {
  for (const Node& n : oversize_) {
    if (n.box.Contains(p)) f(n.id);
  }
  if (p.x != p.x || p.y != p.y) return;
  // A box holding the point has its corner in the point's cell or one below or left.
  for (uint32_t used = used_; used != 0; used &= used - 1) {
    const Level& l = levels_[__builtin_ctz(used)];
    const int64_t x0 = int64_t(CellOf(p.x, l.inv)) - 1, y0 = int64_t(CellOf(p.y, l.inv)) - 1;
    for (int64_t y = y0; y <= y0 + 1; ++y) {
      for (int64_t x = x0; x <= x0 + 1; ++x) {
        const Cell* c = &l.cells[SlotOf(l, int32_t(x), int32_t(y))];
        for (;;) {
          for (int i = 0; i < kPerCell; ++i) {
            if (c->box[i].Contains(p)) f(c->id[i]);
          }
          if (c->next < 0) break;
          c = &l.spill[size_t(c->next)];
        }
      }
    }
  }
}

}  // namespace tn
