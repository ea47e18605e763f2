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
  TriggerWorld(const TriggerWorld&) = delete;
  TriggerWorld& operator=(const TriggerWorld&) = delete;

  // Adds a box; it takes part from the next Step.
  Id Add(const Rect& box);
  // Changes a box's bounds. Unknown or removed ids are ignored.
  void Move(Id id, const Rect& box);
  // Removes a box. Unknown or removed ids are ignored.
  void Remove(Id id);
  // Whether the id names a box that is in the world (added and not removed).
  bool Contains(Id id) const;
  // Number of boxes in the world.
  int Count() const;

  // Finds the begun and ended overlaps since the last Step (overlap means the
  // interiors intersect: boxes that only touch do not overlap, and a box without
  // area overlaps nothing). Replaces the contents of both lists.
  void Step(std::vector<Pair>& begun, std::vector<Pair>& ended);
  // Ids of boxes containing a point, edges included, as they are now (not as of
  // the last Step); boxes without area hold no point. Replaces the contents of `out`.
  void Query(Vec2 p, std::vector<Id>& out) const;

 private:
  struct Impl;
  Impl* impl_;
};

}  // namespace tn
