#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Transform.h"

namespace tn {

class Scene;

// A scene object: name, tag, activation, a place in the hierarchy, a transform and
// components. Owned by its scene; hold a Ref<GameObject> to outlive it safely.
class GameObject {
 public:
  GameObject(std::string name, Scene* scene);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  // Creates an object in the active scene (or under a parent, in the parent's scene).
  static GameObject* Create(const std::string& name, GameObject* parent = nullptr);
  // Destroys an object and its children at the end of the frame.
  static void Destroy(GameObject* obj);
  // Moves a root object into the root that survives scene loads.
  static void DontDestroyOnLoad(GameObject* obj);

  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(const std::string& t) const { return tag_ == t; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Activates or deactivates this object; the hierarchy below follows.
  void SetActive(bool on);
  bool destroyed() const { return destroyPending_; }

  GameObject* parent() const { return parent_; }
  // Re-parents; with worldPositionStays the object keeps its place on screen.
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  const std::vector<GameObject*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject* GetChild(int i) const { return children_.at(static_cast<size_t>(i)); }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  // Finds a descendant by a path of names ("Panel/Button"), inactive ones included.
  GameObject* Find(const std::string& path) const;
  // Names from the scene root joined by "/".
  std::string Path() const;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene* scene() const { return scene_; }

  // Adds a component; Awake runs at once when the object is active.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c), CallbacksOf<T>());
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // Searches this object and its descendants, depth first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto* ch : children_)
      if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto* ch : children_) ch->GetComponentsInChildren<T>(out, includeInactive);
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls the named operation on every component of this object that has it.
  // Returns how many components received it.
  int SendMessage(const std::string& operation, int arg = 0);

  LifeToken Life() const { return life_; }
  // Creation order, used to run Awake and Start in the order objects were made.
  uint64_t serial() const { return serial_; }

 private:
  friend class Scene;
  friend class Engine;
  void Attach(std::unique_ptr<Component> c, uint8_t callbacks);
  void UpdateActive(bool parentActive);
  void MarkDestroyed();

  std::string name_;
  std::string tag_ = "Untagged";
  Scene* scene_;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyPending_ = false;
  uint64_t serial_ = 0;
  LifeToken life_;
};

}  // namespace tn
