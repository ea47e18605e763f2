/*
 * Keeps scene builders by name and swaps the active scene for a newly built one, beside a
 * persistent scene that no switch replaces. LoadScene and LoadSceneAsync only record a request;
 * ApplyPending carries it out, so the current scene stays until that call. A direct request drops
 * a waiting background one.
 */
#include "platform/SceneManager.h"

#include <cstdio>

#include "platform/GameObject.h"

namespace tn {

SceneManager::SceneManager()
    : active_(std::make_unique<Scene>("")), persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {}

SceneManager::~SceneManager() {
  // Members would otherwise be destroyed in reverse declaration order, persistent_ first; this way
  // the persistent scene outlives the active one.
  active_.reset();
  persistent_.reset();
}

void SceneManager::Register(const std::string& name, Builder builder) { builders_[name] = std::move(builder); }

bool SceneManager::IsRegistered(const std::string& name) const { return builders_.count(name) != 0; }

bool SceneManager::LoadScene(const std::string& name) {
  if (!IsRegistered(name)) {
    std::fprintf(stderr, "tilenest: no scene named \"%s\"; staying in \"%s\"\n", name.c_str(),
                 active_->name().c_str());
    return false;
  }
  pending_ = name;
  async_.reset();
  return true;
}

std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(const std::string& name) {
  if (!IsRegistered(name)) {
    std::fprintf(stderr, "tilenest: no scene named \"%s\"; staying in \"%s\"\n", name.c_str(),
                 active_->name().c_str());
    return nullptr;
  }
  async_ = std::make_shared<AsyncLoad>();
  async_->scene = name;
  asyncFrames_ = 0;
  return async_;
}

bool SceneManager::ApplyPending() {
  if (!pending_.empty()) {
    // Taken out before the switch, so a LoadScene made by the builder or onSceneLoaded stays
    // pending for the next call.
    std::string name = std::move(pending_);
    pending_.clear();
    Switch(name);
    return true;
  }
  if (!async_) return false;
  // A background load takes one frame to "read" and switches on the next.
  ++asyncFrames_;
  async_->progress = asyncFrames_ >= 1 ? 0.9f : 0.0f;
  // The first call counts to 1 and waits; the second switches, or a later one if activation is
  // held back.
  if (asyncFrames_ < 2 || !async_->allowSceneActivation) return false;
  auto done = async_;
  async_.reset();
  Switch(done->scene);
  done->progress = 1;
  done->isDone = true;
  return true;
}

void SceneManager::Switch(const std::string& name) {
  active_->Clear();
  active_ = std::make_unique<Scene>(name);
  try {
    // The new scene is already active while its builder runs. After a SceneBuildError,
    // onSceneLoaded is still raised.
    builders_[name](*active_);
  } catch (const SceneBuildError& e) {
    std::fprintf(stderr, "tilenest: scene \"%s\" cannot be built: %s\n", name.c_str(), e.what());
    active_->Clear();
  }
  if (onSceneLoaded) onSceneLoaded(name);
}

void SceneManager::Sweep() {
  active_->Sweep();
  persistent_->Sweep();
}

}  // namespace tn
