/*
 * Delivers a component's enable and disable hooks and passes its routines and delayed calls to the
 * engine's scheduler with the component as owner. Bind fills a table of named operations that Call
 * and Operation read. transform and name need object_ to be set.
 */
#include "platform/Component.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/RoutineScheduler.h"

namespace tn {

Component::Component() : life_(std::make_shared<tn::Life>()) { slots_.fill(kNoSlot); }

Component::~Component() = default;

Transform& Component::transform() const { return object_->transform(); }

const std::string& Component::name() const { return object_->name(); }

// The flag changes even on an inactive object, but hooks run only while the object is active.
void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (!object_ || !object_->activeInHierarchy() || destroyed_) return;
  if (on) {
    if (!awoken_) {
      awoken_ = true;
      Awake();
    }
    // Awake may have switched the component off or, through a nested call, already delivered
    // OnEnable.
    if (!enabledCalled_ && enabled_) {
      // Set before the hook, so an OnEnable that disables its own component still gets the
      // matching OnDisable.
      enabledCalled_ = true;
      OnEnable();
    }
  } else if (enabledCalled_) {
    enabledCalled_ = false;
    OnDisable();
  }
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && object_ && object_->activeInHierarchy();
}

void Component::StartRoutine(Routine routine) {
  if (!object_ || !object_->activeInHierarchy() || destroyed_) return;
  Engine::Get().routines().Start(this, std::move(routine));
}

void Component::StopAllRoutines() {
  // Does nothing without an engine, where Engine::Get would abort.
  if (auto* e = Engine::Current()) e->routines().StopRoutines(this);
}

void Component::Invoke(const std::string& operation, float delay) {
  Engine::Get().routines().Invoke(this, operation, nullptr, delay);
}

void Component::Invoke(std::function<void()> fn, float delay) {
  Engine::Get().routines().Invoke(this, "", std::move(fn), delay);
}

bool Component::IsInvoking(const std::string& operation) const {
  auto* e = Engine::Current();
  return e && e->routines().IsInvoking(this, operation);
}

void Component::CancelInvoke(const std::string& operation) {
  if (auto* e = Engine::Current()) e->routines().CancelInvoke(this, operation);
}

void Component::Bind(const std::string& operation, std::function<void(int)> fn) {
  operations_[operation] = std::move(fn);
}

void Component::Bind(const std::string& operation, std::function<void()> fn) {
  // Both forms share one table, so a later Bind of a name replaces the earlier; this one drops the
  // argument.
  operations_[operation] = [f = std::move(fn)](int) { f(); };
}

bool Component::Call(const std::string& operation, int arg) {
  auto it = operations_.find(operation);
  if (it == operations_.end()) return false;
  auto fn = it->second;  // the call may rebind or destroy
  fn(arg);
  return true;
}

bool Component::HasOperation(const std::string& operation) const {
  return operations_.count(operation) != 0;
}

std::function<void(int)> Component::Operation(const std::string& operation) const {
  auto it = operations_.find(operation);
  // The caller gets a copy, which a later Bind does not change.
  return it == operations_.end() ? std::function<void(int)>() : it->second;
}

}  // namespace tn
