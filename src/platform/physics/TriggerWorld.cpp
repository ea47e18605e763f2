#include "platform/physics/TriggerWorld.h"

#include "platform/physics/BoxGrid.h"

#include <algorithm>
#include <span>

namespace tn {

namespace {

using Id = TriggerWorld::Id;

enum class State : uint8_t { kFree, kLive, kRemoved };

// Positive area; false for NaN bounds too.
bool HasArea(const Rect& r) { return r.minX < r.maxX && r.minY < r.maxY; }

TriggerWorld::Pair Ordered(Id x, Id y) { return x < y ? TriggerWorld::Pair{x, y} : TriggerWorld::Pair{y, x}; }

// Everything a step reads about one box, in one cache line: its bounds as last
// given, its state and its current partners. Most boxes have a handful of
// partners, kept inline; the rest spill into a list of their own.
struct alignas(64) Record {
  static constexpr uint32_t kInline = 9;
  Rect box;
  int32_t spill = -1;  // index of the spilled partners, or -1
  uint32_t count = 0;  // partners
  State state = State::kFree;
  bool dirty = false;
  Id inline_[kInline];
};
static_assert(sizeof(Record) == 64);

}  // namespace

// Only boxes touched since the last Step (the dirty list) are looked at, so a step
// costs in proportion to the boxes that changed, not to all boxes. A changed box's
// partners are set to what the grid finds now, and the difference is reported.
struct TriggerWorld::Impl {
  BoxGrid grid;
  std::vector<Record> recs;
  std::vector<std::vector<Id>> spills;
  std::vector<int32_t> freeSpills;
  std::vector<Id> dirty;
  std::vector<Id> freeIds;
  std::vector<Id> near, old;  // scratch for Step
  std::vector<size_t> nearEnd;  // where each dirty box's overlaps end in `near`
  std::vector<uint64_t> keys, keysTmp;  // scratch for SortDirty
  // Dirty lists at least this long are sorted by place before use.
  static constexpr size_t kSortFrom = 4096;
  // How many boxes ahead the step asks for memory.
  static constexpr size_t kAhead = 8;
  int count = 0;
  // Lists at most this many pairs apart are compared directly, longer ones sorted.
  static constexpr size_t kCompareLimit = 64;

  bool IsLive(Id id) const {
    return id >= 0 && id < static_cast<Id>(recs.size()) && recs[size_t(id)].state == State::kLive;
  }

  // Whether the grid holds the box.
  static bool Filed(const Record& r) { return r.state == State::kLive && HasArea(r.box); }

  void Touch(Id id) {
    Record& r = recs[size_t(id)];
    if (r.dirty) return;
    r.dirty = true;
    dirty.push_back(id);
  }

  Id PartnerAt(const Record& r, uint32_t i) const {
    return i < Record::kInline ? r.inline_[i] : spills[size_t(r.spill)][i - Record::kInline];
  }

  bool HasPartner(const Record& r, Id id) const {
    const uint32_t n = std::min(r.count, Record::kInline);
    for (uint32_t i = 0; i < n; ++i) {
      if (r.inline_[i] == id) return true;
    }
    if (r.count <= Record::kInline) return false;
    const std::vector<Id>& more = spills[size_t(r.spill)];
    return std::find(more.begin(), more.end(), id) != more.end();
  }

  void AddPartner(Record& r, Id id) {
    if (r.count < Record::kInline) {
      r.inline_[r.count++] = id;
      return;
    }
    if (r.spill < 0) {
      if (freeSpills.empty()) {
        r.spill = static_cast<int32_t>(spills.size());
        spills.emplace_back();
      } else {
        r.spill = freeSpills.back();
        freeSpills.pop_back();
      }
    }
    spills[size_t(r.spill)].push_back(id);
    ++r.count;
  }

  void DropPartner(Record& r, Id id) {
    for (uint32_t i = 0; i < r.count; ++i) {
      if (PartnerAt(r, i) != id) continue;
      const Id last = PartnerAt(r, r.count - 1);
      if (i < Record::kInline) {
        r.inline_[i] = last;
      } else {
        spills[size_t(r.spill)][i - Record::kInline] = last;
      }
      if (--r.count >= Record::kInline) spills[size_t(r.spill)].pop_back();
      return;
    }
  }

  void SetPartners(Record& r, const Id* begin, const Id* end) {
    r.count = 0;
    if (r.spill >= 0) spills[size_t(r.spill)].clear();
    for (const Id* id = begin; id != end; ++id) AddPartner(r, *id);
  }

  void FreeSpill(Record& r) {
    if (r.spill < 0) return;
    spills[size_t(r.spill)].clear();
    freeSpills.push_back(r.spill);
    r.spill = -1;
  }

  // Orders the dirty list by where the boxes sit in the grid, so the searches
  // sweep the grid's memory instead of jumping about. Only worth it on lists
  // too long for the caches.
  void SortDirty() {
    const size_t n = dirty.size();
    keys.resize(n);
    for (size_t i = 0; i < n; ++i) {
      if (i + 2 * kAhead < n) __builtin_prefetch(&recs[size_t(dirty[i + 2 * kAhead])]);
      const Record& r = recs[size_t(dirty[i])];
      const uint32_t at = Filed(r) ? grid.OrderOf(r.box) : 0;
      keys[i] = (uint64_t(at) << 32) | uint32_t(dirty[i]);
    }
    // Radix sort on the order, a byte a pass; passes where all keys agree are skipped.
    size_t counts[4][256] = {};
    for (uint64_t k : keys) {
      for (int b = 0; b < 4; ++b) ++counts[b][(k >> (32 + 8 * b)) & 0xff];
    }
    keysTmp.resize(n);
    for (int b = 0; b < 4; ++b) {
      size_t* count = counts[b];
      if (count[(keys[0] >> (32 + 8 * b)) & 0xff] == n) continue;
      size_t sum = 0;
      for (size_t& c : std::span(count, 256)) {
        const size_t here = c;
        c = sum;
        sum += here;
      }
      for (uint64_t k : keys) keysTmp[count[(k >> (32 + 8 * b)) & 0xff]++] = k;
      keys.swap(keysTmp);
    }
    for (size_t i = 0; i < n; ++i) dirty[i] = static_cast<Id>(uint32_t(keys[i]));
  }

  // Finds what every changed box overlaps now, into `near`. The searches only
  // read, so the records and cells they need are asked for a few boxes ahead,
  // overlapping the waits for memory on large worlds.
  void FindOverlaps() {
    const size_t n = dirty.size();
    near.clear();
    nearEnd.resize(n);
    for (size_t i = 0; i < n; ++i) {
      if (i + 2 * kAhead < n) __builtin_prefetch(&recs[size_t(dirty[i + 2 * kAhead])]);
      if (i + kAhead < n) {
        const Record& ahead = recs[size_t(dirty[i + kAhead])];
        if (Filed(ahead)) grid.Prefetch(ahead.box);
      }
      const Id d = dirty[i];
      const Record& r = recs[size_t(d)];
      if (Filed(r)) {
        grid.ForEachOverlap(r.box, [&](Id c) {
          if (c != d) near.push_back(c);
        });
      }
      nearEnd[i] = near.size();
    }
  }

  // Settles every changed box in turn, and frees the ids of removed ones.
  void SettleAll(std::vector<Pair>& begun, std::vector<Pair>& ended) {
    const size_t n = dirty.size();
    for (size_t i = 0; i < n; ++i) {
      if (i + 2 * kAhead < n) __builtin_prefetch(&recs[size_t(dirty[i + 2 * kAhead])]);
      if (i + kAhead < n) {
        // The partners it has now and those it will have.
        const size_t j = i + kAhead;
        const Record& ahead = recs[size_t(dirty[j])];
        for (uint32_t k = 0; k < std::min(ahead.count, Record::kInline); ++k) {
          __builtin_prefetch(&recs[size_t(ahead.inline_[k])]);
        }
        for (size_t k = nearEnd[j - 1]; k < nearEnd[j]; ++k) __builtin_prefetch(&recs[size_t(near[k])]);
      }
      const Id d = dirty[i];
      Record& r = recs[size_t(d)];
      r.dirty = false;
      Settle(d, near.data() + (i > 0 ? nearEnd[i - 1] : 0), near.data() + nearEnd[i], begun, ended);
      if (r.state != State::kRemoved) continue;
      // Its pairs have all ended, so the id is free for the next Add.
      r.state = State::kFree;
      FreeSpill(r);
      freeIds.push_back(d);
    }
    dirty.clear();
  }

  // Brings a changed box's pairs to what it overlaps now, `near`, reporting the
  // difference. The partners' own lists follow, so a pair is settled by whichever
  // of its boxes comes first.
  void Settle(Id d, Id* nearBegin, Id* nearEnd, std::vector<Pair>& begun, std::vector<Pair>& ended) {
    Record& r = recs[size_t(d)];
    if (r.count == 0 && nearBegin == nearEnd) return;
    bool changed = false;
    const size_t found = size_t(nearEnd - nearBegin);
    if (size_t(r.count) * found <= kCompareLimit) {
      for (uint32_t i = 0; i < r.count; ++i) {
        const Id p = PartnerAt(r, i);
        if (std::find(nearBegin, nearEnd, p) != nearEnd) continue;
        ended.push_back(Ordered(d, p));
        DropPartner(recs[size_t(p)], d);
        changed = true;
      }
      for (const Id* c = nearBegin; c != nearEnd; ++c) {
        if (HasPartner(r, *c)) continue;
        begun.push_back(Ordered(d, *c));
        AddPartner(recs[size_t(*c)], d);
        changed = true;
      }
    } else {
      old.clear();
      for (uint32_t i = 0; i < r.count; ++i) old.push_back(PartnerAt(r, i));
      std::sort(old.begin(), old.end());
      std::sort(nearBegin, nearEnd);
      auto o = old.begin();
      Id* n = nearBegin;
      while (o != old.end() || n != nearEnd) {
        if (n == nearEnd || (o != old.end() && *o < *n)) {
          ended.push_back(Ordered(d, *o));
          DropPartner(recs[size_t(*o)], d);
          changed = true;
          ++o;
        } else if (o == old.end() || *n < *o) {
          begun.push_back(Ordered(d, *n));
          AddPartner(recs[size_t(*n)], d);
          changed = true;
          ++n;
        } else {
          ++o;
          ++n;
        }
      }
    }
    if (changed) SetPartners(r, nearBegin, nearEnd);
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
    id = static_cast<Id>(w.recs.size());
    w.recs.emplace_back();
  }
  Record& r = w.recs[size_t(id)];
  r.box = box;
  r.state = State::kLive;
  if (HasArea(box)) w.grid.Insert(id, box);
  w.Touch(id);
  ++w.count;
  return id;
}

void TriggerWorld::Move(Id id, const Rect& box) {
  Impl& w = *impl_;
  if (!w.IsLive(id)) return;
  Record& r = w.recs[size_t(id)];
  const bool had = HasArea(r.box), has = HasArea(box);
  if (had && has) {
    w.grid.Update(id, r.box, box);
  } else if (had) {
    w.grid.Erase(id, r.box);
  } else if (has) {
    w.grid.Insert(id, box);
  }
  r.box = box;
  w.Touch(id);
}

void TriggerWorld::Remove(Id id) {
  Impl& w = *impl_;
  if (!w.IsLive(id)) return;
  // The id stays taken until the next Step has reported the ended pairs.
  Record& r = w.recs[size_t(id)];
  r.state = State::kRemoved;
  if (HasArea(r.box)) w.grid.Erase(id, r.box);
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
  if (w.dirty.size() >= Impl::kSortFrom) w.SortDirty();
  w.FindOverlaps();
  w.SettleAll(begun, ended);
}

void TriggerWorld::Query(Vec2 p, std::vector<Id>& out) const {
  out.clear();
  impl_->grid.ForEachAt(p, [&](Id id) { out.push_back(id); });
}

}  // namespace tn
