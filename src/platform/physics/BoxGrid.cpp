/*
 * Files each box under the cell of its lower corner, in one of several tables whose cells double
 * in width from level to level, or in a plain list when no level fits. PlaceOf picks the spot from
 * the bounds alone, so Erase and Update need exactly the bounds filed last, or the box may not be
 * found. Link and Unlink edit the chains of lines, Resize rebuilds one table, and Tune refiles
 * everything when cell_ changes, since places depend on it.
 */
#include "platform/physics/BoxGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tn {

namespace {

// Finest cell edge as a multiple of the boxes' typical size. A typical box then
// just fits a finest cell, and a search reads three by three cells of about two
// boxes each.
constexpr float kCellScale = 1.0f;
// Table slots per axis at least; above one so a point's two cells never share a slot.
constexpr int kMinAxisBits = 3;

constexpr float kInf = std::numeric_limits<float>::infinity();

// Zero stands for a size with no usable logarithm, such as an empty or infinite one; Count leaves
// those boxes out.
float SizeOf(const Rect& box) {
  const float size = std::max(box.Width(), box.Height());
  return size > 0 && std::isfinite(size) ? size : 0;
}

}  // namespace

BoxGrid::BoxGrid() {
  for (int i = 0; i < kLevels; ++i) levels_[i].inv = std::ldexp(1.0f / cell_, -i);
}

BoxGrid::Place BoxGrid::PlaceOf(const Rect& box) const {
  for (int i = 0; i < kLevels; ++i) {
    const float inv = levels_[i].inv;
    const int32_t x = CellOf(box.minX, inv), y = CellOf(box.minY, inv);
    if (int64_t(CellOf(box.maxX, inv)) - x <= 1 && int64_t(CellOf(box.maxY, inv)) - y <= 1) return {i, x, y};
  }
  return {-1, 0, 0};
}

void BoxGrid::Prefetch(const Rect& box) const {
  // Each set bit is a level holding boxes, so its table exists; the step clears the lowest bit.
  for (uint32_t used = used_; used != 0; used &= used - 1) {
    const Level& l = levels_[__builtin_ctz(used)];
    const int64_t x0 = int64_t(CellOf(box.minX, l.inv)) - 1, x1 = CellOf(box.maxX, l.inv);
    const int64_t y0 = int64_t(CellOf(box.minY, l.inv)) - 1, y1 = CellOf(box.maxY, l.inv);
    // Big searches are rare and would flood the memory with requests.
    if (x1 - x0 > 3 || y1 - y0 > 3) continue;
    for (int64_t y = y0; y <= y1; ++y) {
      const uint32_t row = (uint32_t(y) & l.maskY) << l.bitsX;
      for (int64_t x = x0; x <= x1; ++x) __builtin_prefetch(&l.cells[row | (uint32_t(x) & l.maskX)]);
    }
  }
}

uint32_t BoxGrid::OrderOf(const Rect& box) const {
  const Place at = PlaceOf(box);
  // The level sits above bit 27 and the slot below it, so oversize boxes sort after every level.
  if (at.level < 0) return uint32_t(kLevels) << 27;
  return (uint32_t(at.level) << 27) | (SlotOf(levels_[at.level], at.x, at.y) & ((1u << 27) - 1));
}

void BoxGrid::Insert(Id id, const Rect& box) {
  Count(box, 1);
  Link(id, box, PlaceOf(box));
}

void BoxGrid::Erase(Id id, const Rect& box) {
  Count(box, -1);
  Unlink(id, PlaceOf(box));
}

void BoxGrid::Update(Id id, const Rect& from, const Rect& to) {
  if (SizeOf(from) != SizeOf(to)) {
    Count(from, -1);
    Count(to, 1);
  }
  const Place a = PlaceOf(from), b = PlaceOf(to);
  if (a.level != b.level || a.x != b.x || a.y != b.y) {
    Unlink(id, a);
    Link(id, to, b);
    return;
  }
  // Same cell: refresh the copy in place.
  if (a.level < 0) {
    for (Node& n : oversize_) {
      if (n.id == id) n.box = to;
    }
    return;
  }
  Level& l = levels_[a.level];
  Cell* c = &l.cells[SlotOf(l, a.x, a.y)];
  for (;;) {
    for (int i = 0; i < kPerCell; ++i) {
      if (c->id[i] != id) continue;
      c->box[i] = to;
      return;
    }
    if (c->next < 0) return;
    c = &l.spill[size_t(c->next)];
  }
}

void BoxGrid::Link(Id id, const Rect& box, const Place& at) {
  if (at.level < 0) {
    oversize_.push_back({box, id});
    return;
  }
  Level& l = levels_[at.level];
  // About one box a slot keeps most cells to their first line.
  if (l.cells.empty()) {
    Resize(l, 2 * kMinAxisBits);
  } else if (l.boxes >= static_cast<int64_t>(l.cells.size())) {
    // The slot count is a power of two, so ctz gives its bits: the 65th box finds 64 slots and
    // asks for 7 bits, which makes 128.
    Resize(l, __builtin_ctzll(l.cells.size()) + 1);
  }
  int32_t index = -1;  // -1: the slot's own line
  Cell* c = &l.cells[SlotOf(l, at.x, at.y)];
  for (;;) {
    for (int i = 0; i < kPerCell; ++i) {
      if (c->id[i] >= 0) continue;
      c->box[i] = box;
      c->id[i] = id;
      ++l.boxes;
      used_ |= 1u << at.level;
      return;
    }
    if (c->next < 0) break;
    index = c->next;
    c = &l.spill[size_t(index)];
  }
  // Every line is full: chain a fresh one after the last.
  int32_t fresh;
  if (!l.freeSpill.empty()) {
    fresh = l.freeSpill.back();
    l.freeSpill.pop_back();
  } else {
    fresh = static_cast<int32_t>(l.spill.size());
    // Growing the spill may move its lines and leave c dangling, so the last line is found again
    // by index.
    l.spill.emplace_back();
  }
  Cell& line = l.spill[size_t(fresh)];
  // A new line starts with id 0, which would pass for a box, and a reused one still has its old
  // link.
  for (int i = 0; i < kPerCell; ++i) {
    line.box[i] = {kInf, kInf, -kInf, -kInf};
    line.id[i] = -1;
  }
  line.next = -1;
  line.box[0] = box;
  line.id[0] = id;
  (index < 0 ? l.cells[SlotOf(l, at.x, at.y)] : l.spill[size_t(index)]).next = fresh;
  ++l.boxes;
  used_ |= 1u << at.level;
}

void BoxGrid::Unlink(Id id, const Place& at) {
  if (at.level < 0) {
    for (size_t i = 0; i < oversize_.size(); ++i) {
      if (oversize_[i].id != id) continue;
      oversize_[i] = oversize_.back();
      oversize_.pop_back();
      return;
    }
    return;
  }
  Level& l = levels_[at.level];
  if (l.cells.empty()) return;
  Cell* prev = nullptr;
  Cell* c = &l.cells[SlotOf(l, at.x, at.y)];
  for (;;) {
    for (int i = 0; i < kPerCell; ++i) {
      if (c->id[i] != id) continue;
      c->box[i] = {kInf, kInf, -kInf, -kInf};
      c->id[i] = -1;
      if (--l.boxes == 0) used_ &= ~(1u << at.level);
      // Give back a spilled line once it is empty.
      if (prev && std::all_of(c->id, c->id + kPerCell, [](Id n) { return n < 0; })) {
        // prev->next is this line's own index, so it is saved before being overwritten.
        l.freeSpill.push_back(prev->next);
        prev->next = c->next;
      }
      return;
    }
    if (c->next < 0) return;
    prev = c;
    c = &l.spill[size_t(c->next)];
  }
}

// Slots depend on the masks, so the boxes are copied out first and then linked into the new table.
void BoxGrid::Resize(Level& l, int bits) {
  std::vector<Node> nodes;
  nodes.reserve(size_t(l.boxes));
  for (const Cell& head : l.cells) {
    for (const Cell* c = &head;; c = &l.spill[size_t(c->next)]) {
      for (int i = 0; i < kPerCell; ++i) {
        if (c->id[i] >= 0) nodes.push_back({c->box[i], c->id[i]});
      }
      if (c->next < 0) break;
    }
  }
  Cell empty;
  for (int i = 0; i < kPerCell; ++i) {
    empty.box[i] = {kInf, kInf, -kInf, -kInf};
    empty.id[i] = -1;
  }
  empty.next = -1;
  // An odd bit goes to x: 7 bits make 16 columns by 8 rows.
  l.bitsX = (bits + 1) / 2;
  l.maskX = (1u << l.bitsX) - 1;
  l.maskY = (1u << (bits - l.bitsX)) - 1;
  l.cells.assign(size_t(1) << bits, empty);
  l.spill.clear();
  l.freeSpill.clear();
  const int level = static_cast<int>(&l - levels_);
  l.boxes = 0;
  for (const Node& n : nodes) Link(n.id, n.box, {level, CellOf(n.box.minX, l.inv), CellOf(n.box.minY, l.inv)});
}

void BoxGrid::Collect(std::vector<Node>& out) {
  out = oversize_;
  oversize_.clear();
  for (Level& l : levels_) {
    for (const Cell& head : l.cells) {
      for (const Cell* c = &head;; c = &l.spill[size_t(c->next)]) {
        for (int i = 0; i < kPerCell; ++i) {
          if (c->id[i] >= 0) out.push_back({c->box[i], c->id[i]});
        }
        if (c->next < 0) break;
      }
    }
    // This also puts inv back to 1, so Tune must set it again before placing anything.
    l = Level{};
  }
  used_ = 0;
}

// Erasing subtracts the logarithm that inserting added. Sizes 1 and 4 give a sum of 2 over 2
// boxes, which Tune reads as a typical size of 2.
void BoxGrid::Count(const Rect& box, int sign) {
  const float size = SizeOf(box);
  if (size == 0) return;
  logSum_ += sign * double(std::log2(size));
  logCount_ += sign;
}

void BoxGrid::Tune() {
  if (logCount_ <= 0) return;
  // The geometric mean: a few huge boxes barely move it.
  float target = kCellScale * static_cast<float>(std::exp2(logSum_ / double(logCount_)));
  target = std::clamp(target, 1e-3f, 1e6f);
  // Refiling touches every box, so cell_ stays until the target is over twice or under half of it:
  // from 1, a target of 1.5 changes nothing and 3 does.
  if (target <= cell_ * 2 && target >= cell_ * 0.5f) return;
  std::vector<Node> nodes;
  Collect(nodes);
  cell_ = target;
  for (int i = 0; i < kLevels; ++i) levels_[i].inv = std::ldexp(1.0f / cell_, -i);
  // Link and not Insert, as the boxes are already counted in the mean.
  for (const Node& n : nodes) Link(n.id, n.box, PlaceOf(n.box));
}

}  // namespace tn
