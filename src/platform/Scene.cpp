/*
 * Owns the scene's objects and frees them in a deferred step. Objects enter through CreateObject,
 * Adopt or a re-parenting, and roots_ lists those without a parent. Destroying an object sets
 * sweepDue_, and the next Sweep unlinks, unregisters and frees what was marked.
 */
#include "platform/Scene.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace tn {

Scene::~Scene() { Clear(); }

GameObject* Scene::CreateObject(const std::string& name, GameObject* parent) {
  // An object always lives in its parent's scene.
  if (parent && parent->scene() != this) return parent->scene()->CreateObject(name, parent);
  auto obj = std::make_unique<GameObject>(name, this);
  GameObject* raw = obj.get();
  objects_.push_back(std::move(obj));
  if (parent) {
    raw->parent_ = parent;
    parent->children_.push_back(raw);
    // Copied directly, as a new object has no components to notify.
    raw->activeInHierarchy_ = parent->activeInHierarchy_;
  } else {
    roots_.push_back(raw);
  }
  return raw;
}

void Scene::Adopt(GameObject* obj) {
  if (!obj || obj->scene_ == this) return;
  Scene* from = obj->scene_;
  from->roots_.erase(std::remove(from->roots_.begin(), from->roots_.end(), obj), from->roots_.end());
  std::vector<GameObject*> stack{obj};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    auto it = std::find_if(from->objects_.begin(), from->objects_.end(), [o](auto& p) { return p.get() == o; });
    if (it != from->objects_.end()) {
      objects_.push_back(std::move(*it));
      from->objects_.erase(it);
    }
    o->scene_ = this;
    // Keeps a destroy requested in the old scene from being missed here.
    sweepDue_ |= o->destroyPending_;
    for (auto* ch : o->children_) stack.push_back(ch);
  }
  roots_.push_back(obj);
}

int Scene::Sweep() {
  // Most frames destroy nothing: no walk over every object then.
  if (!sweepDue_) return 0;
  sweepDue_ = false;
  // Unlinking and unregistering finish while every object still exists, so the parent pointers
  // read here are valid.
  for (auto& o : objects_) {
    if (!o->destroyPending_) continue;
    GameObject* p = o->parent_;
    // A parent that is itself doomed keeps its child list, since both go in this sweep.
    if (p && !p->destroyPending_) {
      p->children_.erase(std::remove(p->children_.begin(), p->children_.end(), o.get()), p->children_.end());
    } else if (!p) {
      roots_.erase(std::remove(roots_.begin(), roots_.end(), o.get()), roots_.end());
    }
    if (auto* e = Engine::Current())
      for (auto& c : o->components_) e->Unregister(c.get());
  }
  size_t before = objects_.size();
  // Move the doomed out first: their destructors must not see a half-erased vector.
  std::vector<std::unique_ptr<GameObject>> doomed;
  std::vector<std::unique_ptr<GameObject>> kept;
  kept.reserve(objects_.size());
  // Survivors keep their relative order.
  for (auto& o : objects_) (o->destroyPending_ ? doomed : kept).push_back(std::move(o));
  objects_ = std::move(kept);
  doomed.clear();
  return static_cast<int>(before - objects_.size());
}

void Scene::Clear() {
  // Walks a copy, because callbacks run by Destroy may change the root list.
  for (auto* r : std::vector<GameObject*>(roots_)) GameObject::Destroy(r);
  Sweep();
  // Frees what the sweep left, such as objects created by those callbacks.
  objects_.clear();
  roots_.clear();
}

}  // namespace tn
