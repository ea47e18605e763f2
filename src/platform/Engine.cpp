#include "platform/Engine.h"

#include <cstdio>
#include <cstdlib>

#include "platform/GameObject.h"
#include "platform/PointerDispatcher.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/RoutineScheduler.h"
#include "platform/SortingLayers.h"
#include "platform/physics/Physics2D.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/DrawListBuilder.h"
#include "platform/ResetRegistry.h"
#include "platform/ui/UiWalker.h"

namespace tn {

namespace {
Engine* g_current = nullptr;
}

Engine::Engine(Backend& backend) : backend_(backend) {
  g_current = this;
  // UI objects place themselves by their layout: the transforms ask the UI layer.
  Transform::canvasRootRect = &UiWalker::RootRect;
  Transform::uiWorldPosition = &UiWalker::WorldPosition;
  Transform::uiSetWorldPosition = &UiWalker::SetWorldPosition;
  Transform::Changed();
  tweens_ = std::make_unique<TweenManager>();
  TweenManager::SetCurrent(tweens_.get());
  physics_ = std::make_unique<Physics2D>();
  prefs_ = std::make_unique<MemoryPreferenceStore>();
  random_ = std::make_unique<Random>();
  resources_ = std::make_unique<Resources>();
  layers_ = std::make_unique<SortingLayers>();
  routines_ = std::make_unique<RoutineScheduler>();
  pointer_ = std::make_unique<PointerDispatcher>(*this);
  scenes_ = std::make_unique<SceneManager>();
  // A new engine is a fresh start of the game: no static state survives from an earlier one.
  ResetRegistry::ResetAll();
}

Engine::~Engine() {
  // OnDestroy hooks find the services through Get(), so this engine must be the current one while
  // its scenes go.
  g_current = this;
  scenes_.reset();  // OnDestroy of every live component runs while services exist
  if (TweenManager::Current() == tweens_.get()) TweenManager::SetCurrent(nullptr);
  g_current = nullptr;
}

Engine& Engine::Get() {
  if (!g_current) {
    std::fprintf(stderr, "tilenest: engine used before it was created\n");
    std::abort();
  }
  return *g_current;
}

Engine* Engine::Current() { return g_current; }

void Engine::SetPrefs(std::unique_ptr<PreferenceStore> store) {
  // A null store is ignored, so prefs() always has one to return.
  if (store) prefs_ = std::move(store);
}

void Engine::Register(Component* c) { lists_.Add(c); }

void Engine::Unregister(Component* c) { lists_.Remove(c); }

void Engine::RunStartAndUpdate() {
  // Components made during the start or the updates wait for the next frame.
  const std::vector<Component*>& pending = lists_[ComponentLists::kStart];
  const std::vector<Component*>& updates = lists_[ComponentLists::kUpdate];
  size_t starts = pending.size(), n = updates.size();
  for (size_t i = 0; i < starts; ++i) {
    Component* c = pending[i];
    if (!c || !c->isActiveAndEnabled()) continue;
    c->started_ = true;
    lists_.Drop(ComponentLists::kStart, c);
    c->Start();
  }
  for (size_t i = 0; i < n; ++i) {
    Component* c = updates[i];
    if (c && c->started_ && c->isActiveAndEnabled()) c->Update();
  }
}

void Engine::SetApplicationPaused(bool paused) {
  if (paused == applicationPaused_) return;
  applicationPaused_ = paused;
  // Nothing is heard while the player is away; voices go on where they were.
  audio().SetAllPaused(paused);
  // Components created by a handler hear about the next change, not this one.
  const std::vector<Component*>& listeners = lists_[ComponentLists::kOnApplicationPause];
  size_t n = listeners.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = listeners[i];
    if (c && c->isActiveAndEnabled()) c->OnApplicationPause(paused);
  }
}

void Engine::RunLateUpdate() {
  const std::vector<Component*>& late = lists_[ComponentLists::kLateUpdate];
  size_t n = late.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = late[i];
    if (c && c->started_ && c->isActiveAndEnabled()) c->LateUpdate();
  }
}

void Engine::Frame() {
  g_current = this;
  inFrame_ = true;
  // What the frame writes is saved as one: a player's action whole or not at all.
  prefs_->HoldCommits(true);
  time_.Advance(backend_.NextFrameDelta());
  routines_->BeginFrame(time_.frameCount());
  input_.BeginFrame();
  events_.clear();
  backend_.PollEvents(events_);
  for (const InputEvent& e : events_) {
    input_.Apply(e);
    if (e.type == InputEvent::Type::Quit) backend_.device().Quit();
    if (e.type == InputEvent::Type::Pause || e.type == InputEvent::Type::Resume)
      SetApplicationPaused(e.type == InputEvent::Type::Pause);
    pointer_->OnEvent(e);
  }
  pointer_->Tick();
  RunStartAndUpdate();
  routines_->Tick(time_.deltaTime(), time_.unscaledDeltaTime());
  tweens_->Update(time_.deltaTime(), time_.unscaledDeltaTime());
  physics_->Step();
  RunLateUpdate();
  // Most of a headless frame's work would be a list nobody draws.
  if (backend_.WantsDrawList())
    BuildDrawList(*this, drawList_);
  else
    BuildUnseenFrame(*this, drawList_, lists_[ComponentLists::kOnGUI]);
  // Nothing is shown that is not saved yet.
  prefs_->Commit();
  backend_.Present(drawList_);
  scenes_->Sweep();
  scenes_->ApplyPending();
  // What the scene that went and the one that came wrote.
  prefs_->Commit();
  prefs_->HoldCommits(false);
  // Drop the holes destroyed and started components left in the lists.
  lists_.Compact();
  inFrame_ = false;
}

void Engine::RunFrames(int n) {
  for (int i = 0; i < n && !backend_.device().quitRequested(); ++i) Frame();
}

void Engine::RunSeconds(double seconds) {
  // The small margin absorbs rounding in the summed frame times; without it, ten steps of 0.1 s
  // could fall just short of 1 s and cause an eleventh frame.
  double end = time_.realtimeSinceStartup() + seconds - 1e-9;
  while (time_.realtimeSinceStartup() < end && !backend_.device().quitRequested()) Frame();
}

std::vector<GameObject*> Engine::AllObjects() const {
  // Persistent objects come first, so Find prefers them to an active scene object of the same
  // name.
  std::vector<GameObject*> out;
  for (Scene* s : {&scenes_->persistent(), &scenes_->active()})
    for (auto& o : s->objects())
      if (!o->destroyed()) out.push_back(o.get());
  return out;
}

GameObject* Engine::Find(const std::string& name) const {
  for (GameObject* o : AllObjects())
    if (o->name() == name && o->activeInHierarchy()) return o;
  return nullptr;
}

}  // namespace tn
