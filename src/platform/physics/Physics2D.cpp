/*
 * Answers pointer queries by scanning colliders_, and turns the trigger world's begun and ended
 * pairs into enter and exit calls on components. Each registered trigger has an entry in proxies_
 * under its world id, which the collider keeps in its proxy field, and both sides of a pair list
 * each other as partners. Handlers run in the middle of Step and Remove and may add or remove
 * colliders, so entries are looked up afresh for each pair.
 */
#include "platform/physics/Physics2D.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/physics/BoxCollider2D.h"

namespace tn {

void Physics2D::Add(BoxCollider2D* c) {
  if (std::find(colliders_.begin(), colliders_.end(), c) == colliders_.end()) colliders_.push_back(c);
  if (!c->isTrigger || c->proxy >= 0) return;
  Rect b = c->bounds();
  TriggerWorld::Id id = world_.Add(b);
  c->proxy = id;
  proxies_[id] = Proxy{Ref<BoxCollider2D>(c), b, {}};
}

void Physics2D::Remove(BoxCollider2D* c) {
  colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), c), colliders_.end());
  if (c->proxy < 0) return;
  TriggerWorld::Id id = c->proxy;
  // Cleared before any handler runs, so a second Remove, as from OnDisable and then OnDestroy,
  // stops at the check above.
  c->proxy = -1;
  world_.Remove(id);
  auto it = proxies_.find(id);
  if (it == proxies_.end()) return;
  // The remaining side hears of the end at once, while the leaving one still exists.
  std::vector<TriggerWorld::Id> partners = it->second.partners;
  // EndPair erases from the partner list, hence the loop over a copy.
  for (auto p : partners) EndPair(p, id, true, false);
  proxies_.erase(id);
}

// Acts only while a still lists b, so a pair already ended by Remove is not reported again when
// the next Step returns it.
void Physics2D::EndPair(TriggerWorld::Id a, TriggerWorld::Id b, bool reportToA, bool reportToB) {
  auto ia = proxies_.find(a), ib = proxies_.find(b);
  if (ia == proxies_.end() || ib == proxies_.end()) return;
  auto& pa = ia->second.partners;
  auto& pb = ib->second.partners;
  auto found = std::find(pa.begin(), pa.end(), b);
  if (found == pa.end()) return;
  pa.erase(found);
  pb.erase(std::remove(pb.begin(), pb.end(), a), pb.end());
  BoxCollider2D* ca = ia->second.collider.get();
  BoxCollider2D* cb = ib->second.collider.get();
  if (!ca || !cb) return;
  if (reportToA) ReportExit(ca, cb);
  if (reportToB) ReportExit(cb, ca);
}

void Physics2D::ReportEnter(BoxCollider2D* self, BoxCollider2D* other) {
  GameObject* o = self->gameObject();
  if (!o->activeInHierarchy()) return;
  // Indexed, with the size read anew each time, since a handler may change the component list.
  for (size_t i = 0; i < o->components().size(); ++i) o->components()[i]->OnTriggerEnter2D(*other);
}

void Physics2D::ReportExit(BoxCollider2D* self, BoxCollider2D* other) {
  GameObject* o = self->gameObject();
  if (!o->activeInHierarchy() || o->destroyed()) return;
  for (size_t i = 0; i < o->components().size(); ++i) o->components()[i]->OnTriggerExit2D(*other);
}

void Physics2D::Step() {
  // A collider may have been made a trigger after it was enabled.
  for (auto* c : colliders_)
    if (c->isTrigger && c->proxy < 0) {
      Rect b = c->bounds();
      TriggerWorld::Id id = world_.Add(b);
      c->proxy = id;
      proxies_[id] = Proxy{Ref<BoxCollider2D>(c), b, {}};
    }
  for (auto& [id, p] : proxies_) {
    BoxCollider2D* c = p.collider.get();
    if (!c) continue;
    Rect b = c->bounds();
    // Unchanged boxes are not passed on, as each Move makes the world search for that box's
    // overlaps again.
    if (b.minX != p.box.minX || b.minY != p.box.minY || b.maxX != p.box.maxX || b.maxY != p.box.maxY) {
      p.box = b;
      world_.Move(id, b);
    }
  }
  begun_.clear();
  ended_.clear();
  world_.Step(begun_, ended_);
  for (auto& e : ended_) EndPair(e.a, e.b, true, true);
  for (auto& b : begun_) {
    auto ia = proxies_.find(b.a), ib = proxies_.find(b.b);
    if (ia == proxies_.end() || ib == proxies_.end()) continue;
    auto& pa = ia->second.partners;
    if (std::find(pa.begin(), pa.end(), b.b) != pa.end()) continue;
    // Recorded before the reports, so a handler that calls Overlaps sees the pair, and one that
    // removes a side ends it.
    pa.push_back(b.b);
    ib->second.partners.push_back(b.a);
    BoxCollider2D* ca = ia->second.collider.get();
    BoxCollider2D* cb = ib->second.collider.get();
    if (!ca || !cb) continue;
    ReportEnter(ca, cb);
    // The first report may have removed either side.
    if (proxies_.count(b.a) && proxies_.count(b.b)) ReportEnter(cb, ca);
  }
}

BoxCollider2D* Physics2D::Raycast(Vec2 world) const {
  BoxCollider2D* best = nullptr;
  float bestZ = 0;
  for (auto* c : colliders_) {
    if (!c->isActiveAndEnabled() || !c->OverlapPoint(world)) continue;
    float z = c->depth();
    // The smaller z is nearer; at equal z the collider added first wins.
    if (!best || z < bestZ) {
      best = c;
      bestZ = z;
    }
  }
  return best;
}

std::vector<BoxCollider2D*> Physics2D::OverlapPointAll(Vec2 world) const {
  std::vector<BoxCollider2D*> out;
  for (auto* c : colliders_)
    if (c->isActiveAndEnabled() && c->OverlapPoint(world)) out.push_back(c);
  return out;
}

std::vector<BoxCollider2D*> Physics2D::Overlaps(const BoxCollider2D* c) const {
  std::vector<BoxCollider2D*> out;
  // Reads the recorded pairs instead of testing bounds now. An unregistered collider has proxy -1,
  // which is never a key, so its result is empty.
  auto it = proxies_.find(c->proxy);
  if (it == proxies_.end()) return out;
  for (auto p : it->second.partners) {
    auto ip = proxies_.find(p);
    if (ip != proxies_.end())
      if (auto* o = ip->second.collider.get()) out.push_back(o);
  }
  return out;
}

}  // namespace tn
