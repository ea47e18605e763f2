#pragma once
#include <functional>
#include <map>
#include <string>

namespace tn {

class GameObject;

// Named templates: a factory builds a fresh object tree under a parent. Game code
// creates "Prefab/ItemTile" and the like by name, as it would load a resource.
class PrefabRegistry {
 public:
  using Factory = std::function<GameObject*(GameObject* parent)>;

  // Adds or replaces the template stored under name.
  static void Register(const std::string& name, Factory factory);
  // Whether a template of that name exists.
  static bool Has(const std::string& name);
  // Builds a copy of the named template under parent (the active scene's root when
  // null); an unknown name is reported on stderr and gives null.
  static GameObject* Instantiate(const std::string& name, GameObject* parent = nullptr);

 private:
  static std::map<std::string, Factory>& Templates();
};

}  // namespace tn
