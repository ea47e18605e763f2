/*
 * Turns a time on a tween's timeline into rendered values and callbacks. Play starts the tween if
 * needed, limits the time to Total and hands it to RenderValue or RenderSequence. A sequence finds
 * its cycle and playhead, MoveHead cuts the move at child boundaries, and Step renders the
 * children through RenderChild, which calls Play again for each nesting level. User callbacks can
 * kill a tween during this, so killed is tested again after the calls that may run them.
 */
#include "platform/tween/TweenPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Math.h"
#include "platform/tween/TweenManager.h"

namespace tn {

namespace {

// More cycles than this in one frame are skipped rather than played one by one.
constexpr int kMaxCyclesPerFrame = 64;

// Offset share of a punch at eased progress e: `swings` half swings between the punch
// and its opposite (scaled by elasticity), dying out to exactly zero at the end.
float PunchShape(float e, float swings, float elasticity) {
  // An ease may overshoot, and past 1 the amplitude would turn negative. With 2 swings and
  // elasticity 0.5, e = 0.25 gives 0.75 and e = 0.75 gives -0.125.
  if (e <= 0 || e >= 1) return 0;
  const float s = std::sin(e * swings * kPi);
  float amp = 1 - e;
  if (s < 0) amp *= std::clamp(elasticity, 0.0f, 1.0f);
  return s * amp;
}

bool Backward(const TweenData& d, int64_t cycle) { return d.loopType == LoopType::Yoyo && (cycle & 1); }

}  // namespace

void TweenPlayer::Start(TweenData& d) {
  d.started = true;
  if (d.kind == TweenKind::Sequence) {
    d.head = -1;
    d.cycle = 0;
    return;
  }
  if (d.get && !d.hasStart) d.start = d.get();
  if (d.kind == TweenKind::Punch) {
    // A punch keeps its end as an offset and returns early, so the relative, angle and speed steps
    // below do not apply to it.
    d.change = d.end;
    d.invDuration = d.duration > 0 ? 1.0 / d.duration : 0;
    return;
  }
  for (int i = 0; i < 4; ++i) d.change.v[i] = d.relative ? d.end.v[i] : d.end.v[i] - d.start.v[i];
  // From 10 to 350 degrees the change is 340, which becomes -20.
  if (d.shortestAngle && !d.relative) d.change.v[0] = std::remainder(d.change.v[0], 360.0f);
  // From here on end is absolute in both modes, so RenderValue can land on it.
  if (d.relative)
    for (int i = 0; i < 4; ++i) d.end.v[i] = d.start.v[i] + d.change.v[i];
  if (d.speedBased && d.parent == kNoTween) {
    float sq = 0;
    for (int i = 0; i < d.dims; ++i) sq += d.change.v[i] * d.change.v[i];
    // A change of (3, 4) at speed 10 takes 0.5 s. Without a positive speed the tween has no length
    // and ends at once.
    d.duration = d.speed > 0 ? std::sqrt(sq) / d.speed : 0;
  }
  d.invDuration = d.duration > 0 ? 1.0 / d.duration : 0;
}

double TweenPlayer::Total(const TweenData& d) {
  // Tested before the loops, so an endless tween of no length ends instead of running forever.
  if (d.duration <= 0) return 0;
  if (d.loops < 0) return d.parent == kNoTween ? std::numeric_limits<double>::infinity() : d.duration;
  return double(d.duration) * d.loops;
}

double TweenPlayer::Span(const TweenData& d) { return d.delay + Total(d); }

bool TweenPlayer::TargetGone(const TweenManager& m, const TweenData& d) {
  if (d.hasLife && d.life.expired()) return true;
  if (d.kind != TweenKind::Sequence) return false;
  for (const SequenceItem& it : d.items)
    if (it.child != kNoTween && TargetGone(m, m.At(it.child))) return true;
  return false;
}

bool TweenPlayer::Play(TweenManager& m, TweenData& d, double pos) {
  if (!d.started) Start(d);
  const double total = Total(d);
  const bool done = pos >= total;
  if (done) pos = total;
  if (d.kind == TweenKind::Sequence)
    RenderSequence(m, d, pos);
  else
    RenderValue(d, pos);
  // Returning false for a killed tween keeps the caller from completing it.
  if (d.killed) return false;
  if (d.onUpdate) {
    d.onUpdate();
    if (d.killed) return false;
  }
  return done;
}

void TweenPlayer::RenderValue(TweenData& d, double pos) {
  d.position = pos;
  if (!d.set) return;
  const double dur = d.duration;
  int64_t cycle = 0;
  float t = 1;
  if (dur > 0) {
    double local = pos;
    if (pos >= dur) {  // past the first cycle: find the one under way
      cycle = static_cast<int64_t>(std::floor(pos / dur));
      local = pos - double(cycle) * dur;
      // With 3 loops of 2 s, time 5 is cycle 2 at local 1. Time 6 would open a fourth cycle at its
      // start, so it is held at the end of cycle 2.
      if (d.loops > 0 && cycle >= d.loops) {
        cycle = d.loops - 1;
        local = dur;
      }
    }
    t = local >= dur ? 1.0f : static_cast<float>(local * d.invDuration);
  } else if (d.loops > 0) {
    cycle = d.loops - 1;
  }
  // Flipped before easing, so a backward pass retraces the forward curve.
  if (Backward(d, cycle)) t = 1 - t;
  const float e = EaseValue(d.ease, t);
  TweenValue v;
  if (d.kind == TweenKind::Punch) {
    // Vibrato counts swings per second, at least out and back once.
    const float swings = std::max(2.0f, std::round(d.vibrato * d.duration));
    const float k = PunchShape(e, swings, d.elasticity);
    for (int i = 0; i < 4; ++i) v.v[i] = d.start.v[i] + d.change.v[i] * k;
  } else {
    // In cycle 2 at e = 0.5, an incremental tween stands at start plus 2.5 changes.
    const float base = d.loopType == LoopType::Incremental ? static_cast<float>(cycle) : 0.0f;
    if (e == 1 && base == 0)
      v = d.end;  // land exactly on the end value
    else
      for (int i = 0; i < 4; ++i) v.v[i] = d.start.v[i] + d.change.v[i] * (base + e);
  }
  d.set(v);
}

void TweenPlayer::RenderSequence(TweenManager& m, TweenData& d, double pos) {
  d.position = pos;
  const double dur = d.duration;
  if (dur <= 0) {
    // The first call moves the head from -1 to 0 and fires what sits at time 0; later calls find
    // it already there.
    MoveHead(m, d, 0);
    return;
  }
  int64_t cycle = static_cast<int64_t>(std::floor(pos / dur));
  double local = pos - double(cycle) * dur;
  const int loops = d.loops < 0 && d.parent != kNoTween ? 1 : d.loops;
  if (loops > 0 && cycle >= loops) {
    cycle = loops - 1;
    local = dur;
  }
  int played = 0;
  // Plays out each unfinished cycle so its callbacks fire. With a 1 s cycle, going from cycle 1 to
  // time 3.5 finishes cycles 1 and 2, then moves the head to 0.5 in cycle 3.
  while (d.cycle < cycle) {
    if (++played > kMaxCyclesPerFrame) {
      d.cycle = cycle;
      // Skipped cycles fire no callbacks; the head goes to where the cycle under way begins.
      if (d.loopType != LoopType::Yoyo) Rewind(m, d);
      else d.head = Backward(d, cycle) ? dur : -1;
      break;
    }
    MoveHead(m, d, Backward(d, d.cycle) ? 0 : dur);
    if (d.killed) return;
    ++d.cycle;
    if (d.loopType != LoopType::Yoyo)
      Rewind(m, d);
    else if (!Backward(d, d.cycle))
      d.head = -1;  // a forward pass fires the callbacks at time 0 again
  }
  if (cycle < d.cycle) d.cycle = cycle;  // played backwards by an outer sequence
  double s = local;
  // Clamped because an overshooting ease would take the playhead off the timeline. Here easing
  // comes before mirroring, so a backward pass eases from its own beginning.
  if (d.ease != Ease::Linear) s = std::clamp(EaseValue(d.ease, static_cast<float>(local / dur)) * dur, 0.0, dur);
  if (Backward(d, cycle)) s = dur - s;
  MoveHead(m, d, s);
}

void TweenPlayer::MoveHead(TweenManager& m, TweenData& d, double to) {
  double from = d.head;
  if (from == to) return;
  const bool forward = to > from;
  const double lo = std::min(from, to), hi = std::max(from, to);
  if (m.scratch_.size() <= size_t(m.depth_)) m.scratch_.emplace_back();
  // A nested sequence re-enters MoveHead while this list is in use, so it needs its own. The deque
  // keeps this reference valid when a deeper list is appended.
  std::vector<double>& points = m.scratch_[size_t(m.depth_)];
  points.clear();
  auto add = [&](double p) {
    if (p > lo && p < hi) points.push_back(p);
  };
  // Stopping at child starts and ends keeps events in time order. Moving from 1 to 4 past a child
  // at 2 with span 1 gives the steps 1 to 2, 2 to 3 and 3 to 4.
  for (const SequenceItem& it : d.items) {
    if (it.child == kNoTween) {
      add(it.at);
      continue;
    }
    const TweenData& c = m.At(it.child);
    add(it.at + c.delay);
    add(it.at + Span(c));
  }
  if (forward)
    std::sort(points.begin(), points.end());
  else
    std::sort(points.begin(), points.end(), std::greater<double>());
  ++m.depth_;
  for (double p : points) {
    Step(m, d, from, p);
    from = p;
    // Leaves the loop, not the method, so depth_ is still restored.
    if (d.killed) break;
  }
  if (!d.killed) Step(m, d, from, to);
  --m.depth_;
  d.head = to;
}

void TweenPlayer::Step(TweenManager& m, TweenData& d, double from, double to) {
  const bool forward = to > from;
  const double lo = std::min(from, to), hi = std::max(from, to);
  const size_t n = d.items.size();
  for (size_t k = 0; k < n; ++k) {
    // Going backward the items run in reverse, so where two children write one value the earlier
    // has the last word.
    SequenceItem& it = d.items[forward ? k : n - 1 - k];
    if (it.child == kNoTween) {
      // The start is excluded and the end included, so a callback on a boundary fires in one step,
      // not in both. A head of -1 lets time 0 fire.
      if (forward && it.at > from && it.at <= to && it.callback) {
        it.callback();
        if (d.killed) return;
      }
      continue;
    }
    TweenData& c = m.At(it.child);
    // Rendering a finished child again going forward would overwrite a later child that writes the
    // same value.
    if (c.killed || (forward && c.completed)) continue;
    if (it.at + Span(c) < lo || it.at > hi) continue;
    RenderChild(m, c, to - it.at, forward);
    if (d.killed) return;
  }
}

void TweenPlayer::RenderChild(TweenManager& m, TweenData& c, double pos, bool forward) {
  const double p = pos - c.delay;
  if (p < 0) {
    // Moving back past the child's start restores its start state. It stays started, so its start
    // value is not read again.
    if (!c.started || forward) return;
    if (c.kind == TweenKind::Sequence) {
      Rewind(m, c);
      c.cycle = 0;
    } else {
      RenderValue(c, 0);
    }
    c.completed = false;
    return;
  }
  const bool done = Play(m, c, p);
  if (c.killed) return;
  if (!done) {
    c.completed = false;
    return;
  }
  if (c.completed) return;
  // Recorded in both directions, though onComplete fires only going forward. Rewinding clears it,
  // so onComplete can fire again in the next loop.
  c.completed = true;
  if (forward && c.onComplete) c.onComplete();
}

void TweenPlayer::Rewind(TweenManager& m, TweenData& d) {
  // Last to first, so children sharing a value leave it at the earliest one's start.
  for (size_t k = d.items.size(); k-- > 0;) {
    const SequenceItem& it = d.items[k];
    if (it.child == kNoTween) continue;
    TweenData& c = m.At(it.child);
    c.completed = false;
    if (!c.started) continue;
    if (c.kind == TweenKind::Sequence) {
      Rewind(m, c);
      c.cycle = 0;
    } else {
      RenderValue(c, 0);
    }
  }
  d.head = -1;
}

}  // namespace tn
