/*
 * Builds and edits the tree of scene objects and drives the callbacks of their components.
 * Creation goes through the scene, which owns the memory, while parent and child links are plain
 * pointers that must be kept in step with the scene's root list. Activation, re-parenting and
 * destruction all pass through UpdateActive, which runs Awake, OnEnable and OnDisable as the
 * effective state changes. Destroying only marks objects and runs their callbacks; Scene::Sweep
 * frees them later.
 */
#include "platform/GameObject.h"

#include <algorithm>
#include <cstdio>

#include "platform/Engine.h"
#include "platform/RoutineScheduler.h"
#include "platform/Scene.h"

namespace tn {

GameObject::GameObject(std::string name, Scene* scene)
    : name_(std::move(name)), scene_(scene), transform_(this), life_(std::make_shared<tn::Life>()) {
  // Without a running engine the serial stays 0.
  if (auto* e = Engine::Current()) serial_ = e->NextSerial();
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name, GameObject* parent) {
  Scene& scene = parent ? *parent->scene_ : Engine::Get().scenes().active();
  return scene.CreateObject(name, parent);
}

void GameObject::Destroy(GameObject* obj) {
  // A second request is ignored, so the teardown callbacks cannot run twice.
  if (!obj || obj->destroyPending_) return;
  obj->MarkDestroyed();
}

void GameObject::MarkDestroyed() {
  // Deactivate first so OnDisable, routine stops and trigger exits happen now;
  // the memory goes at the end of the frame.
  bool wasActive = activeInHierarchy_;
  if (wasActive) {
    activeSelf_ = false;
    // With activeSelf_ already false the result is inactive whatever the parent's state, so the
    // whole subtree gets its OnDisable before any OnDestroy.
    UpdateActive(parent_ ? parent_->activeInHierarchy_ : true);
  }
  std::vector<GameObject*> stack{this};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    o->destroyPending_ = true;
    // Scene::Sweep returns at once unless this flag is set, so the object would stay in memory
    // without it.
    o->scene_->sweepDue_ = true;
    for (auto& c : o->components_) {
      // A child destroyed earlier in the same frame is still linked here; its components have had
      // their OnDestroy.
      if (c->destroyed_) continue;
      c->destroyed_ = true;
      // Repeats the stop for objects that were already inactive, which UpdateActive did not visit.
      if (auto* e = Engine::Current()) e->routines().StopAll(c.get());
      // A component that never woke gets no OnDestroy.
      if (c->awoken_) c->OnDestroy();
    }
    for (auto* ch : o->children_) stack.push_back(ch);
  }
}

void GameObject::DontDestroyOnLoad(GameObject* obj) {
  if (!obj) return;
  // Scene::Adopt unlinks the object from a root list only, so it has to be a root first.
  if (obj->parent_) obj->SetParent(nullptr, true);
  Engine::Get().scenes().persistent().Adopt(obj);
}

void GameObject::SetActive(bool on) {
  if (activeSelf_ == on || destroyPending_) return;
  activeSelf_ = on;
  UpdateActive(parent_ ? parent_->activeInHierarchy_ : true);
}

// Recomputes the effective state and passes it down. An unchanged state ends the walk: when a
// parent is switched on, a child with activeSelf_ false stays inactive and nothing below it is
// visited.
void GameObject::UpdateActive(bool parentActive) {
  bool now = parentActive && activeSelf_;
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  // Components of this object first, then the children, as a depth-first walk.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->destroyed_) continue;
    if (now) {
      if (!c->awoken_) {
        // Set before the call, so a nested activation from inside Awake cannot run it again.
        c->awoken_ = true;
        c->Awake();
      }
      // Awake may have deactivated the object or disabled the component, so both are read again.
      if (c->enabled_ && !c->enabledCalled_ && activeInHierarchy_) {
        c->enabledCalled_ = true;
        c->OnEnable();
      }
    } else {
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
      }
      if (auto* e = Engine::Current()) e->routines().StopAll(c);
    }
  }
  // Passes the current field rather than the value computed above, since a callback may have
  // switched the object meanwhile.
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->UpdateActive(activeInHierarchy_);
}

void GameObject::Attach(std::unique_ptr<Component> c, uint8_t callbacks) {
  Component* raw = c.get();
  raw->object_ = this;
  raw->callbacks_ = callbacks;
  components_.push_back(std::move(c));
  if (auto* e = Engine::Current()) e->Register(raw);
  // On an inactive object Awake waits for the first activation, in UpdateActive.
  if (!activeInHierarchy_ || destroyPending_) return;
  raw->awoken_ = true;
  raw->Awake();
  // Awake may already have caused OnEnable, or destroyed the component; enabledCalled_ keeps
  // OnEnable and OnDisable paired.
  if (raw->enabled_ && activeInHierarchy_ && !raw->enabledCalled_ && !raw->destroyed_) {
    raw->enabledCalled_ = true;
    raw->OnEnable();
  }
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == this) return;
  // World values are read while the old parent is still linked; they are the pose to restore
  // below.
  Vec3 worldPos = transform_.position();
  float worldRot = transform_.rotation();
  Vec3 worldScale = transform_.lossyScale();
  auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  if (parent && parent->scene_ != scene_) {
    // Objects belong to the scene of their parent.
    Scene* from = scene_;
    Scene* to = parent->scene_;
    // Ownership of the whole subtree moves along, because each scene frees only what is in its own
    // objects_.
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
      GameObject* o = stack.back();
      stack.pop_back();
      auto it = std::find_if(from->objects_.begin(), from->objects_.end(),
                             [o](auto& p) { return p.get() == o; });
      if (it != from->objects_.end()) {
        to->objects_.push_back(std::move(*it));
        from->objects_.erase(it);
      }
      o->scene_ = to;
      // A pending destroy must be swept by the new owner, so the request travels with the object.
      to->sweepDue_ |= o->destroyPending_;
      for (auto* ch : o->children_) stack.push_back(ch);
    }
  }
  parent_ = parent;
  transform_.Touch();
  (parent ? parent->children_ : scene_->roots_).push_back(this);
  if (worldPositionStays && !transform_.IsRect()) {
    Vec3 ps = parent ? parent->transform_.lossyScale() : Vec3{1, 1, 1};
    float pr = parent ? parent->transform_.rotation() : 0.0f;
    // A world rotation of 90 under a parent at 30 becomes a local 60; likewise world scale 6 under
    // scale 2 becomes 3, and a zero parent scale gives 0 instead of a division by zero.
    transform_.SetLocalRotation(worldRot - pr);
    transform_.SetLocalScale(Vec3{ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                                  ps.z != 0 ? worldScale.z / ps.z : 0});
    transform_.SetPosition(worldPos);
  }
  // The new parent may be active where the old one was not, or the reverse.
  UpdateActive(parent ? parent->activeInHierarchy_ : true);
}

int GameObject::GetSiblingIndex() const {
  auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
  auto it = std::find(siblings.begin(), siblings.end(), this);
  return static_cast<int>(it - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
  auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
  // Removed before the index is clamped, so the index counts the other siblings: moving A to 1 in
  // A, B, C gives B, A, C.
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

// The oversized index is clamped to the end of the list.
void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

GameObject* GameObject::Find(const std::string& path) const {
  const GameObject* cur = this;
  size_t start = 0;
  // Each turn descends one name: "Panel/Button" looks for Panel among the children, then Button
  // among Panel's. An empty part matches only a child with an empty name.
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    GameObject* next = nullptr;
    for (auto* ch : cur->children_)
      if (ch->name_ == part && !ch->destroyPending_) {
        next = ch;
        break;
      }
    if (!next) return nullptr;
    cur = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<GameObject*>(cur);
}

std::string GameObject::Path() const {
  std::string p = name_;
  for (const GameObject* o = parent_; o; o = o->parent_) p = o->name_ + "/" + p;
  return p;
}

int GameObject::SendMessage(const std::string& operation, int arg) {
  int n = 0;
  // Index loop: an operation may add components.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->destroyed_) continue;
    if (c->Call(operation, arg)) ++n;
  }
  return n;
}

}  // namespace tn
