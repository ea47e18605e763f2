#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"

namespace tn {

struct TweenData;

// A cheap, copyable handle to a running tween. It notices when its tween is gone: then
// every setter does nothing and the queries report an inactive tween.
class Tween {
 public:
  Tween() = default;

  // Waits this many seconds before the tween starts (and reads its start value).
  Tween& SetDelay(float seconds);
  // The curve of each cycle (default OutQuad; Linear for sequences).
  Tween& SetEase(Ease ease);
  // Plays the tween `loops` times (-1: forever).
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // The end value is an offset from the start value.
  Tween& SetRelative(bool relative = true);
  // Runs on real time, unaffected by the time scale.
  Tween& SetUpdate(bool unscaled);
  // The duration given is a speed in units per second.
  Tween& SetSpeedBased(bool speedBased = true);
  // Called once when the tween reaches its end (not when killed without completing).
  Tween& OnComplete(std::function<void()> fn);
  // Called after every frame that moved the tween.
  Tween& OnUpdate(std::function<void()> fn);
  // Called once when the tween ends for any reason but the death of its target.
  Tween& OnKill(std::function<void()> fn);
  // Keys the tween for KillTarget; with a life the tween dies quietly with its target.
  Tween& SetTarget(const void* key, std::weak_ptr<Life> life = {});
  // Keys the tween to an engine object and ties it to the object's life.
  template <class T>
  Tween& SetTarget(const T* obj)
    requires requires(const T* o) { o->Life(); }
  {
    return SetTarget(static_cast<const void*>(obj), obj ? std::weak_ptr<Life>(obj->Life()) : std::weak_ptr<Life>());
  }
  // Names the tween for TweenManager::KillId.
  Tween& SetId(std::string id);

  // Stops the tween; with complete it first jumps to its end and fires OnComplete.
  void Kill(bool complete = false);
  // Jumps to the end, fires OnComplete and ends the tween.
  void Complete();
  // Holds the tween where it is, and lets it go on from there.
  void Pause();
  void Play();

  // True until the tween ends or is killed.
  bool IsActive() const;
  // Active, not paused and not yet at its end.
  bool IsPlaying() const;
  // Seconds played since the delay ended, loops included.
  float Elapsed() const;
  // Seconds of one cycle, or of all cycles with includeLoops (infinite loops: +inf).
  float Duration(bool includeLoops = true) const;

  bool operator==(const Tween& o) const = default;

 protected:
  friend class TweenManager;
  friend class Sequence;
  Tween(uint32_t manager, uint32_t slot, uint32_t gen) : manager_(manager), slot_(slot), gen_(gen) {}
  TweenData* Data() const;

  uint32_t manager_ = 0;
  uint32_t slot_ = 0;
  uint32_t gen_ = 0;
};

}  // namespace tn
