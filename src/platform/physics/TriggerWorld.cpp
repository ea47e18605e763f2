#include "platform/physics/TriggerWorld.h"

#include <algorithm>
#include <set>
#include <unordered_map>

namespace tn {

// Placeholder brute force until the broad phase lands.
struct TriggerWorld::Impl {
  std::unordered_map<Id, Rect> boxes;
  std::set<std::pair<Id, Id>> pairs;
  Id next = 0;
};

TriggerWorld::TriggerWorld() : impl_(new Impl) {}
TriggerWorld::~TriggerWorld() { delete impl_; }
TriggerWorld::Id TriggerWorld::Add(const Rect& box) {
  Id id = impl_->next++;
  impl_->boxes[id] = box;
  return id;
}
void TriggerWorld::Move(Id id, const Rect& box) { impl_->boxes[id] = box; }
void TriggerWorld::Remove(Id id) { impl_->boxes.erase(id); }
bool TriggerWorld::Contains(Id id) const { return impl_->boxes.count(id) != 0; }
int TriggerWorld::Count() const { return static_cast<int>(impl_->boxes.size()); }
void TriggerWorld::Step(std::vector<Pair>& begun, std::vector<Pair>& ended) {
  std::set<std::pair<Id, Id>> now;
  for (auto& [a, ra] : impl_->boxes)
    for (auto& [b, rb] : impl_->boxes)
      if (a < b && ra.Intersects(rb)) now.insert({a, b});
  for (auto& p : now)
    if (!impl_->pairs.count(p)) begun.push_back({p.first, p.second});
  for (auto& p : impl_->pairs)
    if (!now.count(p)) ended.push_back({p.first, p.second});
  impl_->pairs = std::move(now);
}
void TriggerWorld::Query(Vec2 p, std::vector<Id>& out) const {
  for (auto& [id, r] : impl_->boxes)
    if (r.Contains(p)) out.push_back(id);
}

}  // namespace tn
