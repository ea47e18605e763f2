#include "platform/physics/BoxGrid.h"

#include <cmath>

namespace tn {

namespace {

// Cell edge as a multiple of the boxes' typical size. Measured on tile-like boxes:
// smaller cells link each box into more cells, larger ones crowd the cells.
constexpr float kCellScale = 1.0f;
// Cell indices are clamped so far-off or infinite bounds stay representable.
constexpr float kCellLimit = 1073741824.0f;  // 2^30
// Slots per axis at least; must stay above kMaxSpan.
constexpr int kMinAxisBits = 5;

}  // namespace

BoxGrid::BoxGrid() { Resize(0); }

int32_t BoxGrid::CellOf(float v) const {
  const float c = std::floor(v * inv_);
  if (!(c > -kCellLimit)) return -static_cast<int32_t>(kCellLimit);
  if (c > kCellLimit) return static_cast<int32_t>(kCellLimit);
  return static_cast<int32_t>(c);
}

BoxGrid::Range BoxGrid::RangeOf(const Rect& box) const {
  return {CellOf(box.minX), CellOf(box.minY), CellOf(box.maxX), CellOf(box.maxY)};
}

void BoxGrid::Insert(Id id, const Rect& box) {
  if (id < 0) return;
  if (id >= static_cast<Id>(entries_.size())) entries_.resize(size_t(id) + 1);
  Entry& e = entries_[id];
  if (e.inGrid) {
    Update(id, box);
    return;
  }
  e.inGrid = true;
  e.box = box;
  e.range = RangeOf(box);
  Count(e, box);
  Link(id);
}

void BoxGrid::Erase(Id id) {
  if (!Has(id)) return;
  Entry& e = entries_[id];
  Unlink(id);
  Uncount(e);
  e.inGrid = false;
}

void BoxGrid::Update(Id id, const Rect& box) {
  if (!Has(id)) {
    Insert(id, box);
    return;
  }
  Entry& e = entries_[id];
  Count(e, box);
  e.box = box;
  const Range r = RangeOf(box);
  if (r == e.range && e.oversizeSlot < 0) {
    // Same cells: refresh the copies in place.
    for (int32_t y = r.y0; y <= r.y1; ++y) {
      for (int32_t x = r.x0; x <= r.x1; ++x) {
        for (Node& node : slots_[SlotOf(x, y)]) {
          if (node.id == id) node.box = box;
        }
      }
    }
    return;
  }
  if (Oversize(r) && e.oversizeSlot >= 0) {
    e.range = r;
    return;
  }
  Unlink(id);
  e.range = r;
  Link(id);
}

void BoxGrid::Link(Id id) {
  Entry& e = entries_[id];
  const Range r = e.range;
  e.linked = true;
  if (Oversize(r)) {
    e.oversizeSlot = static_cast<int32_t>(oversize_.size());
    oversize_.push_back(id);
    return;
  }
  for (int32_t y = r.y0; y <= r.y1; ++y) {
    for (int32_t x = r.x0; x <= r.x1; ++x) {
      slots_[SlotOf(x, y)].push_back({e.box, id});
      ++liveNodes_;
    }
  }
  if (liveNodes_ * 2 > static_cast<int64_t>(slots_.size())) Resize(slots_.size() * 2);
}

void BoxGrid::Unlink(Id id) {
  Entry& e = entries_[id];
  e.linked = false;
  if (e.oversizeSlot >= 0) {
    const Id last = oversize_.back();
    oversize_[e.oversizeSlot] = last;
    entries_[last].oversizeSlot = e.oversizeSlot;
    oversize_.pop_back();
    e.oversizeSlot = -1;
    return;
  }
  const Range r = e.range;
  for (int32_t y = r.y0; y <= r.y1; ++y) {
    for (int32_t x = r.x0; x <= r.x1; ++x) {
      std::vector<Node>& cell = slots_[SlotOf(x, y)];
      for (size_t i = 0; i < cell.size(); ++i) {
        if (cell[i].id != id) continue;
        cell[i] = cell.back();
        cell.pop_back();
        --liveNodes_;
        break;
      }
    }
  }
}

void BoxGrid::Resize(size_t slots) {
  int bits = 2 * kMinAxisBits;
  while ((size_t(1) << bits) < slots) ++bits;
  bitsX_ = (bits + 1) / 2;
  maskX_ = (1u << bitsX_) - 1;
  maskY_ = (1u << (bits - bitsX_)) - 1;
  slots_.assign(size_t(1) << bits, {});
  liveNodes_ = 0;
  for (Id id = 0; id < static_cast<Id>(entries_.size()); ++id) {
    Entry& e = entries_[id];
    // Boxes not linked yet (while Tune relinks) are skipped.
    if (!e.inGrid || !e.linked || e.oversizeSlot >= 0) continue;
    for (int32_t y = e.range.y0; y <= e.range.y1; ++y) {
      for (int32_t x = e.range.x0; x <= e.range.x1; ++x) {
        slots_[SlotOf(x, y)].push_back({e.box, id});
        ++liveNodes_;
      }
    }
  }
}

void BoxGrid::Count(Entry& e, const Rect& box) {
  const float size = std::max(box.Width(), box.Height());
  if (!(size > 0) || !std::isfinite(size)) {
    Uncount(e);
    return;
  }
  // The log is the costly part; most moves keep the size.
  if (e.counted && e.size == size) return;
  Uncount(e);
  e.size = size;
  e.logSize = std::log2(size);
  e.counted = true;
  logSum_ += e.logSize;
  ++logCount_;
}

void BoxGrid::Uncount(Entry& e) {
  if (!e.counted) return;
  logSum_ -= e.logSize;
  --logCount_;
  e.counted = false;
}

void BoxGrid::Tune() {
  if (logCount_ <= 0) return;
  // The geometric mean: a few huge boxes barely move it.
  float target = kCellScale * static_cast<float>(std::exp2(logSum_ / double(logCount_)));
  target = std::clamp(target, 1e-3f, 1e6f);
  if (target <= cell_ * 2 && target >= cell_ * 0.5f) return;
  cell_ = target;
  inv_ = 1 / target;
  for (Id id = 0; id < static_cast<Id>(entries_.size()); ++id) {
    if (!entries_[id].inGrid) continue;
    Unlink(id);
    entries_[id].range = RangeOf(entries_[id].box);
  }
  for (Id id = 0; id < static_cast<Id>(entries_.size()); ++id) {
    if (entries_[id].inGrid) Link(id);
  }
}

}  // namespace tn
