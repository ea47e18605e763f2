/*
 * Steps coroutines and delayed calls once per Tick, tied to the component that owns them. Start
 * runs a routine up to its first wait and stores it; Tick counts the waits down and resumes what
 * is due, routines before calls. Stopping only flags an entry, and Tick erases flagged ones after
 * its loops. Whatever is added during Tick goes to side lists merged at the end, so the lists
 * being walked do not grow. BeginFrame must set a new frame number before Tick, which skips
 * entries born in the current frame.
 */
#include "platform/RoutineScheduler.h"

#include <algorithm>

#include "platform/Component.h"

namespace tn {

namespace {
// Float sums of 1/60 steps land a hair short of round waits.
constexpr float kEpsilon = 1e-5f;
}  // namespace

// The order matters: once life has expired, owner may dangle and must not be dereferenced.
bool RoutineScheduler::Alive(const Component* owner, const std::weak_ptr<Life>& life) {
  return !life.expired() && owner->isActiveAndEnabled();
}

void RoutineScheduler::Start(Component* owner, Routine routine) {
  auto r = std::make_unique<Routine>(std::move(routine));
  r->Resume();
  // A routine that ends without waiting is freed here and not stored.
  if (r->Done()) return;
  Entry e{owner, owner->Life(), std::move(r), frame_};
  (ticking_ ? added_ : routines_).push_back(std::move(e));
}

// Nulls the owner instead of erasing, because a routine may stop its owner's routines while it is
// itself running, and destroying a running coroutine frame is undefined behaviour.
void RoutineScheduler::StopRoutines(const Component* owner) {
  for (auto* list : {&routines_, &added_})
    for (auto& e : *list)
      if (e.owner == owner) e.owner = nullptr;
}

void RoutineScheduler::Invoke(Component* owner, const std::string& operation, std::function<void()> fn,
                              float delay) {
  Call c{owner, owner->Life(), operation, std::move(fn), delay, frame_};
  (ticking_ ? addedCalls_ : calls_).push_back(std::move(c));
}

// An empty operation matches any call of the owner.
bool RoutineScheduler::IsInvoking(const Component* owner, const std::string& operation) const {
  for (auto* list : {&calls_, &addedCalls_})
    for (auto& c : *list)
      if (c.owner == owner && !c.cancelled && (operation.empty() || c.operation == operation)) return true;
  return false;
}

void RoutineScheduler::CancelInvoke(const Component* owner, const std::string& operation) {
  for (auto* list : {&calls_, &addedCalls_})
    for (auto& c : *list)
      if (c.owner == owner && (operation.empty() || c.operation == operation)) c.cancelled = true;
}

void RoutineScheduler::StopAll(const Component* owner) {
  StopRoutines(owner);
  CancelInvoke(owner, "");
}

void RoutineScheduler::Tick(float dt, float realDt) {
  ticking_ = true;
  for (size_t i = 0; i < routines_.size(); ++i) {
    Entry& e = routines_[i];
    if (!e.owner || !Alive(e.owner, e.life)) {
      e.owner = nullptr;
      continue;
    }
    // Started during this frame's updates: its time counts from the next frame, as
    // the frame's delta was spent before it existed.
    if (e.born == frame_) continue;
    RoutineWait& w = e.routine->Wait();
    bool resume = false;
    switch (w.kind) {
      case RoutineWait::Kind::None:
      case RoutineWait::Kind::NextFrame:
        resume = true;
        break;
      case RoutineWait::Kind::GameSeconds:
        // With 0.05 left and dt 0.02 this gives 0.03, 0.01, then -0.01, so the third tick resumes.
        // The overshoot is lost, as the next co_await overwrites the wait.
        w.remaining -= dt;
        resume = w.remaining <= kEpsilon;
        break;
      case RoutineWait::Kind::RealSeconds:
        w.remaining -= realDt;
        resume = w.remaining <= kEpsilon;
        break;
    }
    if (!resume) continue;
    // Resuming may start routines (they go to added_), so hold the routine by pointer.
    Routine* r = e.routine.get();
    r->Resume();
    if (r->Done()) routines_[i].owner = nullptr;
  }
  for (size_t i = 0; i < calls_.size(); ++i) {
    if (calls_[i].cancelled) continue;
    if (!Alive(calls_[i].owner, calls_[i].life)) {
      calls_[i].cancelled = true;
      continue;
    }
    if (calls_[i].born == frame_) continue;
    calls_[i].remaining -= dt;
    if (calls_[i].remaining > kEpsilon) continue;
    // Flagged before it runs, so IsInvoking no longer counts it and fn can queue the same
    // operation again.
    calls_[i].cancelled = true;
    Component* owner = calls_[i].owner;
    std::function<void()> fn = std::move(calls_[i].fn);
    std::string op = calls_[i].operation;
    if (fn)
      fn();
    else
      owner->Call(op);
  }
  ticking_ = false;
  std::erase_if(routines_, [](const Entry& e) { return e.owner == nullptr; });
  std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
  for (auto& e : added_) routines_.push_back(std::move(e));
  added_.clear();
  for (auto& c : addedCalls_) calls_.push_back(std::move(c));
  addedCalls_.clear();
}

int RoutineScheduler::RoutineCount() const {
  int n = 0;
  for (auto& e : routines_) n += e.owner != nullptr;
  for (auto& e : added_) n += e.owner != nullptr;
  return n;
}

}  // namespace tn
