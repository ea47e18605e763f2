#pragma once
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/Scene.h"

namespace tn {

// Progress of a background scene load.
struct AsyncLoad {
  std::string scene;
  float progress = 0;
  bool isDone = false;
  bool allowSceneActivation = true;
};

// Thrown by a scene builder that cannot build its scene (a button wired to an
// operation its target does not have): the scene is left empty and the reason is
// reported on stderr.
struct SceneBuildError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Scenes registered by name with a builder; one scene is loaded at a time.
class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;

  SceneManager();
  ~SceneManager();

  // Registers a scene builder under a name.
  void Register(const std::string& name, Builder builder);
  bool IsRegistered(const std::string& name) const;

  // Replaces the current scene at the end of this frame. An unknown name is
  // reported on stderr and changes nothing; returns whether it was accepted.
  bool LoadScene(const std::string& name);
  // Loads in the background; the switch happens on a later frame.
  std::shared_ptr<AsyncLoad> LoadSceneAsync(const std::string& name);

  Scene& active() { return *active_; }
  const std::string& activeName() const { return active_->name(); }
  Scene& persistent() { return *persistent_; }
  // Called by the engine at the end of each frame: performs a pending switch.
  // Returns true when a new scene was built.
  bool ApplyPending();
  // Frees destroyed objects of the loaded scenes.
  void Sweep();
  // Raised after a scene was built (name of the new scene).
  std::function<void(const std::string&)> onSceneLoaded;

 private:
  void Switch(const std::string& name);
  std::map<std::string, Builder> builders_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  std::string pending_;
  std::shared_ptr<AsyncLoad> async_;
  int asyncFrames_ = 0;
};

}  // namespace tn
