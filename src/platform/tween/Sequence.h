#pragma once
#include <functional>
#include <string>

#include "platform/tween/Tween.h"

namespace tn {

// A timeline of nested tweens and callbacks, itself a tween: it can be delayed, looped,
// eased in time and killed. Its nested tweens belong to it and run only through it, on
// its clock; they must be fresh (not yet started) and cannot be killed on their own.
// Inside a sequence a speed-based duration counts as seconds and infinite loops as one.
// Callbacks fire when the playhead passes them forward (not on the way back of a yoyo);
// incremental loops of a sequence restart it. Killing the target of a nested tween, or
// destroying it, ends the whole sequence.
class Sequence : public Tween {
 public:
  Sequence() = default;
  // Creates an empty sequence in the current tween manager.
  static Sequence Create();

  // Adds a tween after everything so far.
  Sequence& Append(Tween t);
  // Adds a tween at the start time of the one added last.
  Sequence& Join(Tween t);
  // Adds a tween at a time of the sequence.
  Sequence& Insert(float atTime, Tween t);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float atTime, std::function<void()> fn);
  // Adds a pause after everything so far.
  Sequence& AppendInterval(float seconds);
  // Shifts everything so far later by a pause.
  Sequence& PrependInterval(float seconds);

  // The tween setters, returning the sequence for chaining.
  Sequence& SetDelay(float s) { Tween::SetDelay(s); return *this; }
  Sequence& SetEase(Ease e) { Tween::SetEase(e); return *this; }
  Sequence& SetLoops(int n, LoopType type = LoopType::Restart) { Tween::SetLoops(n, type); return *this; }
  Sequence& SetUpdate(bool unscaled) { Tween::SetUpdate(unscaled); return *this; }
  Sequence& OnComplete(std::function<void()> fn) { Tween::OnComplete(std::move(fn)); return *this; }
  Sequence& OnUpdate(std::function<void()> fn) { Tween::OnUpdate(std::move(fn)); return *this; }
  Sequence& OnKill(std::function<void()> fn) { Tween::OnKill(std::move(fn)); return *this; }
  Sequence& SetTarget(const void* key, std::weak_ptr<Life> life = {}) {
    Tween::SetTarget(key, std::move(life));
    return *this;
  }
  template <class T>
  Sequence& SetTarget(const T* obj)
    requires requires(const T* o) { o->Life(); }
  {
    Tween::SetTarget(obj);
    return *this;
  }
  Sequence& SetId(std::string id) { Tween::SetId(std::move(id)); return *this; }

 private:
  friend class TweenManager;
  Sequence(uint32_t manager, uint32_t slot, uint32_t gen) : Tween(manager, slot, gen) {}
  Sequence& Add(double at, Tween t, bool append);
  Sequence& AddCallback(double at, std::function<void()> fn);
};

}  // namespace tn
