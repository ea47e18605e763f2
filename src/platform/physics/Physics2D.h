#pragma once
#include <unordered_map>
#include <vector>

#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/physics/TriggerWorld.h"

namespace tn {

class BoxCollider2D;

// The engine's 2D physics: every enabled collider for pointer hits, and the
// trigger overlaps with their enter and exit reports.
class Physics2D {
 public:
  // Called by colliders as they are enabled and disabled.
  void Add(BoxCollider2D* c);
  void Remove(BoxCollider2D* c);

  // Updates trigger bounds and reports begun overlaps (and ended ones not yet reported).
  void Step();
  // The enabled collider under a world point nearest to the camera, or null.
  BoxCollider2D* Raycast(Vec2 world) const;
  // Every enabled collider under a world point.
  std::vector<BoxCollider2D*> OverlapPointAll(Vec2 world) const;
  int colliderCount() const { return static_cast<int>(colliders_.size()); }
  int triggerCount() const { return world_.Count(); }
  // Triggers currently overlapping c.
  std::vector<BoxCollider2D*> Overlaps(const BoxCollider2D* c) const;

 private:
  void EndPair(TriggerWorld::Id a, TriggerWorld::Id b, bool reportToA, bool reportToB);
  static void ReportEnter(BoxCollider2D* self, BoxCollider2D* other);
  static void ReportExit(BoxCollider2D* self, BoxCollider2D* other);

  std::vector<BoxCollider2D*> colliders_;
  TriggerWorld world_;
  struct Proxy {
    Ref<BoxCollider2D> collider;
    Rect box;
    std::vector<TriggerWorld::Id> partners;
  };
  std::unordered_map<TriggerWorld::Id, Proxy> proxies_;
  std::vector<TriggerWorld::Pair> begun_, ended_;
};

}  // namespace tn
