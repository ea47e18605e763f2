#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenData.h"
#include "platform/tween/ValueTweenSpec.h"

namespace tn {

// Owns every tween in flat storage and plays them on two clocks, game time and real
// time. Each tween's value follows from the time elapsed since it began, so a long
// frame lands exactly where many short ones would, firing each callback once, in order.
// Ended and killed tweens are removed at the end of Update.
class TweenManager {
 public:
  TweenManager();
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // The manager new tweens go to (the running engine's).
  static TweenManager* Current() { return current_; }
  static void SetCurrent(TweenManager* m) { current_ = m; }

  // Advances all tweens by one frame of game time and of real time.
  void Update(float dt, float unscaledDt);
  // Kills the tweens keyed to a target (and the sequences animating it); returns how many.
  int KillTarget(const void* target, bool complete = false);
  // Kills the tweens named so; returns how many.
  int KillId(const std::string& id, bool complete = false);
  // Kills every tween (a reset).
  void KillAll(bool complete = false);
  // Running tweens, nested ones not counted.
  int ActiveCount() const;

  // Starts a tween of a value from its start value (read when the tween starts, unless
  // given) to an end value, or a punch around the start value.
  Tween CreateValue(ValueTweenSpec spec);
  // Starts an empty sequence.
  Sequence CreateSequence();

 private:
  friend class Tween;
  friend class Sequence;
  friend class TweenPlayer;
  static constexpr uint32_t kChunk = 256;

  TweenData& At(uint32_t slot) { return chunks_[slot / kChunk][slot % kChunk]; }
  const TweenData& At(uint32_t slot) const { return chunks_[slot / kChunk][slot % kChunk]; }
  // The live, unkilled tween of a handle, or null.
  static TweenData* Resolve(uint32_t manager, uint32_t slot, uint32_t gen);
  uint32_t Allocate();
  void Free(uint32_t slot);
  double Clock(const TweenData& d) const { return clock_[d.unscaled ? 1 : 0]; }
  void Kill(uint32_t slot, bool complete);
  // Fires OnComplete once, then ends the tween.
  void Finish(TweenData& d);
  // Marks a tween and what it holds as killed.
  void MarkKilled(TweenData& d);
  bool Animates(const TweenData& d, const void* target) const;
  void FireCompletions();
  void Sweep();

  static inline TweenManager* current_ = nullptr;
  static inline uint32_t nextId_ = 1;
  uint32_t id_;
  double clock_[2] = {0, 0};
  double delta_[2] = {0, 0};
  std::vector<std::unique_ptr<TweenData[]>> chunks_;
  std::vector<uint32_t> free_;
  uint32_t used_ = 0;
  std::vector<uint32_t> active_;  // top-level tweens in creation order
  struct Ending {
    double at;  // share of the frame's time at which the tween ended
    uint32_t slot;
  };
  std::vector<Ending> finishing_;  // tweens that ended this frame, fired in time order
  std::deque<std::vector<double>> scratch_;  // event times, one list per nesting depth
  int depth_ = 0;
  bool updating_ = false;
  bool sweepDue_ = false;  // something was killed or nested since the last sweep
};

}  // namespace tn
