#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/SequenceItem.h"
#include "platform/tween/TweenKind.h"
#include "platform/tween/TweenValue.h"

namespace tn {

// The state of one tween or sequence, kept in the manager's flat storage. Hot fields
// first: these are what an update touches.
struct TweenData {
  uint32_t gen = 0;
  uint32_t parent = kNoTween;  // owning sequence of a nested tween
  TweenKind kind = TweenKind::Value;
  bool alive = false;
  bool killed = false;
  bool started = false;
  bool completed = false;
  bool completeFired = false;
  bool paused = false;
  bool unscaled = false;
  bool relative = false;
  bool speedBased = false;
  bool hasLife = false;
  bool shortestAngle = false;  // rotations to an absolute angle take the short way round
  bool hasStart = false;       // start value given up front, not read at start
  Ease ease = Ease::OutQuad;
  LoopType loopType = LoopType::Restart;
  int dims = 1;
  int loops = 1;
  float delay = 0;
  float duration = 0;
  float speed = 0;
  float vibrato = 10;
  float elasticity = 1;
  double invDuration = 0;  // set when the tween starts
  double startClock = 0;  // manager clock at which the tween's timeline began
  double pausedElapsed = 0;
  double position = 0;  // last rendered time within the tween, loops included
  TweenValue start, end, change;
  std::function<void(const TweenValue&)> set;
  std::function<TweenValue()> get;

  // Sequences only.
  std::vector<SequenceItem> items;
  double head = -1;  // playhead of the current cycle; -1 before its first render
  int64_t cycle = 0;
  double lastInsert = 0;

  std::function<void()> onComplete, onUpdate, onKill;
  const void* target = nullptr;
  std::weak_ptr<Life> life;
  std::string id;
};

}  // namespace tn
