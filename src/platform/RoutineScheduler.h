#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Ref.h"
#include "platform/Routine.h"

namespace tn {

class Component;

// Runs routines and delayed calls for their owning components. Both stop when the
// owner's object is deactivated or destroyed.
class RoutineScheduler {
 public:
  // Runs a routine to its first wait now, then resumes it frame by frame.
  void Start(Component* owner, Routine routine);
  void StopRoutines(const Component* owner);
  // Delayed call of a bound operation (name) or of a function.
  void Invoke(Component* owner, const std::string& operation, std::function<void()> fn, float delay);
  bool IsInvoking(const Component* owner, const std::string& operation) const;
  void CancelInvoke(const Component* owner, const std::string& operation);
  // Drops everything an owner runs (deactivation, destroy).
  void StopAll(const Component* owner);
  // Marks the start of a frame; what starts during it waits from the next frame on.
  void BeginFrame(int64_t frame) { frame_ = frame; }
  // Advances by one frame's game and real time.
  void Tick(float dt, float realDt);
  int RoutineCount() const;

 private:
  struct Entry {
    Component* owner;
    std::weak_ptr<Life> life;
    std::unique_ptr<Routine> routine;
    int64_t born = 0;
  };
  struct Call {
    Component* owner;
    std::weak_ptr<Life> life;
    std::string operation;
    std::function<void()> fn;
    float remaining;
    int64_t born = 0;
    bool cancelled = false;
  };
  static bool Alive(const Component* owner, const std::weak_ptr<Life>& life);
  std::vector<Entry> routines_;
  std::vector<Entry> added_;
  std::vector<Call> calls_;
  std::vector<Call> addedCalls_;
  bool ticking_ = false;
  int64_t frame_ = 0;
};

}  // namespace tn
