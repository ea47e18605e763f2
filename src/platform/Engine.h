#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/Component.h"
#include "platform/ComponentLists.h"
#include "platform/DrawList.h"
#include "platform/Input.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"

namespace tn {

class TweenManager;
class Physics2D;
class PreferenceStore;
class Random;
class Resources;
class SortingLayers;
class PointerDispatcher;
class RoutineScheduler;
class Component;
class GameObject;

// The engine: owns the services and runs one frame at a time against a backend.
// One engine exists at a time; components reach it through Engine::Get().
class Engine {
 public:
  explicit Engine(Backend& backend);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Get();
  static Engine* Current();

  Time& time() { return time_; }
  Input& input() { return input_; }
  SceneManager& scenes() { return *scenes_; }
  TweenManager& tweens() { return *tweens_; }
  Physics2D& physics() { return *physics_; }
  Random& random() { return *random_; }
  Resources& resources() { return *resources_; }
  SortingLayers& sortingLayers() { return *layers_; }
  Device& device() { return backend_.device(); }
  AudioOutput& audio() { return backend_.audio(); }
  Backend& backend() { return backend_; }
  RoutineScheduler& routines() { return *routines_; }
  PointerDispatcher& pointer() { return *pointer_; }

  // The preference store in use; the engine starts with an in-memory one.
  PreferenceStore& prefs() { return *prefs_; }
  void SetPrefs(std::unique_ptr<PreferenceStore> store);

  // Runs one frame: input, Start/Update, routines and delayed calls, tweens,
  // triggers, LateUpdate, drawing, then deferred destroys and scene switches.
  void Frame();
  void RunFrames(int n);
  // Runs frames until this much real time has passed.
  void RunSeconds(double seconds);
  // The draw list of the last frame: only its size and clear colour when the backend
  // did not want one (Backend::WantsDrawList).
  const DrawList& drawList() const { return drawList_; }
  // Whether the program is away from the player (window minimised or out of focus).
  bool applicationPaused() const { return applicationPaused_; }
  // Records the change and tells every active component (OnApplicationPause) once.
  void SetApplicationPaused(bool paused);

  // Component registry, used by GameObject.
  void Register(Component* c);
  void Unregister(Component* c);
  // Every live object (active scene and persistent root) in creation order.
  std::vector<GameObject*> AllObjects() const;
  // Finds an active object by name.
  GameObject* Find(const std::string& name) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  // Every component of type T on the live objects, in creation order: only active and
  // enabled ones unless includeInactive; none that is being destroyed.
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  uint64_t NextSerial() { return ++serial_; }

 private:
  void RunStartAndUpdate();
  void RunLateUpdate();

  Backend& backend_;
  Time time_;
  Input input_;
  std::unique_ptr<SceneManager> scenes_;
  std::unique_ptr<TweenManager> tweens_;
  std::unique_ptr<Physics2D> physics_;
  std::unique_ptr<PreferenceStore> prefs_;
  std::unique_ptr<Random> random_;
  std::unique_ptr<Resources> resources_;
  std::unique_ptr<SortingLayers> layers_;
  std::unique_ptr<RoutineScheduler> routines_;
  std::unique_ptr<PointerDispatcher> pointer_;
  ComponentLists lists_;
  std::vector<InputEvent> events_;
  DrawList drawList_;
  uint64_t serial_ = 0;
  bool inFrame_ = false;
  bool applicationPaused_ = false;
};

template <class T>
T* Engine::FindObjectOfType(bool includeInactive) const {
  for (Component* c : lists_[ComponentLists::kAll]) {
    if (!c) continue;
    if (auto* t = dynamic_cast<T*>(c))
      if (includeInactive || c->isActiveAndEnabled()) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  for (Component* c : lists_[ComponentLists::kAll]) {
    if (!c || c->destroyed_) continue;
    if (auto* t = dynamic_cast<T*>(c))
      if (includeInactive || c->isActiveAndEnabled()) out.push_back(t);
  }
  return out;
}

}  // namespace tn
