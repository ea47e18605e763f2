#pragma once
#include <cstdint>
#include <vector>

#include "platform/Math.h"

namespace tn {

// Overlap bookkeeping for axis-aligned box triggers with a broad phase. Boxes are
// added, moved and removed by id; Step reports the pairs that began and ended
// overlapping since the last Step. A removed box's pairs are reported as ended by
// the next Step, and its id is not reused before that Step has run.
class TriggerWorld {
 public:
  using Id = int32_t;
  struct Pair {
    Id a, b;  // a < b
  };

  TriggerWorld();
  ~TriggerWorld();

  // Adds a box; it takes part from the next Step.
  Id Add(const Rect& box);
  // Changes a box's bounds.
  void Move(Id id, const Rect& box);
  // Removes a box.
  void Remove(Id id);
  bool Contains(Id id) const;
  int Count() const;

  // Finds the begun and ended overlaps since the last Step (overlap means the
  // interiors intersect: boxes that only touch do not overlap).
  void Step(std::vector<Pair>& begun, std::vector<Pair>& ended);
  // Ids of boxes containing a point.
  void Query(Vec2 p, std::vector<Id>& out) const;

 private:
  struct Impl;
  Impl* impl_;
};

}  // namespace tn
