#include "platform/physics/TriggerWorld.h"

#include "platform/physics/BoxGrid.h"

#include <algorithm>

namespace tn {

namespace {

enum class Slot : uint8_t { kFree, kLive, kRemoved };

// Positive area; false for NaN bounds too.
bool HasArea(const Rect& r) { return r.minX < r.maxX && r.minY < r.maxY; }

TriggerWorld::Pair Ordered(TriggerWorld::Id x, TriggerWorld::Id y) {
  return x < y ? TriggerWorld::Pair{x, y} : TriggerWorld::Pair{y, x};
}

// A box's current partners. Most boxes have a handful, kept inline so reading a
// box's partners costs one cache line; the rest spill into a vector.
class PartnerList {
 public:
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  TriggerWorld::Id& operator[](size_t i) { return i < kInline ? small_[i] : more_[i - kInline]; }
  TriggerWorld::Id operator[](size_t i) const { return i < kInline ? small_[i] : more_[i - kInline]; }
  TriggerWorld::Id& back() { return (*this)[size_ - 1]; }
  void push_back(TriggerWorld::Id id) {
    if (size_ < kInline) {
      small_[size_] = id;
    } else {
      more_.push_back(id);
    }
    ++size_;
  }
  void pop_back() {
    --size_;
    if (size_ >= kInline) more_.pop_back();
  }
  bool contains(TriggerWorld::Id id) const {
    const size_t n = std::min(size_, kInline);
    for (size_t i = 0; i < n; ++i) {
      if (small_[i] == id) return true;
    }
    return std::find(more_.begin(), more_.end(), id) != more_.end();
  }

 private:
  static constexpr size_t kInline = 6;
  size_t size_ = 0;
  TriggerWorld::Id small_[kInline];
  std::vector<TriggerWorld::Id> more_;
};

}  // namespace

// Only boxes touched since the last Step (the dirty list) are looked at, so a step
// costs in proportion to the boxes that changed, not to all boxes. Live pairs are
// kept as a partner list on each box.
struct TriggerWorld::Impl {
  BoxGrid grid;
  std::vector<Rect> boxes;
  std::vector<Slot> slots;
  std::vector<uint8_t> isDirty;
  std::vector<uint32_t> marks;
  std::vector<PartnerList> partners;
  std::vector<Id> dirty;
  std::vector<Id> freeIds;
  uint32_t stamp = 0;
  int count = 0;
  static constexpr size_t kScanLimit = 16;

  bool IsLive(Id id) const {
    return id >= 0 && id < static_cast<Id>(slots.size()) && slots[size_t(id)] == Slot::kLive;
  }

  void Touch(Id id) {
    if (isDirty[size_t(id)]) return;
    isDirty[size_t(id)] = 1;
    dirty.push_back(id);
  }

  bool StillOverlap(Id a, Id b) const {
    if (slots[size_t(a)] != Slot::kLive || slots[size_t(b)] != Slot::kLive) return false;
    const Rect& ra = boxes[size_t(a)];
    const Rect& rb = boxes[size_t(b)];
    return HasArea(ra) && HasArea(rb) && ra.Intersects(rb);
  }

  void DropPartner(Id owner, Id gone) {
    PartnerList& list = partners[size_t(owner)];
    for (size_t i = 0; i < list.size(); ++i) {
      if (list[i] != gone) continue;
      list[i] = list.back();
      list.pop_back();
      return;
    }
  }

  uint32_t NextStamp() {
    if (++stamp == 0) {
      std::fill(marks.begin(), marks.end(), 0u);
      stamp = 1;
    }
    return stamp;
  }

  // Ends the pairs of a changed box that no longer overlap.
  void EndPairs(Id d, std::vector<Pair>& ended) {
    PartnerList& mine = partners[size_t(d)];
    for (size_t i = mine.size(); i-- > 0;) {
      const Id p = mine[i];
      if (StillOverlap(d, p)) continue;
      ended.push_back(Ordered(d, p));
      mine[i] = mine.back();
      mine.pop_back();
      DropPartner(p, d);
    }
  }

  // Whether a and b are already paired. Partner lists are short; long ones are
  // marked instead of scanned.
  bool Paired(Id a, Id b, uint32_t s) const {
    if (s != 0) return marks[size_t(b)] == s;
    return partners[size_t(a)].contains(b);
  }

  // Starts the pairs of a changed box with every box it now overlaps.
  void BeginPairs(Id d, std::vector<Pair>& begun) {
    if (slots[size_t(d)] != Slot::kLive || !grid.Has(d)) return;
    uint32_t s = 0;
    if (partners[size_t(d)].size() > kScanLimit) {
      s = NextStamp();
      const PartnerList& list = partners[size_t(d)];
      for (size_t i = 0; i < list.size(); ++i) marks[size_t(list[i])] = s;
    }
    grid.ForEachOverlap(boxes[size_t(d)], [&](Id c) {
      if (c == d || Paired(d, c, s)) return;
      if (s != 0) marks[size_t(c)] = s;
      partners[size_t(d)].push_back(c);
      partners[size_t(c)].push_back(d);
      begun.push_back(Ordered(d, c));
    });
  }
};

TriggerWorld::TriggerWorld() : impl_(new Impl) {}

TriggerWorld::~TriggerWorld() { delete impl_; }

TriggerWorld::Id TriggerWorld::Add(const Rect& box) {
  Impl& w = *impl_;
  Id id;
  if (!w.freeIds.empty()) {
    id = w.freeIds.back();
    w.freeIds.pop_back();
  } else {
    id = static_cast<Id>(w.slots.size());
    w.boxes.emplace_back();
    w.slots.push_back(Slot::kFree);
    w.isDirty.push_back(0);
    w.marks.push_back(0);
    w.partners.emplace_back();
  }
  w.boxes[size_t(id)] = box;
  w.slots[size_t(id)] = Slot::kLive;
  if (HasArea(box)) w.grid.Insert(id, box);
  w.Touch(id);
  ++w.count;
  return id;
}

void TriggerWorld::Move(Id id, const Rect& box) {
  Impl& w = *impl_;
  if (!w.IsLive(id)) return;
  w.boxes[size_t(id)] = box;
  if (HasArea(box)) {
    w.grid.Update(id, box);
  } else {
    w.grid.Erase(id);
  }
  w.Touch(id);
}

void TriggerWorld::Remove(Id id) {
  Impl& w = *impl_;
  if (!w.IsLive(id)) return;
  // The slot stays taken until the next Step has reported the ended pairs.
  w.slots[size_t(id)] = Slot::kRemoved;
  w.grid.Erase(id);
  w.Touch(id);
  --w.count;
}

bool TriggerWorld::Contains(Id id) const { return impl_->IsLive(id); }

int TriggerWorld::Count() const { return impl_->count; }

void TriggerWorld::Step(std::vector<Pair>& begun, std::vector<Pair>& ended) {
  Impl& w = *impl_;
  begun.clear();
  ended.clear();
  w.grid.Tune();
  for (Id d : w.dirty) w.EndPairs(d, ended);
  for (Id d : w.dirty) w.BeginPairs(d, begun);
  for (Id d : w.dirty) {
    w.isDirty[size_t(d)] = 0;
    if (w.slots[size_t(d)] != Slot::kRemoved) continue;
    w.slots[size_t(d)] = Slot::kFree;
    w.freeIds.push_back(d);
  }
  w.dirty.clear();
}

void TriggerWorld::Query(Vec2 p, std::vector<Id>& out) const {
  const Impl& w = *impl_;
  out.clear();
  w.grid.ForEachAt(p, [&](Id id) {
    if (w.boxes[size_t(id)].Contains(p)) out.push_back(id);
  });
}

}  // namespace tn
