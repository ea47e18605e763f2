#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"

namespace tn {

class GameObject;

// A loaded scene: owns its objects. The persistent root is a scene too.
class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  // Creates a root object (or a child of parent) owned by this scene.
  GameObject* CreateObject(const std::string& name, GameObject* parent = nullptr);
  const std::vector<GameObject*>& roots() const { return roots_; }
  // Every live object, in creation order.
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

  // Takes a root object from another scene.
  void Adopt(GameObject* obj);
  // Frees objects whose destroy was requested; returns how many.
  int Sweep();
  // Destroys everything (on unload).
  void Clear();

 private:
  friend class GameObject;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> roots_;
  bool sweepDue_ = false;  // an object of this scene was destroyed since the last sweep
};

}  // namespace tn
